#include "log.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>

static std::mutex logMu;

void logLine(std::string_view message) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S ", &local);
    std::string line = stamp;
    line.append(message);
    line += '\n';
    std::lock_guard lock(logMu);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void endProcess(int status) {
    {
        std::lock_guard lock(logMu);  // no half-written line
        std::fflush(stderr);
        std::fflush(stdout);
    }
    std::_Exit(status);
}
