/*
 * Turns store answers into version text and decides whether a version deserves the prompt. The
 * Google side scans page text after a label, the Apple side reads a JSON lookup, and both yield
 * plain strings. DeservesPrompt splits such strings into numbers, so text that is not purely
 * numeric simply ends in no prompt.
 */
#include "monetisation/update/store_version.h"

#include "engine/core/text.h"
#include "engine/data/json_texts.h"

namespace pinloop {
namespace {

constexpr std::string_view kVersionLabel = "Current Version";
constexpr size_t kCharactersFromLabel = 100;
constexpr size_t kMaxBytesPerCharacter = 4;
constexpr size_t kPromptPart = 2;

bool BelongsToVersion(char32_t c) {
    return c == U'Z' || c == U'.' || (c >= U'0' && c <= U'9') || (c >= U'가' && c <= U'힣');
}

// Empty unless every part is a number.
std::vector<int> PartsOf(std::string_view version) {
    std::vector<int> parts;
    for (const std::string& text : Split(version, '.')) {
        const std::optional<int> part = ParseInt(text);
        if (!part) return {};
        parts.push_back(*part);
    }
    return parts;
}

}  // namespace

std::string VersionOnGooglePage(std::string_view page) {
    const size_t label = page.find(kVersionLabel);
    if (label == std::string_view::npos) return {};
    // Cutting 400 bytes may split a character, but 100 whole ones of at most 4 bytes come before
    // the split, so the second cut removes it.
    const std::u32string excerpt =
        DecodeUtf8(page.substr(label, kCharactersFromLabel * kMaxBytesPerCharacter))
            .substr(0, kCharactersFromLabel);

    // "Current Version</b><i>1.2.9</i>" gives "1.2.9": the label has no accepted character and
    // tags are skipped.
    std::u32string version;
    for (size_t i = 0; i < excerpt.size(); ++i) {
        // A tag that the excerpt cuts short runs to its end, or its digits would pass for the version's.
        if (excerpt[i] == U'<')
            i = std::min(excerpt.find(U'>', i), excerpt.size());
        else if (BelongsToVersion(excerpt[i]))
            version += excerpt[i];
    }
    return EncodeUtf8(version);
}

std::optional<std::string> VersionInAppleLookup(std::string_view answer) {
    const Json results = MemberOf(ParseJson(answer).value_or(Json()), "results");
    // Guards front(), which needs a non-empty array.
    if (!results.is_array() || results.empty()) return std::nullopt;
    return TextMemberOf(results.front(), "version");
}

bool DeservesPrompt(std::string_view storeVersion, std::string_view runningVersion) {
    const std::vector<int> store = PartsOf(storeVersion), running = PartsOf(runningVersion);
    if (store.size() <= kPromptPart || running.size() <= kPromptPart) return false;
    // Vectors compare part by part as numbers: 1.10.19 beats 1.9.3 and prompts, while 1.4.9 over
    // 1.3.9 does not, its third part being equal.
    return store > running && store[kPromptPart] != running[kPromptPart] && store[kPromptPart] % 10 == 9;
}

}  // namespace pinloop
