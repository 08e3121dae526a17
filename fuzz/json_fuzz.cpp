// The JSON writer: whatever value it is given (parsed from the input, or the input as one text),
// its output reads back as the same value and never holds a raw "<", ">" or "&".
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "json.h"

static void check(const nlohmann::json& value, bool exact) {
    std::string text = jsonText(value);
    if (text.find_first_of("<>&\n") != std::string::npos) std::abort();
    nlohmann::json back = nlohmann::json::parse(text, nullptr, false);
    if (back.is_discarded()) std::abort();
    if (exact && (back != value || jsonText(back) != text)) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);

    nlohmann::json parsed = nlohmann::json::parse(bytes, nullptr, false);
    if (!parsed.is_discarded()) check(parsed, true);

    // Raw bytes as a text member: invalid UTF-8 is replaced, so only valid input must come back whole.
    bool valid = true;
    try {
        (void)nlohmann::json(bytes).dump();
    } catch (const nlohmann::json::type_error&) {
        valid = false;
    }
    check(nlohmann::json{{"summoner", bytes}, {"connected", true}}, valid);
    return 0;
}
