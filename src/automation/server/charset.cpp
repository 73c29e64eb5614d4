#include "automation/server/charset.h"

#include <iconv.h>

#include "engine/core/scope_exit.h"
#include "engine/core/text.h"

namespace pinloop {
namespace {

constexpr size_t kMaxUtf8BytesPerByte = 4;

std::string CharsetOf(std::string_view contentType) {
    constexpr std::string_view kKey = "charset=";
    for (const std::string& parameter : Split(ToLower(contentType), ';')) {
        const std::string_view text = Trim(parameter);
        if (text.starts_with(kKey)) return ReplaceAll(text.substr(kKey.size()), "\"", "");
    }
    return "";
}

}  // namespace

std::string BodyAsUtf8(std::string body, std::string_view contentType) {
    const std::string charset = CharsetOf(contentType);
    if (charset.empty()) return body;
    const iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (reinterpret_cast<intptr_t>(converter) == -1) return body;
    const ScopeExit close([converter] { iconv_close(converter); });

    std::string text(body.size() * kMaxUtf8BytesPerByte, '\0');
    char* in = body.data();
    char* out = text.data();
    size_t inLeft = body.size();
    size_t outLeft = text.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    if (inLeft > 0) return body;
    text.resize(text.size() - outLeft);
    return text;
}

}  // namespace pinloop
