/*
 * Joins a command byte to a serialized message and takes the message out again. Both directions
 * run through ReadPayload, which applies the size limits before decoding, and nrbf errors become
 * an empty result with a text.
 */
#include "platform/match/wire/packet_codec.h"

namespace pinloop {
namespace {

nrbf::Value ReadPayload(std::string_view bytes, size_t offset) {
    if (bytes.size() > kMaxPacketBytes) throw nrbf::Error("the packet is too large");
    // An offset equal to the size leaves nothing to decode, and a larger one would make substr
    // throw an exception that the callers do not catch.
    if (bytes.size() <= offset) throw nrbf::Error("the packet has no payload");
    return nrbf::Read(bytes.substr(offset));
}

}  // namespace

std::optional<std::string> ObjectToByteArray(uint8_t cmd, const Any& obj, const MessageTypes& types,
                                             std::string* error) {
    try {
        std::string bytes = static_cast<char>(cmd) + nrbf::Write(types.ToValue(obj));
        // The sender is the one who can do something about a message beyond the reader's limits.
        ReadPayload(bytes, kPayloadOffset);
        return bytes;
    } catch (const nrbf::Error& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

std::optional<Any> ByteArrayToObject(std::string_view bytes, size_t offset, const MessageTypes& types,
                                     std::string* error) {
    try {
        return types.FromValue(ReadPayload(bytes, offset));
    } catch (const nrbf::Error& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

}  // namespace pinloop
