// The registry of names: what messages by name and the automation server can reach of a class.
// A class joins it with one static function, which a derived class inherits or extends:
//
//     static void Describe(TypeInfo& type) {
//         type.Method("OnClick", &Shop::OnClick).Property("price", &Shop::price);
//     }
#pragma once

#include <any>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"
#include "engine/runtime/routine.h"

namespace pinloop {

// A message's argument or a member's value; empty stands for "none". Objects travel as `Ref<T>` and texts as
// `std::string`. A method may take the `Any` itself, the value's own type, or `T&` for a `Ref<T>`.
using Any = std::any;

// The text form of numbers, flags, texts, vectors, colours and scene objects; else the name of the type.
std::string ToText(const Any& value);

// With its namespaces, except the project's own.
std::string TypeName(const std::type_info& type);

namespace detail {
RoutineHandle StartOn(Trackable& component, Routine routine);

template <class Parameter>
decltype(auto) Unwrap(const Any& value) {
    using Plain = std::remove_cvref_t<Parameter>;
    if constexpr (std::same_as<Plain, Any>) {
        return (value);
    } else if constexpr (std::derived_from<Plain, Trackable>) {
        return *std::any_cast<const Ref<Plain>&>(value);
    } else if constexpr (std::same_as<Plain, std::string_view>) {
        return std::any_cast<const std::string&>(value);
    } else {
        return std::any_cast<const Plain&>(value);
    }
}

template <class Call>
Any Wrap(Call call) {
    using Result = std::remove_cvref_t<decltype(call())>;
    if constexpr (std::is_void_v<Result>) {
        call();
        return {};
    } else if constexpr (std::same_as<Result, std::string_view>) {
        return std::string(call());
    } else {
        return call();
    }
}

template <class Class, class Member>
Class* ClassOf(Member Class::*);
template <class Class, class Result, class Parameter>
std::type_identity<Parameter> ParameterOf(Result (Class::*)(Parameter));
template <class Class, class Result, class Parameter>
std::type_identity<Parameter> ParameterOf(Result (Class::*)(Parameter) const);
}  // namespace detail

class TypeInfo final {
public:
    struct MethodInfo {
        bool takesArgument = false;
        // A method that is a routine is started on its component and gives its `RoutineHandle`.
        std::function<Any(Trackable&, const Any&)> call;
    };
    struct PropertyInfo {
        std::function<Any(Trackable&)> get;
        std::function<void(Trackable&, const Any&)> set;  // Null when read-only.
    };
    struct StaticInfo {
        size_t parameterCount = 0;
        std::function<Any(std::span<const Any>)> call;
    };

    TypeInfo(const std::type_info& type, bool (*isInstance)(const Trackable&));

    // "Button" and "pinloop::canvas::Button".
    const std::string& name() const { return name_; }
    const std::string& fullName() const { return fullName_; }
    // Of this type or of one derived from it.
    bool IsInstance(const Trackable& object) const { return isInstance_(object); }

    // Null when there is none of that name.
    const MethodInfo* FindMethod(std::string_view name) const;
    const PropertyInfo* FindProperty(std::string_view name) const;
    const StaticInfo* FindStatic(std::string_view name) const;

    // A member function with at most one parameter.
    template <class Member>
    TypeInfo& Method(std::string name, Member member) {
        constexpr bool kTakesArgument = requires { detail::ParameterOf(member); };
        methods_[std::move(name)] = {
            kTakesArgument, [member](Trackable& self, const Any& argument) -> Any {
                const auto call = [&]() -> decltype(auto) {
                    if constexpr (kTakesArgument) {
                        using Parameter = typename decltype(detail::ParameterOf(member))::type;
                        return (As(member, self).*member)(detail::Unwrap<Parameter>(argument));
                    } else {
                        return (As(member, self).*member)();
                    }
                };
                if constexpr (std::same_as<decltype(call()), Routine>) {
                    return detail::StartOn(self, call());
                } else {
                    return detail::Wrap(call);
                }
            }};
        return *this;
    }

    // A field, which is writable too, or a getter.
    template <class Member>
    TypeInfo& Property(std::string name, Member member) {
        PropertyInfo& property = properties_[std::move(name)] = {};
        property.get = [member](Trackable& self) {
            return detail::Wrap([&]() -> decltype(auto) { return std::invoke(member, As(member, self)); });
        };
        if constexpr (std::is_member_object_pointer_v<Member>) {
            property.set = [member](Trackable& self, const Any& value) {
                auto& field = As(member, self).*member;
                field = detail::Unwrap<decltype(field)>(value);
            };
        }
        return *this;
    }

    template <class Getter, class Setter>
    TypeInfo& Property(const std::string& name, Getter getter, Setter setter) {
        Property(name, getter);
        properties_[name].set = [setter](Trackable& self, const Any& value) {
            using Parameter = typename decltype(detail::ParameterOf(setter))::type;
            (As(setter, self).*setter)(detail::Unwrap<Parameter>(value));
        };
        return *this;
    }

    // A static function. Pick an overload, or fill in default arguments, with `+[](...) { ... }`.
    template <class Result, class... Parameters>
    TypeInfo& Static(std::string name, Result (*function)(Parameters...)) {
        statics_[std::move(name)] = {sizeof...(Parameters), [function](std::span<const Any> arguments) {
                                         return CallStatic(function, arguments,
                                                           std::index_sequence_for<Parameters...>());
                                     }};
        return *this;
    }

private:
    template <class Member>
    static auto& As(Member member, Trackable& self) {
        return dynamic_cast<std::remove_pointer_t<decltype(detail::ClassOf(member))>&>(self);
    }

    template <class Result, class... Parameters, size_t... I>
    static Any CallStatic(Result (*function)(Parameters...), [[maybe_unused]] std::span<const Any> arguments,
                          std::index_sequence<I...>) {
        return detail::Wrap(
            [&]() -> decltype(auto) { return function(detail::Unwrap<Parameters>(arguments[I])...); });
    }

    std::string fullName_;
    std::string name_;
    bool (*isInstance_)(const Trackable&);
    std::map<std::string, MethodInfo, std::less<>> methods_;
    std::map<std::string, PropertyInfo, std::less<>> properties_;
    std::map<std::string, StaticInfo, std::less<>> statics_;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo made(typeid(T),
                      [](const Trackable& object) { return dynamic_cast<const T*>(&object) != nullptr; });
        if constexpr (requires { T::Describe(made); }) T::Describe(made);
        return made;
    }();
    return info;
}

// Finds types by name. A component type joins when its first instance is made; others are added by hand.
class Registry final {
public:
    template <class... Types>
    static void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    static void Add(const TypeInfo& type);
    // By short or full name; null when unknown.
    static const TypeInfo* Find(std::string_view name);
};

}  // namespace pinloop
