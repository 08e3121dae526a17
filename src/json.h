// JSON text as the executable writes it: compact, object members sorted by name, and "<", ">"
// and "&" escaped as \u003c, \u003e and \u0026 so a payload can never close a script or tag.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

std::string jsonText(const nlohmann::json& value);
