// libcurl is loaded only once a League Client turns up: a start without one maps none of it, and
// the first client found still gets connected through the library loaded then.
#include <gtest/gtest.h>

#include <fstream>

#include "../fake_lcu/fake_lcu.h"
#include "support/app.h"

namespace {

bool mapsLibcurl(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libcurl") != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(HttpsLoading, LibcurlArrivesWithTheFirstClient) {
    TempDir bin, clientDir;
    App app({"-no-window", "-port", "0"},
            {{"PATH", bin.path.string()}, {"LOL_LOCKFILE", (clientDir.path / "lockfile").string()}});
    ASSERT_TRUE(app.started()) << app.log();
    ASSERT_EQ(request(app.port, "GET", "/api/status").status, 200);
    EXPECT_FALSE(mapsLibcurl(app.pid()));

    FakeLcu fake(clientDir.path);
    ASSERT_TRUE(fake.ok());
    ASSERT_TRUE(app.logHas("connected to League Client on port " + fake.port, 8s)) << app.log();
    EXPECT_TRUE(mapsLibcurl(app.pid()));
}
