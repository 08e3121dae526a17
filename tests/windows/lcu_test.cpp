// Discovery on Windows: lockfiles in Windows folders with Windows line ends, the default locations
// under the program folders, and the process query's command-line output as Windows prints it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "lcu/discovery.h"
#include "support.h"

namespace fs = std::filesystem;

namespace {

std::string write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

}  // namespace

TEST(WindowsLockfile, WindowsLineEndsAndFolders) {
    TempDir tmp(L"qorv-lockfile");
    std::string good = write(tmp.path / "Riot Games" / "League of Legends" / "lockfile",
                             "LeagueClient:14236:62112:Ab_9-xYz:https\r\n");
    lcu::lockfileResult r = lcu::parseLockfile(good);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.c.port, "62112");
    EXPECT_EQ(r.c.token, "Ab_9-xYz");

    std::string four = write(tmp.path / "four" / "lockfile", "LeagueClient:14236:62112:tok\r\n");
    EXPECT_EQ(lcu::parseLockfile(four).error, "malformed lockfile " + four);
    EXPECT_NE(lcu::parseLockfile((tmp.path / "absent" / "lockfile").string()).error, "");
}

TEST(WindowsLockfile, DefaultLocationsUnderTheProgramFolders) {
    _putenv_s("ProgramFiles", "C:\\Program Files");
    _putenv_s("ProgramFiles(x86)", "C:\\Program Files (x86)");
    std::vector<std::string> list = lcu::defaultLockfiles();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0], "C:\\Riot Games\\League of Legends\\lockfile");
    EXPECT_EQ(list[3], "F:\\Riot Games\\League of Legends\\lockfile");
    EXPECT_EQ(list[4], "C:\\Program Files\\Riot Games\\League of Legends\\lockfile");
    EXPECT_EQ(list[5], "C:\\Program Files (x86)\\Riot Games\\League of Legends\\lockfile");
}

TEST(WindowsCommandLine, CredentialsFromTheQueryOutput) {
    TempDir tmp(L"qorv install");  // a folder with a space, like "Riot Games"
    write(tmp.path / "lockfile", "LeagueClient:14236:62112:fromLockfile:https\r\n");
    const std::string dir = tmp.path.string();
    const std::string exe = "\"" + dir + "\\LeagueClientUx.exe\"";
    struct Case {
        const char* name;
        std::string text;
        const char* want;  // port/token, or empty for no entry
    } cases[] = {
        {"powershell, port and token", exe + " \"--remoting-auth-token=Zx-9_kQ\" \"--app-port=51234\" \"--app-pid=1\"",
         "51234/Zx-9_kQ"},
        {"powershell, install folder last", exe + " \"--app-pid=1\" \"--install-directory=" + dir + "\"",
         "62112/fromLockfile"},
        {"wmic with its header line", "CommandLine  \r\r\n" + exe + " --install-directory=" + dir + " --app-name=LeagueClient",
         "62112/fromLockfile"},
        {"neither", exe + " \"--app-pid=1\"", ""},
    };
    for (const Case& c : cases) {
        std::vector<lcu::creds> list =
            lcu::candidatesFrom("", true, {}, [&] { return platform::CommandLine{c.text, ""}; });
        std::string got = list.empty() ? "" : list[0].port + "/" + list[0].token;
        EXPECT_EQ(got, c.want) << c.name;
        EXPECT_LE(list.size(), 1u) << c.name;
    }
}

// No League Client runs: the hidden queries end and give no text to read credentials from.
TEST(WindowsProcessQuery, EndsWithoutAClient) {
    auto t0 = std::chrono::steady_clock::now();
    platform::CommandLine cl = platform::clientCommandLine();
    EXPECT_EQ(cl.text.find("--app-port"), std::string::npos) << cl.text;
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(30));
}
