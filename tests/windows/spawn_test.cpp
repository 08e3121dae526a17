// Starting programs on Windows: what the child receives, exit status, where programs are searched.
#include <gtest/gtest.h>
#include <winsock2.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/spawn_windows.h"
#include "support.h"

using namespace platform::win;

namespace {

std::vector<std::string> splitNul(const std::string& out) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = out.find('\0', start)) != std::string::npos; start = end + 1)
        parts.push_back(out.substr(start, end - start));
    return parts;
}

// Restores PATH and the current folder a test changed.
struct EnvGuard {
    std::wstring path, cwd;
    EnvGuard() {
        wchar_t buf[32768];
        path.assign(buf, GetEnvironmentVariableW(L"PATH", buf, 32768));
        cwd.assign(buf, GetCurrentDirectoryW(MAX_PATH, buf));
    }
    ~EnvGuard() {
        SetEnvironmentVariableW(L"PATH", path.c_str());
        SetCurrentDirectoryW(cwd.c_str());
    }
};

}  // namespace

TEST(Spawn, ArgumentsArriveUnchanged) {
    const std::vector<std::wstring> args = {
        L"plain",
        L"two words",
        L"",
        L"quote\"inside",
        L"ends with backslash\\",
        L"C:\\Program Files\\Riot Games\\",
        L"\\\\server\\share",
        L"\\\"",
        L"name='LeagueClientUx.exe'",
        L"Get-CimInstance Win32_Process -Filter \"Name='LeagueClientUx.exe'\" | Select-Object -ExpandProperty CommandLine",
        L"tab\there",
        L"--app=http://127.0.0.1:51735/",
        L"Jos\u00e9 \u30c6\u30b9\u30c8",
    };
    std::vector<std::wstring> call = {L"--echo-args", L"0"};
    call.insert(call.end(), args.begin(), args.end());
    RunOutput r = runHidden(selfPath(), call);
    ASSERT_EQ(r.error, "");
    std::vector<std::string> got = splitNul(r.out);
    ASSERT_EQ(got.size(), args.size());
    for (size_t i = 0; i < args.size(); ++i) EXPECT_EQ(got[i], narrow(args[i])) << "argument " << i;
}

TEST(Spawn, ExitStatusAndMissingProgram) {
    RunOutput failed = runHidden(selfPath(), {L"--echo-args", L"3", L"partial"});
    EXPECT_EQ(failed.error, "exit status 3");
    EXPECT_EQ(failed.out, std::string("partial", 8));  // the output is kept beside the failure

    RunOutput missing = runHidden(L"qorv-no-such-program", {});
    EXPECT_NE(missing.error.find("not found"), std::string::npos) << missing.error;
    EXPECT_NE(startDetached(L"C:\\qorv-no-such-folder\\app.exe", {}), "");
}

TEST(Spawn, SearchUsesAbsolutePathFoldersOnly) {
    EnvGuard guard;
    TempDir dir(L"qorv-search");
    std::filesystem::copy_file(selfPath(), dir.path / L"qorvprobe.exe");
    const std::wstring expected = (dir.path / L"qorvprobe.exe").wstring();
    ASSERT_TRUE(SetCurrentDirectoryW(dir.path.c_str()));

    SetEnvironmentVariableW(L"PATH", L"C:\\windows\\system32");
    EXPECT_EQ(findProgram(L"qorvprobe"), L"") << "found in the current folder";
    SetEnvironmentVariableW(L"PATH", L".;C:\\windows\\system32");
    EXPECT_EQ(findProgram(L"qorvprobe.exe"), L"") << "found through a relative PATH entry";

    SetEnvironmentVariableW(L"PATH", (L"C:\\nothing-here;\"" + dir.path.wstring() + L"\"").c_str());
    EXPECT_EQ(findProgram(L"qorvprobe"), expected) << "executable extension from PATHEXT";
    EXPECT_EQ(findProgram(L"qorvprobe.exe"), expected);
    EXPECT_EQ(findProgram(expected), expected);
    EXPECT_EQ(findProgram((dir.path / L"qorvprobe").wstring()), expected);
    EXPECT_EQ(findProgram((dir.path / L"absent.exe").wstring()), L"");
}

TEST(Spawn, StartDetachedDoesNotWait) {
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(startDetached(selfPath(), {L"--sleep", L"4000"}), "");
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
}

// The process query runs while the server listens: the child must not inherit the listening socket,
// or the port stays taken after the server closed it.
TEST(Spawn, HiddenChildInheritsNoSocket) {
    WSADATA wsa;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);  // inheritable, as Boost.Asio makes them
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(s, 4), 0);
    int len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);

    std::thread child([] { runHidden(selfPath(), {L"--sleep", L"3000"}); });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    closesocket(s);
    SOCKET again = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    EXPECT_EQ(bind(again, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << "the port is still held by the child";
    closesocket(again);
    child.join();
    WSACleanup();
}
