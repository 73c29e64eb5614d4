/*
 * Looks a member up by name in the given `TypeInfo` and calls its registered getter or setter,
 * with values passed as `Any`. The templates in the header pick the type and convert the values.
 */
#include "foundation/extensions/object_ext.h"

#include <fmt/format.h>

namespace pinloop {

Any ObjectExt::Get(const TypeInfo& type, Trackable& source, std::string_view name) {
    const TypeInfo::PropertyInfo* property = type.FindProperty(name);
    if (!property) throw std::invalid_argument(fmt::format("{} has no member '{}'.", type.name(), name));
    return property->get(source);
}

void ObjectExt::Set(const TypeInfo& type, Trackable& source, std::string_view name, const Any& value) {
    const TypeInfo::PropertyInfo* property = type.FindProperty(name);
    // A property without a setter is read-only and fails like a missing one.
    if (!property || !property->set) {
        throw std::invalid_argument(fmt::format("{} has no writable member '{}'.", type.name(), name));
    }
    property->set(source, value);
}

}  // namespace pinloop
