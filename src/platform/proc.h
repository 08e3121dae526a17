// The command line of the League Client's interface process ("LeagueClientUx.exe"), read from the
// operating system. One implementation file per platform.
#pragma once

#include <string>

namespace platform {

struct CommandLine {
    std::string text;   // the whole command line, trimmed; empty when no such process runs
    std::string error;  // why the query failed, or empty
};

// Windows: asks powershell, then wmic, both started hidden. Linux: reads /proc for a process whose
// program is LeagueClientUx.exe (as under Wine) and joins its arguments with spaces.
CommandLine clientCommandLine();

}  // namespace platform
