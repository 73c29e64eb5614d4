#include "engine/data/json.h"

namespace pinloop {
namespace {

// Copying and printing a document recurse, so its depth decides how much stack they take.
constexpr int kMaxDepth = 64;

bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        if (inString && c == '\\') ++i;
        if (c == '"') inString = !inString;
        if (!inString) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > kMaxDepth;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    try {
        if (NestsTooDeeply(text)) throw std::length_error("the text is nested too deeply");
        return Json::parse(text);
    } catch (const std::exception& failure) {
        // The library's messages begin with an id in brackets.
        const std::string_view reason = failure.what();
        if (error) *error = reason.starts_with('[') ? reason.substr(reason.find(' ') + 1) : reason;
        return std::nullopt;
    }
}

std::string JsonText(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace pinloop
