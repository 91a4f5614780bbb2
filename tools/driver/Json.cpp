/*
 * Builds JSON values as strings, which array() and the callers join without further quoting.
 */
#include "driver/Json.h"

#include "engine/Format.h"
#include "engine/Numbers.h"
#include "engine/Utf8.h"

#include <cmath>

namespace kickvolt::json {

std::string text(std::string_view value) {
    std::string quoted = "\"";
    // Decoding and encoding again deals with malformed UTF-8 first, so the loop only has to
    // escape.
    for (const char byte : engine::encodeUtf8(engine::decodeUtf8(value))) {
        if (byte == '"' || byte == '\\')
            quoted += {'\\', byte};
        else if (byte == '\n')
            quoted += "\\n";
        else if (static_cast<unsigned char>(byte) < ' ')
            quoted += engine::format("\\u%04x", int{byte});
        else
            quoted += byte;
    }
    return quoted + '"';
}

std::string number(float value) {
    // JSON has no notation for infinity or NaN.
    return std::isfinite(value) ? engine::shortestText(value) : "null";
}

std::string boolean(bool value) {
    return value ? "true" : "false";
}

std::string array(const std::vector<std::string>& values) {
    std::string list;
    // No JSON value is empty text, so an empty list means that this is the first.
    for (const std::string& value : values) list += (list.empty() ? "" : ",") + value;
    return '[' + list + ']';
}

} // namespace kickvolt::json
