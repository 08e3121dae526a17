// Starting programs on Windows, shared by the Windows platform files only: text conversion,
// argument quoting, a program search that never looks in the current folder, and the two ways a
// program is started (hidden with its output collected, or detached without waiting).
#pragma once

#include <string>
#include <vector>

namespace platform::win {

std::wstring widen(const std::string& utf8);
std::string narrow(const std::wstring& utf16);

// An environment variable's value; empty when it is unset.
std::wstring env(const wchar_t* name);

// One argument quoted so that the child's command-line parser gives it back unchanged.
std::wstring quoteArg(const std::wstring& arg);

// `name` itself when it is an existing file with a path; a bare name is looked up in the folders of
// PATH (absolute ones only), with the extensions of PATHEXT when it has none. Empty when not found.
std::wstring findProgram(const std::wstring& name);

struct RunOutput {
    std::string out;    // standard output, as the program wrote it
    std::string error;  // empty when the program started and ended with status 0
};

// Runs a program with no window and no console, waits for it and collects its standard output.
RunOutput runHidden(const std::wstring& program, const std::vector<std::wstring>& args);

// Starts a program without waiting for it; the empty text means it started.
std::string startDetached(const std::wstring& program, const std::vector<std::wstring>& args);

}  // namespace platform::win
