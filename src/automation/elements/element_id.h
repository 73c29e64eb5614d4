// Takes apart an element id or a selector, both of which read "object" or "object:Component".
#pragma once

#include <string>
#include <string_view>

namespace pinloop {

class ElementId final {
public:
    static std::string ObjectPart(std::string_view id);
    // "Transform" when there is no colon.
    static std::string ComponentPart(std::string_view id);
    static bool HasComponentPart(std::string_view id) { return id.find(':') != std::string_view::npos; }
    static bool IsSticky(std::string_view id) { return id.find('-') != std::string_view::npos; }
};

}  // namespace pinloop
