// Lockfile contents as written by another program: any bytes give credentials or
// "malformed lockfile <path>", and credentials are two whole fields of the trimmed line.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lcu/discovery.h"

static const std::string& path() {
    static const std::string p = [] {
        // Memory-backed when there is such a folder: a file is written per input.
        char shm[] = "/dev/shm/qorv-lockfile-fuzz-XXXXXX";
        char tmp[] = "/tmp/qorv-lockfile-fuzz-XXXXXX";
        const char* dir = mkdtemp(shm);
        if (!dir) dir = mkdtemp(tmp);
        if (!dir) std::abort();
        return std::string(dir) + "/lockfile";
    }();
    return p;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path().c_str(), "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);

    std::string text(reinterpret_cast<const char*>(data), size);
    lcu::lockfileResult r = lcu::parseLockfile(path());
    if (!r.error.empty()) {
        if (r.error != "malformed lockfile " + path()) std::abort();
        return 0;
    }
    // Fields never swallow a separator and always come from the text.
    if (r.c.port.find(':') != std::string::npos || r.c.token.find(':') != std::string::npos) std::abort();
    if (text.find(":" + r.c.port + ":" + r.c.token + ":") == std::string::npos) std::abort();
    return 0;
}
