// Small helpers for the Windows tests: this program's own path and a temporary folder.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

inline std::wstring selfPath() {
    wchar_t buf[MAX_PATH * 2];
    DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH * 2);
    return std::wstring(buf, n);
}

struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::wstring& name) {
        path = std::filesystem::temp_directory_path() /
               (name + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
