#include "browser.h"

#include <windows.h>

#include <cstdlib>

#include "platform/spawn_windows.h"

namespace platform {

static std::string env(const wchar_t* name) {
    return win::narrow(win::env(name));
}

std::vector<std::string> browserCandidates() {
    std::vector<std::string> out;
    for (const wchar_t* var : {L"ProgramFiles(x86)", L"ProgramFiles", L"LOCALAPPDATA"}) {
        std::string base = env(var);
        if (base.empty()) continue;
        if (base.back() != '\\' && base.back() != '/') base += '\\';
        out.push_back(base + "Microsoft\\Edge\\Application\\msedge.exe");
        out.push_back(base + "Google\\Chrome\\Application\\chrome.exe");
        out.push_back(base + "BraveSoftware\\Brave-Browser\\Application\\brave.exe");
    }
    return out;
}

std::vector<std::string> defaultWebHandler() {
    return {"rundll32", "url.dll,FileProtocolHandler"};
}

std::string userCacheDir() {
    return env(L"LOCALAPPDATA");
}

std::string tempDir() {
    wchar_t buf[MAX_PATH + 1];
    DWORD n = GetTempPathW(MAX_PATH + 1, buf);
    std::string dir = n > 0 ? win::narrow(std::wstring(buf, n)) : "C:\\Windows\\Temp\\";
    while (dir.size() > 3 && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
    return dir;
}

// Never the current folder nor the program's own: a rundll32.exe lying beside lol-qorv.exe in a
// downloads folder must not be the one started.
std::string findExecutable(const std::string& name) {
    return win::narrow(win::findProgram(win::widen(name)));
}

bool startProcess(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::wstring> wargs;
    for (const auto& a : args) wargs.push_back(win::widen(a));
    return win::startDetached(win::widen(program), wargs).empty();
}

}  // namespace platform
