// Start-up of the real executable: hand-over to a running instance, fallback when another
// program holds the port.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/app.h"

namespace {

// A listening socket of an unrelated program: it accepts connections and never answers.
struct PortHolder {
    PortHolder() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~PortHolder() { ::close(fd); }
    int fd;
    unsigned short port;
};

const std::map<std::string, std::optional<std::string>> quietEnv(const TempDir& emptyPath) {
    // No browser can be found, so an opened window shows up only as the log line.
    return {{"PATH", emptyPath.path.string()}, {"LOL_LOCKFILE", "/nonexistent/lockfile"}};
}

TEST(Startup, SecondInstanceHandsOver) {
    TempDir bin;
    App first({"-no-window", "-port", "0"}, quietEnv(bin));
    ASSERT_TRUE(first.started()) << first.log();
    std::string port = std::to_string(first.port);

    App quiet({"-no-window", "-demo", "-port", port}, quietEnv(bin));
    EXPECT_EQ(quiet.exited(5s), 0);
    EXPECT_EQ(quiet.log(), "");

    App shows({"-port", port}, quietEnv(bin));
    EXPECT_EQ(shows.exited(5s), 0);
    EXPECT_EQ(shows.log().find("lol.qorv 2026"), std::string::npos) << shows.log();
    EXPECT_NE(shows.log().find("open http://127.0.0.1:" + port + "/ in your browser"), std::string::npos) << shows.log();

    // The running instance was not disturbed, and the demo did not start.
    EXPECT_NE(request(first.port, "GET", "/api/status").body.find("\"demo\":false"), std::string::npos);
}

TEST(Startup, FallsBackWhenAnotherProgramHoldsThePort) {
    TempDir bin;
    PortHolder holder;
    auto start = std::chrono::steady_clock::now();
    App app({"-no-window", "-port", std::to_string(holder.port)}, quietEnv(bin));
    ASSERT_TRUE(app.started()) << app.log();
    EXPECT_NE(app.port, holder.port);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);  // the probe gives up after 1 second
    EXPECT_EQ(request(app.port, "GET", "/api/status").status, 200);
    // The host guard follows the bound port.
    EXPECT_EQ(request(app.port, "GET", "/", {{"Host", "127.0.0.1:" + std::to_string(holder.port)}}).status, 403);

    App outOfRange({"-no-window", "-port", "70000"}, quietEnv(bin));
    ASSERT_TRUE(outOfRange.started()) << outOfRange.log();
    EXPECT_GT(outOfRange.port, 0);
}

}  // namespace
