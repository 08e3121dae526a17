// The Windows test program. Besides running the tests it serves as a child for them:
//   --echo-args <status> <args...>   writes each argument (as Windows parses the command line)
//                                    followed by a NUL to standard output, ends with <status>
//   --sleep <ms>                     waits, then ends with status 0
// and, copied under a browser's file name (msedge.exe, chrome.exe, brave.exe), it stands in for
// that browser: it writes its arguments, each followed by a NUL, to args.txt beside itself.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/spawn_windows.h"

int main(int argc, char** argv) {
    int wargc = 0;
    LPWSTR* wargv = CommandLineToArgvW(GetCommandLineW(), &wargc);
    wchar_t self[MAX_PATH * 2];
    std::filesystem::path me(std::wstring(self, GetModuleFileNameW(nullptr, self, MAX_PATH * 2)));
    std::wstring name = me.filename().wstring();
    if (wargv && (name == L"msedge.exe" || name == L"chrome.exe" || name == L"brave.exe")) {
        std::ofstream out(me.parent_path() / L"args.txt", std::ios::binary);
        for (int i = 1; i < wargc; ++i) out << platform::win::narrow(wargv[i]) << '\0';
        return 0;
    }
    if (wargv && wargc >= 3 && std::wstring(wargv[1]) == L"--echo-args") {
        for (int i = 3; i < wargc; ++i) {
            std::string a = platform::win::narrow(wargv[i]);
            std::fwrite(a.c_str(), 1, a.size() + 1, stdout);
        }
        std::fflush(stdout);
        return _wtoi(wargv[2]);
    }
    if (wargv && wargc >= 3 && std::wstring(wargv[1]) == L"--sleep") {
        Sleep(static_cast<DWORD>(_wtoi(wargv[2])));
        return 0;
    }
    LocalFree(wargv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
