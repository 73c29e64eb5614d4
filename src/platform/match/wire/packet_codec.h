// A match packet is one command byte and a message in the record format of [MS-NRBF]. Both functions are
// pure and need no running engine.
#pragma once

#include <optional>

#include "platform/match/wire/message_types.h"

namespace pinloop {

inline constexpr size_t kMaxPacketBytes = 64 << 10;
// Where the payload begins.
inline constexpr size_t kPayloadOffset = 1;

// Nothing for a message that the other side would drop; `error` then says why.
std::optional<std::string> ObjectToByteArray(uint8_t cmd, const Any& obj, const MessageTypes& types,
                                             std::string* error = nullptr);

// Decodes from `offset` to the end, in bounded time and memory whatever the bytes are. Nothing unless they
// are one message of a type that can travel; `error` then says why.
std::optional<Any> ByteArrayToObject(std::string_view bytes, size_t offset, const MessageTypes& types,
                                     std::string* error = nullptr);

}  // namespace pinloop
