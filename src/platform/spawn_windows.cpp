#include "platform/spawn_windows.h"

#include <windows.h>

#include <cwctype>

namespace platform::win {

namespace {

std::string lastError(const char* what) {
    DWORD code = GetLastError();
    char* text = nullptr;
    DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string msg = std::string(what) + ": ";
    if (n && text) {
        std::string t(text, n);
        while (!t.empty() && (t.back() == '\n' || t.back() == '\r' || t.back() == ' ')) t.pop_back();
        msg += t;
    } else {
        msg += "error " + std::to_string(code);
    }
    LocalFree(text);
    return msg;
}

std::vector<std::wstring> split(const std::wstring& s, wchar_t sep) {
    std::vector<std::wstring> parts;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find(sep, start);
        if (end == std::wstring::npos) end = s.size();
        if (end > start) parts.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool isFile(const std::wstring& path) {
    DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool isAbsolute(const std::wstring& p) {
    return (p.size() >= 3 && std::iswalpha(p[0]) && p[1] == L':' && (p[2] == L'\\' || p[2] == L'/')) ||
           (p.size() >= 2 && p[0] == L'\\' && p[1] == L'\\');
}

// Tries `base` as it is and, when its file name has no extension, with each executable extension.
std::wstring withExtensions(const std::wstring& base) {
    size_t slash = base.find_last_of(L"\\/");
    size_t dot = base.find_last_of(L'.');
    bool hasExt = dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash);
    if (hasExt) return isFile(base) ? base : std::wstring();
    std::wstring exts = env(L"PATHEXT");
    if (exts.empty()) exts = L".COM;.EXE;.BAT;.CMD";
    for (const std::wstring& ext : split(exts, L';'))
        if (isFile(base + ext)) return base + ext;
    return {};
}

std::wstring commandLine(const std::wstring& program, const std::vector<std::wstring>& args) {
    std::wstring line = quoteArg(program);
    for (const std::wstring& a : args) line += L' ' + quoteArg(a);
    return line;
}

// A handle on the NUL device for the child's input and error output, inheritable.
HANDLE openNul(DWORD access) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return CreateFileW(L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

std::wstring env(const wchar_t* name) {
    DWORD n = GetEnvironmentVariableW(name, nullptr, 0);
    if (n == 0) return {};
    std::wstring v(n, L'\0');
    n = GetEnvironmentVariableW(name, v.data(), n);
    v.resize(n);
    return v;
}

std::wstring widen(const std::string& s) {
    if (s.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

std::string narrow(const std::wstring& w) {
    if (w.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

// The rules of CommandLineToArgvW: backslashes are literal unless they precede a quote, so those
// before an escaped quote and before the closing quote are doubled.
std::wstring quoteArg(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
        } else if (c == L'"') {
            out.append(backslashes * 2 + 1, L'\\');
            out += L'"';
            backslashes = 0;
        } else {
            out.append(backslashes, L'\\');
            out += c;
            backslashes = 0;
        }
    }
    out.append(backslashes * 2, L'\\');
    out += L'"';
    return out;
}

std::wstring findProgram(const std::wstring& name) {
    if (name.find_first_of(L"\\/:") != std::wstring::npos) return withExtensions(name);
    for (std::wstring dir : split(env(L"PATH"), L';')) {
        if (dir.size() >= 2 && dir.front() == L'"' && dir.back() == L'"') dir = dir.substr(1, dir.size() - 2);
        if (!isAbsolute(dir)) continue;  // "." or a relative folder would run whatever lies beside the user
        if (dir.back() != L'\\' && dir.back() != L'/') dir += L'\\';
        if (std::wstring found = withExtensions(dir + name); !found.empty()) return found;
    }
    return {};
}

RunOutput runHidden(const std::wstring& program, const std::vector<std::wstring>& args) {
    RunOutput r;
    std::wstring path = findProgram(program);
    if (path.empty()) {
        r.error = "exec: " + narrow(program) + ": executable file not found";
        return r;
    }
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &sa, 0)) {
        r.error = lastError("pipe");
        return r;
    }
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);  // only the write end goes to the child
    HANDLE nulIn = openNul(GENERIC_READ);
    HANDLE nulErr = openNul(GENERIC_WRITE);

    STARTUPINFOEXW si{};
    si.StartupInfo.cb = sizeof si;
    si.StartupInfo.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    si.StartupInfo.wShowWindow = SW_HIDE;
    si.StartupInfo.hStdInput = nulIn;
    si.StartupInfo.hStdOutput = writeEnd;
    si.StartupInfo.hStdError = nulErr;
    // Sockets are inheritable on Windows: without this list the child would also inherit the
    // listener and every open connection, and keep the port bound after this process ended.
    HANDLE inherit[] = {nulIn, writeEnd, nulErr};
    SIZE_T attrSize = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &attrSize);
    std::vector<char> attrs(attrSize);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attrs.data());
    DWORD flags = CREATE_NO_WINDOW;
    if (nulIn != INVALID_HANDLE_VALUE && nulErr != INVALID_HANDLE_VALUE &&
        InitializeProcThreadAttributeList(list, 1, 0, &attrSize)) {
        if (UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherit, sizeof inherit, nullptr,
                                      nullptr)) {
            si.lpAttributeList = list;
            flags |= EXTENDED_STARTUPINFO_PRESENT;
        } else {
            DeleteProcThreadAttributeList(list);
        }
    }
    PROCESS_INFORMATION pi{};
    std::wstring line = commandLine(path, args);
    BOOL started = CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, flags, nullptr, nullptr,
                                  &si.StartupInfo, &pi);
    if (!started) r.error = lastError(("exec: " + narrow(program)).c_str());
    if (si.lpAttributeList) DeleteProcThreadAttributeList(list);
    // The parent's copy of the write end must go, or reading never sees the end of the output.
    CloseHandle(writeEnd);
    if (nulIn != INVALID_HANDLE_VALUE) CloseHandle(nulIn);
    if (nulErr != INVALID_HANDLE_VALUE) CloseHandle(nulErr);
    if (!started) {
        CloseHandle(readEnd);
        return r;
    }
    char buf[4096];
    DWORD got = 0;
    while (ReadFile(readEnd, buf, sizeof buf, &got, nullptr) && got > 0) r.out.append(buf, got);
    CloseHandle(readEnd);
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(pi.hProcess, &status);
    if (status != 0) r.error = "exit status " + std::to_string(status);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return r;
}

std::string startDetached(const std::wstring& program, const std::vector<std::wstring>& args) {
    std::wstring path = findProgram(program);
    if (path.empty()) return "exec: " + narrow(program) + ": executable file not found";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring line = commandLine(path, args);
    if (!CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &si, &pi))
        return lastError(("exec: " + narrow(program)).c_str());
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return {};
}

}  // namespace platform::win
