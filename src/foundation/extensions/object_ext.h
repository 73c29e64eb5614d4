// Reads and writes the members that a class has put in the registry of names.
#pragma once

#include <ranges>

#include "engine/scene/component.h"

namespace pinloop {

// A missing or read-only member throws `std::invalid_argument`, a value of another type `std::bad_any_cast`.
class ObjectExt final {
public:
    template <class T, class Source>
    static T GetPropValue(Source& source, std::string_view name) {
        return std::any_cast<T>(Get(TypeOfObject(source), source, name));
    }

    template <class T, class Source>
    static void SetPropValue(Source& source, std::string_view name, T value) {
        Set(TypeOfObject(source), source, name, std::move(value));
    }

    // The registry does not tell fields from properties.
    template <class T, class Source>
    static void SetFieldValue(Source& source, std::string_view name, T value) {
        SetPropValue(source, name, std::move(value));
    }

    template <class Source>
    static bool HasProperty(const Source& source, std::string_view name) {
        return TypeOfObject(source).FindProperty(name) != nullptr;
    }

private:
    template <class Source>
    static const TypeInfo& TypeOfObject(const Source& source) {
        const auto* component = dynamic_cast<const Component*>(&source);
        return component ? component->type() : TypeOf<Source>();
    }

    static Any Get(const TypeInfo& type, Trackable& source, std::string_view name);
    static void Set(const TypeInfo& type, Trackable& source, std::string_view name, const Any& value);
};

class AotSafe final {
public:
    // Calls `action` with each element as a `T`; an `Any` that holds something else throws. Null is empty.
    template <class T, std::ranges::range Range, class Callback>
    static void ForEach(const Range* enumerable, Callback action) {
        if (!enumerable) return;
        for (const auto& element : *enumerable) {
            if constexpr (std::same_as<std::ranges::range_value_t<Range>, Any>) {
                action(std::any_cast<T>(element));
            } else {
                action(static_cast<T>(element));
            }
        }
    }
};

}  // namespace pinloop
