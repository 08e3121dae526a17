// The League Client's process command line, read from the operating system: the port, token and
// install-folder patterns give well-formed pieces of the text or nothing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lcu/discovery.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);

    lcu::creds c;
    if (lcu::credsFromCommandLine(text, c)) {
        if (c.port.empty() || c.token.empty()) std::abort();
        for (char ch : c.port)
            if (ch < '0' || ch > '9') std::abort();
        for (char ch : c.token) {
            bool word = (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                        ch == '_' || ch == '-';
            if (!word) std::abort();
        }
        if (text.find(c.port) == std::string::npos || text.find(c.token) == std::string::npos) std::abort();
    }

    std::string dir = lcu::installDirectory(text);
    if (!dir.empty()) {
        if (dir.find('"') != std::string::npos || text.find(dir) == std::string::npos) std::abort();
        if (dir.front() == ' ' || dir.back() == ' ') std::abort();
    }
    return 0;
}
