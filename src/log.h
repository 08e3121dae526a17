// The process-wide log on standard error: "YYYY/MM/DD HH:MM:SS message", local time, one line per
// message. Also the one way the process ends once it runs, so the log is flushed first.
#pragma once

#include <string_view>

void logLine(std::string_view message);

// Ends the process at once with `status`, from any thread.
[[noreturn]] void endProcess(int status);
