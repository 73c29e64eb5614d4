#include "automation/elements/element_id.h"

namespace pinloop {

std::string ElementId::ObjectPart(std::string_view id) {
    id.remove_prefix(std::min(id.find_first_not_of(':'), id.size()));
    return std::string(id.substr(0, id.find(':')));
}

std::string ElementId::ComponentPart(std::string_view id) {
    // What follows the last colon that anything follows, up to an index in brackets.
    for (size_t end = id.size(); end > 1; --end) {
        if (id[end - 2] != ':' || id[end - 1] == '[') continue;
        const std::string_view rest = id.substr(end - 1);
        return std::string(rest.substr(0, rest.find('[')));
    }
    return HasComponentPart(id) ? ObjectPart(id) : "Transform";
}

}  // namespace pinloop
