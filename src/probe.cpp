#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server.h"

namespace net = boost::asio;
namespace beast = boost::beast;
namespace bhttp = boost::beast::http;
using tcp = net::ip::tcp;

bool probeInstance(long long port) {
    if (port <= 0 || port > 65535) return false;
    net::io_context ioc;
    beast::tcp_stream stream(ioc);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    std::string host = "127.0.0.1:" + std::to_string(port);
    bhttp::request<bhttp::empty_body> req(bhttp::verb::get, "/api/status", 11);
    req.set(bhttp::field::host, host);
    req.keep_alive(false);
    beast::flat_buffer buffer;
    bhttp::response_parser<bhttp::string_body> parser;
    parser.body_limit(64 * 1024);
    bool answered = false;

    tcp::endpoint endpoint(net::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port));
    stream.expires_at(deadline);
    stream.async_connect(endpoint, [&](beast::error_code ec) {
        if (ec) return;
        stream.expires_at(deadline);
        bhttp::async_write(stream, req, [&](beast::error_code ec, size_t) {
            if (ec) return;
            stream.expires_at(deadline);
            bhttp::async_read(stream, buffer, parser, [&](beast::error_code ec, size_t) { answered = !ec; });
        });
    });
    ioc.run();
    if (!answered) return false;

    // The first JSON value of the body; anything after it is not looked at.
    std::istringstream body(parser.get().body());
    try {
        nlohmann::json status;
        body >> status;
        return status.is_object() && status.contains("app") && status["app"].is_string() && status["app"] == "lol.qorv";
    } catch (const std::exception&) {
        return false;
    }
}
