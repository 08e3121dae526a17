// Raw bytes sent to the real server over loopback, in process: the request line and header block
// as Beast reads them, the server's own checks (target, percent-escapes, limits, keep-alive,
// pipelining, the event stream) and the routes behind the host guard. The client half-closes
// after sending, so every answer must end by itself: a connection still open after 5 seconds is a
// hang, and anything that comes back must be an HTTP answer.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "hub.h"
#include "options.h"
#include "routes.h"
#include "server.h"

namespace {

struct Running {
    hub h;
    Server server{h};
    unsigned short port = 0;

    Running() {
        h.lendClient([](const std::string&) { return lcu::answer{200, "{}", ""}; });
        h.publish("status", statusPayload(true, "ChampSelect", "Fuzz#EUW"));
        if (!server.listen(0).empty()) std::abort();
        port = server.port();
        // The routes believe they serve the default port, so the seeds' Host headers pass the
        // guard whatever port the system gave.
        RouteSettings s;
        s.port = defaultPort;
        s.quit = [] {};
        std::thread([this, handler = localOnly(defaultPort, routes(h, s))] { server.serve(handler); }).detach();
    }
};

Running& running() {
    static Running* r = new Running;  // lives as long as the process; the server thread uses it
    return *r;
}

// Each input is one connection that the client closes first, so its local port then waits a
// minute in TIME_WAIT: a thousand inputs a second would use up one source address's ports within
// half a minute. The connections come from 127.1.0.1 onwards, a new source address each time.
in_addr nextSource() {
    static uint32_t n = 0;
    in_addr a{};
    a.s_addr = htonl(0x7F010001u + (n++ % 60000u));
    return a;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, std::strerror(errno));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Running& r = running();
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) fail("socket");
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr = nextSource();
    if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) fail("bind");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(r.port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) fail("connect");
    timeval limit{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);

    // The server may answer and close before reading everything; a failed send is fine then.
    for (size_t sent = 0; sent < size;) {
        ssize_t n = send(fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;  // libFuzzer's own time-out alarm
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    shutdown(fd, SHUT_WR);

    std::string got;
    char buf[4096];
    for (;;) {
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == ECONNRESET) break;
            std::fprintf(stderr, "no end to the answer after 5 s (%s)\n", std::strerror(errno));
            std::abort();
        }
        got.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    if (!got.empty() && got.rfind("HTTP/1.1 ", 0) != 0 && got.rfind("HTTP/1.0 ", 0) != 0) std::abort();
    return 0;
}
