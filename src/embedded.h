// The page tree built into the executable: every file under web/, by its path relative to web/.
// The source behind it is generated at build time (cmake/embed.cmake).
#pragma once

#include <span>
#include <string_view>

struct EmbeddedFile {
    std::string_view path;  // "/"-separated, relative to web/, e.g. "js/app.js"
    std::string_view data;
};

// Sorted by path.
std::span<const EmbeddedFile> embeddedWeb();
