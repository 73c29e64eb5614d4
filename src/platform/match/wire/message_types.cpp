/*
 * Converts messages to `nrbf::Value` trees and back by a table of declared types. Sending looks a
 * type up by its C++ type, receiving by its name on the wire, and the field accessors call back
 * into the conversion for nested values.
 */
#include "platform/match/wire/message_types.h"

#include <algorithm>

#include "engine/core/text.h"

namespace pinloop {
namespace {

constexpr size_t kMaxQuotedLength = 80;

// The name comes from the peer and is bound for the log.
std::string Quoted(std::string_view className) { return UrlEscape(className.substr(0, kMaxQuotedLength)); }

}  // namespace

MessageTypes::MessageTypes() {
    // Class and field names are part of the wire format: a peer that declares others rejects the
    // packet.
    Declare<ReadyPacket>("Zentro.MultiPlayer.MatchImplBase+ReadyPacket")
        .Field("userData", &ReadyPacket::userData)
        .Field("message", &ReadyPacket::message);
}

MessageTypes::Type& MessageTypes::Add(std::string className, Any blank) {
    // Either match removes an entry, so one call can remove two, and each lookup finds at most
    // one.
    types_.remove_if(
        [&](const Type& type) { return type.className == className || type.blank.type() == blank.type(); });
    // A list keeps this reference valid while other types are added, and `Declaration` holds on to
    // it.
    return types_.emplace_back(Type{std::move(className), std::move(blank)});
}

nrbf::Value MessageTypes::ToValue(const Any& message) const {
    if (!message.has_value()) return {};
    if (const auto* number = std::any_cast<int32_t>(&message)) return {*number};
    if (const auto* text = std::any_cast<std::string>(&message)) return {*text};

    const auto type =
        std::ranges::find_if(types_, [&](const Type& each) { return each.blank.type() == message.type(); });
    if (type == types_.end()) throw nrbf::Error("the type " + TypeName(message.type()) + " is not declared");
    nrbf::Object object{type->className};
    for (const Accessor& field : type->fields) {
        object.members.push_back({field.name, field.get(*this, message), field.untyped});
    }
    return {std::move(object)};
}

Any MessageTypes::FromValue(const nrbf::Value& value) const {
    if (std::holds_alternative<nrbf::Null>(value.data)) return {};
    if (const auto* number = std::get_if<int32_t>(&value.data)) return *number;
    if (const auto* text = std::get_if<std::string>(&value.data)) return *text;
    if (const auto* object = std::get_if<nrbf::Object>(&value.data)) return FromObject(*object);
    // A bare bool, int64, float, double or array ends here; these travel only as typed fields.
    throw nrbf::Error("a value's type is not declared");
}

Any MessageTypes::FromObject(const nrbf::Object& object) const {
    const auto type = std::ranges::find(types_, object.className, &Type::className);
    if (type == types_.end()) throw nrbf::Error("the type " + Quoted(object.className) + " is not declared");
    // Order counts too: declared as dot, path, the members path, dot are refused. The loop below
    // relies on this to pair them by index.
    if (!std::ranges::equal(type->fields, object.members, {}, &Accessor::name, &nrbf::Member::name)) {
        throw nrbf::Error("the members of " + type->className + " are not the declared ones");
    }
    // The copy already holds the right C++ type, which the setters need for their cast.
    Any message = type->blank;
    for (size_t i = 0; i < object.members.size(); ++i) {
        type->fields[i].set(*this, object.members[i].value, message);
    }
    return message;
}

}  // namespace pinloop
