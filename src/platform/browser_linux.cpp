#include "browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

extern char** environ;

namespace platform {

std::vector<std::string> browserCandidates() {
    return {"microsoft-edge", "google-chrome", "chromium", "brave-browser"};
}

std::vector<std::string> defaultWebHandler() {
    return {"xdg-open"};
}

static std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string userCacheDir() {
    // A relative XDG_CACHE_HOME is invalid by its own definition and is ignored.
    if (std::string xdg = env("XDG_CACHE_HOME"); !xdg.empty() && xdg.front() == '/') return xdg;
    if (std::string home = env("HOME"); !home.empty()) return home + "/.cache";
    return "";
}

std::string tempDir() {
    std::string tmp = env("TMPDIR");
    return tmp.empty() ? "/tmp" : tmp;
}

static bool isExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string findExecutable(const std::string& name) {
    if (name.find('/') != std::string::npos) return isExecutableFile(name) ? name : "";
    std::string path = env("PATH");
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        std::string dir = path.substr(start, end - start);
        // An empty entry would mean the working folder; programs are never taken from there.
        if (!dir.empty()) {
            std::string candidate = dir + "/" + name;
            if (isExecutableFile(candidate)) return candidate;
        }
        start = end + 1;
    }
    return "";
}

bool startProcess(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> argvText = {program};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The child gets no descriptor of ours (above all not the listener, which it would otherwise
    // keep bound after we exit), and its chatter stays out of our log.
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&fa, 3);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    int err = ::posix_spawn(&pid, program.c_str(), &fa, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&fa);
    if (err != 0) return false;
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();  // no zombie left behind
    return true;
}

}  // namespace platform
