// What the window opener needs from the platform: where browsers are, the default web handler,
// the cache and temporary folders, the executable search, and starting a program without waiting.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Browser candidates in the order they are tried: absolute paths, or names for the executable
// search.
std::vector<std::string> browserCandidates();

// The system's default web handler: the program, then the arguments that go before the address.
std::vector<std::string> defaultWebHandler();

// The user's cache folder, empty when the platform cannot report one.
std::string userCacheDir();
std::string tempDir();

// The executable search (search path and executable extensions); empty when nothing is found.
std::string findExecutable(const std::string& name);

// Starts `program` with `args` as a list (never through a shell), without a console window and
// without waiting; the child is reaped when it ends. False when it could not be started.
bool startProcess(const std::string& program, const std::vector<std::string>& args);

}  // namespace platform
