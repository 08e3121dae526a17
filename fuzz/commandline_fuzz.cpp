// The League Client's process command line, read from the operating system: the port, token and
// install-folder patterns give well-formed pieces of the text or nothing, at any length. On short
// inputs the scanners must agree with the regular expressions they stand for (std::regex recurses
// per character, so it serves only as the reference here).
#include <cstdint>
#include <cstdlib>
#include <regex>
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

    if (size <= 512) {
        static const std::regex port(R"(--app-port=["]?(\d+))");
        static const std::regex token(R"(--remoting-auth-token=["]?([\w-]+))");
        static const std::regex install(R"(--install-directory=["]?([^"]+?)["]?(?:\s--|$))");
        std::smatch p, t, i;
        bool both = std::regex_search(text, p, port) && std::regex_search(text, t, token);
        lcu::creds want;
        if (both != lcu::credsFromCommandLine(text, want)) std::abort();
        if (both && (c.port != p[1].str() || c.token != t[1].str())) std::abort();
        std::string wantDir = std::regex_search(text, i, install) ? i[1].str() : "";
        size_t b = wantDir.find_first_not_of(" \t\r\n\v\f"), e = wantDir.find_last_not_of(" \t\r\n\v\f");
        wantDir = b == std::string::npos ? "" : wantDir.substr(b, e - b + 1);
        if (dir != wantDir) std::abort();
    }
    return 0;
}
