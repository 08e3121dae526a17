// The WinHTTP client: the whole-request time-out and address checks against local sockets, and the
// real exchange with the HTTPS League Client stand-in when tests/windows/check.sh provides one
// (its lockfile in QORV_FAKE_LCU_LOCKFILE).
#include <gtest/gtest.h>
#include <winsock2.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "lcu/discovery.h"
#include "platform/https.h"

using Clock = std::chrono::steady_clock;

namespace {

// A loopback listener that accepts connections into its backlog and never says a word.
struct SilentServer {
    SOCKET s = INVALID_SOCKET;
    int port = 0;
    SilentServer() {
        WSADATA wsa;
        WSAStartup(MAKEWORD(2, 2), &wsa);
        s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(s, 8);
        int len = sizeof a;
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~SilentServer() {
        closesocket(s);
        WSACleanup();
    }
};

}  // namespace

TEST(WinHttp, WholeRequestTimeOut) {
    SilentServer server;
    ASSERT_NE(server.port, 0);
    platform::HttpsClient client(std::chrono::milliseconds(800));
    auto t0 = Clock::now();
    platform::HttpsAnswer a =
        client.get("https://127.0.0.1:" + std::to_string(server.port) + "/x", "riot", "s3cret-token");
    auto took = Clock::now() - t0;
    EXPECT_EQ(a.status, 0);
    EXPECT_NE(a.error, "");
    EXPECT_EQ(a.error.find("s3cret-token"), std::string::npos);
    EXPECT_GE(took, std::chrono::milliseconds(700));
    EXPECT_LT(took, std::chrono::milliseconds(2500));
}

TEST(WinHttp, RefusesWhatIsNotAnHttpsAddress) {
    platform::HttpsClient client;
    for (const char* url : {"https://127.0.0.1:port/x", "http://127.0.0.1:1/x", "not an address"}) {
        platform::HttpsAnswer a = client.get(url, "riot", "t");
        EXPECT_EQ(a.status, 0) << url;
        EXPECT_NE(a.error, "") << url;
    }
}

TEST(WinHttp, TalksToTheStandIn) {
    const char* lockfile = std::getenv("QORV_FAKE_LCU_LOCKFILE");
    if (!lockfile || !*lockfile) GTEST_SKIP() << "no League Client stand-in (run tests/windows/check.sh)";
    lcu::lockfileResult lf = lcu::parseLockfile(lockfile);
    ASSERT_EQ(lf.error, "");
    const std::string base = "https://127.0.0.1:" + lf.c.port;

    platform::HttpsClient client;
    platform::HttpsAnswer wrong = client.get(base + "/lol-gameflow/v1/gameflow-phase", "riot", "not-the-token");
    EXPECT_EQ(wrong.status, 401);

    // One client, several threads at once, each with its own answer.
    std::vector<platform::HttpsAnswer> answers(6);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < answers.size(); ++i)
        threads.emplace_back([&, i] {
            answers[i] = client.get(base + (i % 2 ? "/lol-gameflow/v1/gameflow-phase" : "/lol-summoner/v1/current-summoner"),
                                    "riot", lf.c.token);
        });
    for (auto& t : threads) t.join();
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].error, "") << i;
        EXPECT_EQ(answers[i].status, 200) << i;
        EXPECT_EQ(answers[i].body.front(), i % 2 ? '"' : '{') << answers[i].body;
    }

    lcu::connection conn = lcu::connect(lockfile, false);
    ASSERT_TRUE(conn.client) << conn.error;
    lcu::answer missing = conn.client->get("/lol-no-such/v1/path");
    EXPECT_EQ(missing.status, 404);
}
