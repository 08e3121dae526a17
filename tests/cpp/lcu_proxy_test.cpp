// The read-only proxy on plain requests: method, allow-list, lent function, pass-through.
#include <gtest/gtest.h>

#include "hub.h"
#include "lcu/proxy.h"

namespace {

Request req(const std::string& method, const std::string& path) {
    Request r;
    r.method = method;
    r.path = path;
    r.headers = {{"Authorization", "Basic cGFnZTpwYWdl"}, {"Cookie", "x=1"}};
    return r;
}

}  // namespace

TEST(Proxy, AnswersByTheTable) {
    hub h;
    std::vector<std::string> forwarded;
    LcuFunction client = [&](const std::string& path) {
        forwarded.push_back(path);
        if (path == "/lol-champ-select/v1/session") return LcuAnswer{404, R"({"message":"No active delegate"})", ""};
        if (path == "/lol-gameflow/v1/gameflow-phase") return LcuAnswer{0, "", "Failed to connect to 127.0.0.1 port 9"};
        return LcuAnswer{200, "[1,2]", ""};
    };
    const std::string mastery = "/api/lcu/lol-champion-mastery/v1/local-player/champion-mastery";
    struct Case {
        const char* name;
        bool connected;
        std::string method, path;
        int status;
        std::string body, type;
    } cases[] = {
        {"POST", true, "POST", "/api/lcu/lol-summoner/v1/current-summoner", 405, "read-only\n", "text/plain; charset=utf-8"},
        {"HEAD", true, "HEAD", mastery, 405, "read-only\n", "text/plain; charset=utf-8"},
        {"lower-case get", true, "get", mastery, 405, "read-only\n", "text/plain; charset=utf-8"},
        {"final slash", true, "GET", "/api/lcu/lol-summoner/v1/current-summoner/", 403, "endpoint not allowed\n", "text/plain; charset=utf-8"},
        {"other path", true, "GET", "/api/lcu/lol-lobby/v2/lobby", 403, "endpoint not allowed\n", "text/plain; charset=utf-8"},
        {"other case", true, "GET", "/api/lcu/lol-gameflow/v1/Gameflow-phase", 403, "endpoint not allowed\n", "text/plain; charset=utf-8"},
        {"bare prefix", true, "GET", "/api/lcu/", 403, "endpoint not allowed\n", "text/plain; charset=utf-8"},
        {"allowed", true, "GET", mastery, 200, "[1,2]", "application/json"},
        {"client's error status passed through", true, "GET", "/api/lcu/lol-champ-select/v1/session", 404,
         R"({"message":"No active delegate"})", "application/json"},
        {"client unreachable", true, "GET", "/api/lcu/lol-gameflow/v1/gameflow-phase", 502,
         "Failed to connect to 127.0.0.1 port 9\n", "text/plain; charset=utf-8"},
        {"not connected", false, "GET", mastery, 503, "League Client not connected\n", "text/plain; charset=utf-8"},
        {"not connected, refused first", false, "DELETE", mastery, 405, "read-only\n", "text/plain; charset=utf-8"},
    };
    for (const Case& c : cases) {
        h.lcu = c.connected ? client : nullptr;
        Response r = proxy(req(c.method, c.path), h);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.body, c.body) << c.name;
        EXPECT_EQ(r.header("Content-Type").value_or(""), c.type) << c.name;
    }
    // Only allowed paths reached the client, each without the prefix.
    EXPECT_EQ(forwarded, (std::vector<std::string>{"/lol-champion-mastery/v1/local-player/champion-mastery",
                                                   "/lol-champ-select/v1/session", "/lol-gameflow/v1/gameflow-phase"}));
}

TEST(Proxy, AllFiveAllowedPaths) {
    hub h;
    std::string seen;
    h.lcu = [&](const std::string& path) {
        seen = path;
        return LcuAnswer{200, "{}", ""};
    };
    for (const char* p : {"/lol-champion-mastery/v1/local-player/champion-mastery", "/lol-champions/v1/owned-champions-minimal",
                          "/lol-summoner/v1/current-summoner", "/lol-champ-select/v1/session", "/lol-gameflow/v1/gameflow-phase"}) {
        EXPECT_EQ(proxy(req("GET", std::string("/api/lcu") + p), h).status, 200) << p;
        EXPECT_EQ(seen, p);
    }
}
