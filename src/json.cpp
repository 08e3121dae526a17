#include "json.h"

std::string jsonText(const nlohmann::json& value) {
    // nlohmann keeps object members sorted by name. The three characters can only occur inside
    // strings of the dumped text, so replacing them afterwards is exact. Invalid UTF-8 is
    // replaced rather than thrown on.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<': out += "\\u003c"; break;
            case '>': out += "\\u003e"; break;
            case '&': out += "\\u0026"; break;
            default: out += c;
        }
    }
    return out;
}
