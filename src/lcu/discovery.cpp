#include "lcu/discovery.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace lcu {

namespace {

// Compiled once at start; the first match in the text counts.
const std::regex portPattern(R"(--app-port=["]?(\d+))");
const std::regex tokenPattern(R"(--remoting-auth-token=["]?([\w-]+))");
const std::regex installPattern(R"(--install-directory=["]?([^"]+?)["]?(?:\s--|$))");

std::string trim(const std::string& s) {
    const char* ws = " \t\r\n\v\f";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

}  // namespace

lockfileResult parseLockfile(const std::string& path) {
    lockfileResult r;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.error = "open " + path + ": " + std::strerror(errno);
        return r;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        r.error = "read " + path + ": " + std::strerror(errno);
        return r;
    }
    text = trim(text);
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (parts.size() < 5) {
        r.error = "malformed lockfile " + path;
        return r;
    }
    r.c.port = parts[2];
    r.c.token = parts[3];
    return r;
}

std::vector<std::string> defaultLockfiles() {
    std::vector<std::string> list;
    for (const char* drive : {"C", "D", "E", "F"})
        list.push_back(std::string(drive) + ":\\Riot Games\\League of Legends\\lockfile");
    for (const char* var : {"ProgramFiles", "ProgramFiles(x86)"}) {
        const char* v = std::getenv(var);
        if (v && *v)
            list.push_back((std::filesystem::path(v) / "Riot Games" / "League of Legends" / "lockfile").string());
    }
    return list;
}

bool credsFromCommandLine(const std::string& text, creds& out) {
    std::smatch port, token;
    if (!std::regex_search(text, port, portPattern) || !std::regex_search(text, token, tokenPattern)) return false;
    out.port = port[1].str();
    out.token = token[1].str();
    return true;
}

std::string installDirectory(const std::string& text) {
    std::smatch m;
    if (!std::regex_search(text, m, installPattern)) return "";
    return trim(m[1].str());
}

std::vector<creds> candidatesFrom(const std::string& lockfile, bool useCommandLine,
                                  const std::vector<std::string>& defaults,
                                  const std::function<platform::CommandLine()>& commandLine) {
    std::vector<creds> list;
    if (!lockfile.empty()) {
        lockfileResult r = parseLockfile(lockfile);
        if (r.error.empty()) list.push_back(r.c);
        return list;
    }
    for (const std::string& path : defaults) {
        lockfileResult r = parseLockfile(path);
        if (r.error.empty()) list.push_back(r.c);
    }
    if (!useCommandLine) return list;
    platform::CommandLine cl = commandLine();
    if (!cl.error.empty() || cl.text.empty()) return list;
    creds c;
    if (credsFromCommandLine(cl.text, c)) {
        list.push_back(c);
        return list;
    }
    std::string dir = installDirectory(cl.text);
    if (dir.empty()) return list;
    lockfileResult r = parseLockfile((std::filesystem::path(dir) / "lockfile").string());
    if (r.error.empty()) list.push_back(r.c);
    return list;
}

std::vector<creds> candidates(const std::string& lockfile, bool useCommandLine) {
    return candidatesFrom(lockfile, useCommandLine, defaultLockfiles(), platform::clientCommandLine);
}

connection connectTo(const std::vector<creds>& list) {
    for (const creds& c : list) {
        auto client = std::make_shared<lcuClient>(c);
        answer probe = client->get("/lol-gameflow/v1/gameflow-phase");
        if (probe.error.empty() && probe.status > 0 && probe.status < 500) return {client, ""};
    }
    return {nullptr, "League Client not found"};
}

connection connect(const std::string& lockfile, bool useCommandLine) {
    return connectTo(candidates(lockfile, useCommandLine));
}

}  // namespace lcu
