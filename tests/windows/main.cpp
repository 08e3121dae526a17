// The Windows test program. Besides running the tests it serves as a child for them:
//   --echo-args <status> <args...>   writes each argument (as Windows parses the command line)
//                                    followed by a NUL to standard output, ends with <status>
//   --sleep <ms>                     waits, then ends with status 0
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "platform/spawn_windows.h"

int main(int argc, char** argv) {
    int wargc = 0;
    LPWSTR* wargv = CommandLineToArgvW(GetCommandLineW(), &wargc);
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
