/*
 * Joins the parameters to "name=value" pairs with "&" between them, encrypts that text with the
 * key from the settings and escapes the result for a URL.
 */
#include "platform/web/www_zentro.h"

#include "engine/core/text.h"
#include "platform/web/encryptor.h"
#include "platform/web/form_escape.h"

namespace pinloop {

std::optional<std::string> WWWZentro::GetParametar(const TextPairs& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters) pairs.push_back(name + "=" + value);
    const auto encrypted = Encryptor::Encrypt(Join(pairs, "&"));
    if (!encrypted) return std::nullopt;
    // Base64 can contain "+", "/" and "=", which have meanings of their own in a query.
    return FormEscape(*encrypted);
}

}  // namespace pinloop
