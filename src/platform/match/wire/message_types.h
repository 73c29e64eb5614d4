// The types that can travel in a match packet: int32, `std::string`, `ReadyPacket` and those declared here.
//
//     types.Declare<Move>("Move").Field("dot", &Move::dot).Field("path", &Move::path);
//
// A field is a bool, an int32, an int64, a float, a double, a `std::string`, a declared type, an `Any` that
// is empty or holds a type that can travel, or a `std::vector` of one of these.
#pragma once

#include <list>

#include "engine/runtime/registry.h"
#include "platform/match/wire/nrbf.h"

namespace pinloop {

// The payload of `PACKET::READY`.
struct ReadyPacket {
    Any userData;
    Any message;
};

class MessageTypes final {
    struct Type;

public:
    template <class Message>
    class Declaration final {
    public:
        explicit Declaration(Type& type) : type_(type) {}

        template <class T>
        Declaration& Field(std::string name, T Message::*field) {
            type_.fields.push_back(
                {std::move(name), std::same_as<T, Any>,
                 [field](const MessageTypes& types, const Any& message) {
                     return types.FieldToValue(std::any_cast<const Message&>(message).*field);
                 },
                 [field](const MessageTypes& types, const nrbf::Value& value, Any& message) {
                     std::any_cast<Message&>(message).*field = types.FieldFromValue<T>(value);
                 }});
            return *this;
        }

    private:
        Type& type_;
    };

    MessageTypes();

    // `className` is the type's name on the wire. Replaces an earlier declaration of that type or name.
    template <class Message>
    Declaration<Message> Declare(std::string className) {
        return Declaration<Message>(Add(std::move(className), Message{}));
    }

    // Both throw `nrbf::Error` for what cannot travel. An empty `Any` is null.
    nrbf::Value ToValue(const Any& message) const;
    Any FromValue(const nrbf::Value& value) const;

private:
    struct Accessor {
        std::string name;
        bool untyped = false;
        std::function<nrbf::Value(const MessageTypes&, const Any& message)> get;
        std::function<void(const MessageTypes&, const nrbf::Value&, Any& message)> set;
    };

    struct Type {
        std::string className;
        Any blank;
        std::vector<Accessor> fields;
    };

    template <class T>
    static constexpr bool kIsPlain = std::is_arithmetic_v<T> || std::same_as<T, std::string>;
    template <class T>
    static constexpr bool kIsList = requires {
        requires std::same_as<T, std::vector<typename T::value_type>>;
    };

    Type& Add(std::string className, Any blank);
    Any FromObject(const nrbf::Object& object) const;

    template <class T>
    nrbf::Value FieldToValue(const T& field) const {
        if constexpr (kIsPlain<T>) {
            return {field};
        } else if constexpr (kIsList<T>) {
            nrbf::Array items;
            for (const typename T::value_type& item : field) items.push_back(FieldToValue(item));
            return {std::move(items)};
        } else {
            return ToValue(field);
        }
    }

    template <class T>
    T FieldFromValue(const nrbf::Value& value) const {
        if constexpr (kIsPlain<T>) {
            return Expect(std::get_if<T>(&value.data));
        } else if constexpr (kIsList<T>) {
            T items;
            for (const nrbf::Value& item : Expect(std::get_if<nrbf::Array>(&value.data))) {
                items.push_back(FieldFromValue<typename T::value_type>(item));
            }
            return items;
        } else if constexpr (std::same_as<T, Any>) {
            return FromValue(value);
        } else {
            const Any message = FromValue(value);
            return Expect(std::any_cast<T>(&message));
        }
    }

    template <class T>
    static const T& Expect(const T* value) {
        if (!value) throw nrbf::Error("a member is not of its declared type");
        return *value;
    }

    std::list<Type> types_;
};

}  // namespace pinloop
