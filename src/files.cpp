#include "files.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

#include "embedded.h"

namespace {

std::string contentType(std::string_view name) {
    auto dot = name.rfind('.');
    std::string_view ext = dot == std::string_view::npos ? "" : name.substr(dot + 1);
    static const std::pair<std::string_view, std::string_view> types[] = {
        {"html", "text/html; charset=utf-8"},  {"htm", "text/html; charset=utf-8"},
        {"css", "text/css; charset=utf-8"},    {"js", "text/javascript; charset=utf-8"},
        {"mjs", "text/javascript; charset=utf-8"}, {"json", "application/json"},
        {"map", "application/json"},           {"txt", "text/plain; charset=utf-8"},
        {"svg", "image/svg+xml"},              {"png", "image/png"},
        {"jpg", "image/jpeg"},                 {"jpeg", "image/jpeg"},
        {"gif", "image/gif"},                  {"webp", "image/webp"},
        {"ico", "image/x-icon"},               {"woff", "font/woff"},
        {"woff2", "font/woff2"},               {"wasm", "application/wasm"},
    };
    for (const auto& [e, type] : types)
        if (e == ext) return std::string(type);
    return "application/octet-stream";
}

const EmbeddedFile* findFile(std::string_view rel) {
    for (const auto& f : embeddedWeb())
        if (f.path == rel) return &f;
    return nullptr;
}

// The entries directly inside folder `rel` ("" for the root, else "js" etc.); folders end in "/".
std::set<std::string> folderEntries(std::string_view rel) {
    std::set<std::string> out;
    std::string prefix = rel.empty() ? "" : std::string(rel) + "/";
    for (const auto& f : embeddedWeb()) {
        if (!f.path.starts_with(prefix) || f.path.size() == prefix.size()) continue;
        std::string_view rest = f.path.substr(prefix.size());
        auto slash = rest.find('/');
        out.insert(std::string(slash == std::string_view::npos ? rest : rest.substr(0, slash + 1)));
    }
    return out;
}

std::string htmlEscape(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&#34;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// A relative redirect, like a file server's own ("./", "js/", "../app.js").
Response localRedirect(const std::string& target, const std::string& rawQuery) {
    Response res;
    res.status = 301;
    res.set("Location", rawQuery.empty() ? target : target + "?" + rawQuery);
    return res;
}

struct Range {
    size_t start, length;
};

// Parses one "bytes=" range against `size`. No value: answer the whole file (no header, or
// several ranges, which we answer whole rather than as multipart). An error text: answer 416.
std::optional<Range> parseRange(const std::string& header, size_t size, std::string& error) {
    std::string_view s = header;
    if (!s.starts_with("bytes=")) {
        error = "invalid range";
        return std::nullopt;
    }
    s.remove_prefix(6);
    auto trim = [](std::string_view v) {
        while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
        while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
        return v;
    };
    auto number = [](std::string_view v, unsigned long long& n) {
        if (v.empty()) return false;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        return ec == std::errc() && end == v.data() + v.size();
    };
    std::vector<Range> ranges;
    bool anyOverlap = false;
    while (true) {
        auto comma = s.find(',');
        std::string_view part = trim(s.substr(0, comma));
        if (!part.empty()) {
            auto dash = part.find('-');
            if (dash == std::string_view::npos) {
                error = "invalid range";
                return std::nullopt;
            }
            std::string_view a = trim(part.substr(0, dash)), b = trim(part.substr(dash + 1));
            unsigned long long first = 0, last = 0;
            if (a.empty()) {  // suffix: the last b bytes
                if (!number(b, last)) {
                    error = "invalid range";
                    return std::nullopt;
                }
                if (last > 0 && size > 0) {
                    size_t n = std::min<unsigned long long>(last, size);
                    ranges.push_back({size - n, n});
                    anyOverlap = true;
                }
            } else {
                if (!number(a, first) || (!b.empty() && (!number(b, last) || last < first))) {
                    error = "invalid range";
                    return std::nullopt;
                }
                if (first < size) {
                    unsigned long long end = b.empty() ? size - 1 : std::min<unsigned long long>(last, size - 1);
                    ranges.push_back({static_cast<size_t>(first), static_cast<size_t>(end - first + 1)});
                    anyOverlap = true;
                }
            }
        }
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    if (!anyOverlap) {
        error = "invalid range: failed to overlap";
        return std::nullopt;
    }
    if (ranges.size() != 1) return std::nullopt;
    return ranges.front();
}

Response serveContent(const Request& req, std::string_view name, std::string_view data) {
    Response res;
    res.set("Content-Type", contentType(name));
    res.set("Accept-Ranges", "bytes");
    if (auto range = req.header("Range")) {
        std::string error;
        if (auto r = parseRange(*range, data.size(), error)) {
            res.status = 206;
            res.set("Content-Range", "bytes " + std::to_string(r->start) + "-" +
                                         std::to_string(r->start + r->length - 1) + "/" + std::to_string(data.size()));
            res.body = std::string(data.substr(r->start, r->length));
            return res;
        }
        if (!error.empty()) {
            Response bad = errorAnswer(416, error);
            bad.set("Content-Range", "bytes */" + std::to_string(data.size()));
            return bad;
        }
    }
    res.body = std::string(data);
    return res;
}

Response listing(std::string_view rel) {
    Response res;
    res.set("Content-Type", "text/html; charset=utf-8");
    res.body = "<!doctype html>\n<meta name=\"viewport\" content=\"width=device-width\">\n<pre>\n";
    for (const auto& entry : folderEntries(rel))
        res.body += "<a href=\"" + htmlEscape(entry) + "\">" + htmlEscape(entry) + "</a>\n";
    res.body += "</pre>\n";
    return res;
}

Response answer(const Request& req) {
    const std::string& url = req.path;  // cleaned by the router, begins with "/"
    if (url.ends_with("/index.html")) return localRedirect("./", req.rawQuery);

    std::string rel = url.substr(1);
    if (!rel.empty() && rel.back() == '/') rel.pop_back();

    if (const EmbeddedFile* file = rel.empty() ? nullptr : findFile(rel)) {
        if (url.back() == '/') return localRedirect("../" + rel.substr(rel.rfind('/') + 1), req.rawQuery);
        return serveContent(req, file->path, file->data);
    }
    if (!rel.empty() && folderEntries(rel).empty()) return errorAnswer(404, "404 page not found");
    // A folder (the root always is one).
    if (url.back() != '/') return localRedirect(rel.substr(rel.rfind('/') + 1) + "/", req.rawQuery);
    std::string index = rel.empty() ? "index.html" : rel + "/index.html";
    if (const EmbeddedFile* file = findFile(index)) return serveContent(req, file->path, file->data);
    return listing(rel);
}

}  // namespace

Response serveStatic(const Request& request) {
    Response res = answer(request);
    res.set("Cache-Control", "no-cache");
    return res;
}
