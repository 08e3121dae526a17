// Champ-select session and current-summoner bodies from the League Client. The comparison form of a
// session is stable (a second pass changes nothing) and keeps every member but the timer's moving ones.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "lcu/watcher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);

    if (lcu::normalizeSession(std::nullopt)) std::abort();
    std::optional<std::string> once = lcu::normalizeSession(body);
    if (!once) std::abort();
    std::optional<std::string> twice = lcu::normalizeSession(once);
    if (!twice || *twice != *once) std::abort();

    nlohmann::json in = nlohmann::json::parse(body, nullptr, false);
    if (!in.is_discarded() && in.is_object()) {
        nlohmann::json out = nlohmann::json::parse(*once, nullptr, false);
        if (out.is_discarded() || out.size() != in.size()) std::abort();
        if (auto t = in.find("timer"); t != in.end() && t->is_object()) {
            t->erase("internalNowInEpochMs");
            t->erase("adjustedTimeLeftInPhase");
        }
        if (out != in) std::abort();
    } else if (*once != body) {
        std::abort();  // anything but an object is compared as sent
    }

    lcu::summonerName(body);
    return 0;
}
