/*
 * Adapts the result of `UrlEscape` in two passes, first the blanks and then the digits after each
 * percent sign.
 */
#include "platform/web/form_escape.h"

#include "engine/core/text.h"

namespace pinloop {

std::string FormEscape(std::string_view text) {
    std::string escaped = ReplaceAll(UrlEscape(text), "%20", "+");
    for (size_t at = escaped.find('%'); at != std::string::npos; at = escaped.find('%', at + 1)) {
        // For example, "%2F" becomes "%2f"; the length stays the same.
        escaped.replace(at + 1, 2, ToLower(escaped.substr(at + 1, 2)));
    }
    return escaped;
}

}  // namespace pinloop
