// The abandonment watch of the real executable. The cases share one timeline and run side by
// side, so the whole test takes about as long as the grace (25 s) plus a tick.
#include <gtest/gtest.h>

#include <thread>

#include "support/app.h"

namespace {

std::unique_ptr<Conn> openPage(unsigned short port) {
    auto page = std::make_unique<Conn>(port);
    page->send("GET /api/events HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n");
    // The demo publishes at once, so the replay proves the stream is registered.
    EXPECT_TRUE(page->readUntil("event: status", 3s));
    return page;
}

TEST(Lifetime, ExitsOnlyWhenTheLastPageIsGoneForTheGrace) {
    TempDir noBrowser;
    auto start = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"-demo", "-port", "0"};
        args.insert(args.end(), extra.begin(), extra.end());
        auto app = std::make_unique<App>(args, std::map<std::string, std::optional<std::string>>{{"PATH", noBrowser.path.string()}});
        EXPECT_TRUE(app->started()) << app->log();
        return app;
    };
    auto closed = start({}), reloaded = start({}), twoPages = start({}), neverSeen = start({}),
         stay = start({"-stay"}), noWindow = start({"-no-window"});

    auto closedPage = openPage(closed->port);
    auto reloadPage = openPage(reloaded->port);
    auto firstOfTwo = openPage(twoPages->port), secondOfTwo = openPage(twoPages->port);
    auto stayPage = openPage(stay->port);
    auto noWindowPage = openPage(noWindow->port);

    closedPage.reset();
    reloadPage.reset();
    firstOfTwo.reset();
    stayPage.reset();
    noWindowPage.reset();
    auto closedAt = std::chrono::steady_clock::now();

    std::this_thread::sleep_for(1s);
    reloadPage = openPage(reloaded->port);  // a reload within the grace

    auto until = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(t - std::chrono::steady_clock::now());
    };
    EXPECT_FALSE(closed->exited(until(closedAt + 24800ms))) << "exited before the grace";
    auto status = closed->exited(until(closedAt + 27500ms));
    ASSERT_TRUE(status) << closed->log();
    EXPECT_EQ(*status, 0);
    EXPECT_NE(closed->log().find(" window closed, exiting\n"), std::string::npos) << closed->log();

    std::this_thread::sleep_for(closedAt + 28s - std::chrono::steady_clock::now());
    for (auto* app : {reloaded.get(), twoPages.get(), neverSeen.get(), stay.get(), noWindow.get()}) {
        EXPECT_FALSE(app->exited(0ms)) << app->log();
        EXPECT_EQ(app->log().find("window closed"), std::string::npos);
    }
}

}  // namespace
