// Shared by the HTTP fuzz targets: reads an input shaped like an HTTP request ("METHOD target"
// then "Name: value" lines; CR before LF optional) into the plain request the routes see.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "http.h"

// None when the server would refuse it before routing (bad target or %-escape).
inline std::optional<Request> requestFrom(std::string_view text) {
    auto line = [&text]() {
        size_t nl = text.find('\n');
        std::string_view l = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        return l;
    };
    std::string_view first = line();
    size_t sp = first.find(' ');
    if (sp == std::string_view::npos) return std::nullopt;
    std::string_view target = first.substr(sp + 1);
    if (size_t v = target.rfind(" HTTP/"); v != std::string_view::npos) target = target.substr(0, v);
    if (target.empty() || target.front() != '/') return std::nullopt;
    // The wire parser admits no blank or control character in a target.
    for (unsigned char c : target)
        if (c <= 0x20 || c == 0x7f) return std::nullopt;

    Request req;
    req.method = std::string(first.substr(0, sp));
    size_t q = target.find('?');
    auto path = percentDecode(target.substr(0, q));
    if (!path) return std::nullopt;
    req.path = std::move(*path);
    if (q != std::string_view::npos) req.rawQuery = std::string(target.substr(q + 1));
    while (!text.empty()) {
        std::string_view h = line();
        size_t colon = h.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view value = h.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        req.headers.emplace_back(std::string(h.substr(0, colon)), std::string(value));
    }
    return req;
}
