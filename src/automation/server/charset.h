// Decodes a request's body from the character encoding that it declares.
#pragma once

#include <string>
#include <string_view>

namespace pinloop {

// `contentType` is the header's value. Without a charset that fits them, the bytes are taken for UTF-8.
std::string BodyAsUtf8(std::string body, std::string_view contentType);

}  // namespace pinloop
