#include "browser.h"

#include <windows.h>

#include <cstdlib>

namespace platform {

static std::wstring wide(const std::string& s) {
    if (s.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
    return out;
}

static std::string narrow(const std::wstring& s) {
    if (s.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr, nullptr);
    return out;
}

static std::string env(const wchar_t* name) {
    wchar_t buf[32768];
    DWORD n = GetEnvironmentVariableW(name, buf, 32768);
    return n > 0 && n < 32768 ? narrow(std::wstring(buf, n)) : "";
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
    std::string dir = n > 0 ? narrow(std::wstring(buf, n)) : "C:\\Windows\\Temp\\";
    while (dir.size() > 3 && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
    return dir;
}

std::string findExecutable(const std::string& name) {
    wchar_t buf[MAX_PATH * 4];
    DWORD n = SearchPathW(nullptr, wide(name).c_str(), L".exe", MAX_PATH * 4, buf, nullptr);
    return n > 0 && n < MAX_PATH * 4 ? narrow(std::wstring(buf, n)) : "";
}

// One argument quoted the way CommandLineToArgvW reads it back.
static std::wstring quote(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    std::wstring out = L"\"";
    size_t slashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++slashes;
        } else if (c == L'"') {
            out.append(slashes * 2 + 1, L'\\');
            slashes = 0;
        } else {
            slashes = 0;
        }
        out += c;
    }
    out.append(slashes, L'\\');
    out += L'"';
    return out;
}

bool startProcess(const std::string& program, const std::vector<std::string>& args) {
    std::wstring cmd = quote(wide(program));
    for (const auto& a : args) cmd += L" " + quote(wide(a));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring app = wide(program);
    if (!CreateProcessW(app.c_str(), cmd.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &si, &pi))
        return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

}  // namespace platform
