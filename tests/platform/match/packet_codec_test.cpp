/*
 * Checks the packet codec against bytes written out by hand, then against damaged and hostile
 * input. Small helpers build single records, which the tests put between a fixed start and end to
 * form a packet. Encode and Decode serve packets that must succeed, while WhyDropped and
 * WhyNotSent return the reason for a refusal. Expected bytes are compared in both directions, so a
 * change that alters encoder and decoder alike still shows.
 */
#include "platform/match/wire/packet_codec.h"

#include <gmock/gmock.h>

#include "platform/match/test_messages.h"

namespace pinloop {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// The command 2, then the header record: root 1, no headers, version 1.0.
const std::string kStart = "\x02\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"s;
const std::string kEnd = "\x0B";

// Copies the number as it lies in memory. The format stores the low byte first, so these helpers
// expect a little-endian machine.
std::string Int(int32_t number) { return {reinterpret_cast<const char*>(&number), sizeof number}; }
// Writes the length as a single byte, which is right only up to 127 bytes; a longer text needs a
// second length byte, as the 300-character case shows.
std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }
std::string ArrayOf(int id, int length) { return "\x10" + Int(id) + Int(length); }
std::string RefTo(int id) { return "\x09" + Int(id); }

// Arrays 1 to `count`, each of which refers `width` times to the next; the last is empty.
std::string Chain(int count, int width) {
    // Chain(30, 4) takes only 30 arrays and 116 references, but a reader that followed each
    // reference afresh would reach the last array 4 to the power of 29 times.
    std::string records;
    for (int id = 1; id < count; ++id) {
        records += ArrayOf(id, width);
        for (int item = 0; item < width; ++item) records += RefTo(id + 1);
    }
    return records + ArrayOf(count, 0);
}

class PacketCodecTest : public testing::Test {
protected:
    PacketCodecTest() { DeclareTestMessages(types); }

    std::string Encode(const Any& message) { return ObjectToByteArray(2, message, types).value(); }

    // Throws when the packet is refused or holds another type, so it is meant for packets that
    // must decode.
    template <class T>
    T Decode(const std::string& bytes) {
        return std::any_cast<T>(ByteArrayToObject(bytes, kPayloadOffset, types).value());
    }

    // An empty result means that the packet was decoded.
    std::string WhyDropped(const std::string& bytes) {
        std::string error;
        return ByteArrayToObject(bytes, kPayloadOffset, types, &error) ? "" : error;
    }

    std::string WhyNotSent(const Any& message) {
        std::string error;
        return ObjectToByteArray(2, message, types, &error) ? "" : error;
    }

    // Holds what DeclareTestMessages adds; the tests use ReadyPacket, numbers and texts without
    // declaring them.
    MessageTypes types;
};

TEST_F(PacketCodecTest, AnInt32AndTextsAreTheFormatsBytes) {
    // A system class: id 1, its name, one member, which is a primitive (0) of type Int32 (8), and the value.
    const std::string number =
        kStart + "\x04\x01\0\0\0\x0CSystem.Int32\x01\0\0\0\x07m_value\x00\x08\x04\x03\x02\x01"s + kEnd;
    // The number is stored low byte first, so 0x01020304 ends up as 04 03 02 01.
    EXPECT_EQ(Encode(0x01020304), number);
    EXPECT_EQ(Decode<int>(number), 0x01020304);

    // The length counts bytes, not characters: é takes two in UTF-8, which makes three with the h.
    const std::string text = kStart + "\x06\x01\0\0\0\x03h\xC3\xA9"s + kEnd;
    EXPECT_EQ(Encode("hé"s), text);
    EXPECT_EQ(Decode<std::string>(text), "hé");

    // 300 is 44 + 2 × 128.
    const std::string longText = kStart + "\x06\x01\0\0\0\xAC\x02"s + std::string(300, 'x') + kEnd;
    EXPECT_EQ(Encode(std::string(300, 'x')), longText);
    EXPECT_EQ(Decode<std::string>(longText), std::string(300, 'x'));
}

TEST_F(PacketCodecTest, AReadyPacketIsAClassOfTheGamesLibrary) {
    // The library gets id 2 and the class id 1. Both members are marked 2, for a value of any
    // type, and the class closes with the id of its library.
    const std::string layout = "\x0C" + Int(2) + Text("Pinloop") + "\x05" + Int(1) +
                               Text("Zentro.MultiPlayer.MatchImplBase+ReadyPacket") + Int(2) +
                               Text("userData") + Text("message") + "\x02\x02" + Int(2);
    const std::string text = "\x06" + Int(3) + Text("hi");
    // The text is a record with an id of its own, whereas the number 9 is stored in place, behind
    // its primitive type.
    EXPECT_EQ(Encode(ReadyPacket{"hi"s, 9}), kStart + layout + text + "\x08\x08" + Int(9) + kEnd);

    // The second member only refers back to the first one's text, record 3, and still yields a
    // full value.
    const auto shared = Decode<ReadyPacket>(kStart + layout + text + RefTo(3) + kEnd);
    EXPECT_EQ(std::any_cast<std::string>(shared.message), "hi");
}

TEST_F(PacketCodecTest, DeclaredTypesComeBackEqual) {
    const auto packet = Decode<ReadyPacket>(Encode(ReadyPacket{SampleStroke(), {}}));
    EXPECT_EQ(std::any_cast<StrokeMessage>(packet.userData), SampleStroke());
    // An empty member travels as a null and comes back empty, rather than making the packet fail.
    EXPECT_FALSE(packet.message.has_value());
    EXPECT_EQ(Decode<StrokeMessage>(Encode(StrokeMessage{})), StrokeMessage{});
}

TEST_F(PacketCodecTest, HostilePacketsAreDroppedWithAReason) {
    std::string nestedInPlace;
    // Here each array holds the next one directly instead of referring to it, so the depth limit
    // is tried on both ways of nesting.
    for (int id = 1; id < 5000; ++id) nestedInPlace += ArrayOf(id, 1);
    const auto classOf = [](const std::string& name, const std::string& rest) {
        return "\x05" + Int(1) + Text(name) + rest;
    };
    // Each case is a record sequence with part of the reason expected. In the first, the length
    // bytes FF FF FF FF 07 claim 2,147,483,647 bytes; in the second, each 80 promises another
    // length byte; further down, a run of three nulls meets an array of two.
    const std::pair<std::string, const char*> cases[] = {
        {"\x06" + Int(1) + "\xFF\xFF\xFF\xFF\x07", "truncated"},
        {"\x06" + Int(1) + std::string(6, '\x80'), "no end"},
        {std::string(kMaxPacketBytes, '\x0A'), "packet is too large"},
        {ArrayOf(1, INT32_MAX) + "\x0E" + Int(INT32_MAX), "graph is too large"},
        {ArrayOf(1, -1), "negative"},
        {ArrayOf(1, 2) + "\x0D\x03", "run of nulls"},
        {Chain(30, 4), "graph is too large"},
        {Chain(3000, 1), "too deeply"},
        {nestedInPlace, "too deeply"},
        {ArrayOf(1, 1) + RefTo(2) + ArrayOf(2, 1) + RefTo(1), "cyclic"},
        {ArrayOf(1, 1) + RefTo(9), "nowhere"},
        {ArrayOf(1, 0) + ArrayOf(1, 0), "twice"},
        {"\x01" + Int(1) + Int(7), "not described"},
        {"\x15" + Int(1), "record type 21"},
        {ArrayOf(1, 0), "not declared"},
        {classOf("Run\nMe", Int(0) + Int(2)), "Run%0AMe is not declared"},
        {classOf("Hop", Int(0) + Int(2)), "not the declared ones"},
        {classOf("Hop", Int(2) + Text("dot") + Text("seconds") + "\x02\x02" + Int(2) + "\x0D\x02"),
         "not of its declared type"},
        {"\x06" + Int(1) + Text("") + kEnd, "bytes follow"},
    };
    // The end byte is added to each case, so the last one, which brings its own, has a byte left
    // over after its end.
    for (const auto& [records, reason] : cases)
        EXPECT_THAT(WhyDropped(kStart + records + kEnd), HasSubstr(reason));
}

TEST_F(PacketCodecTest, NoTruncationDecodesAndNoDamagedByteThrows) {
    const std::string whole = Encode(ReadyPacket{SampleStroke(), 5});
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_NE(WhyDropped(whole.substr(0, at)), "") << at;
        for (const char byte : "\x01\x05\x09\x10\x7F\xFF"s) {
            // Damages one byte of a fresh copy. The result is ignored, because a changed value may
            // still decode; only an exception would be wrong.
            EXPECT_NO_THROW(WhyDropped(std::string(whole).replace(at, 1, 1, byte)));
        }
    }
}

TEST_F(PacketCodecTest, WhatThePeerWouldDropIsNotEncoded) {
    Any nested = 1;
    // Runs one time more than the limit, each pass wrapping the previous value in another packet.
    for (int depth = 0; depth <= nrbf::kMaxDepth; ++depth) nested = ReadyPacket{nested, 1};
    EXPECT_THAT(WhyNotSent(nested), HasSubstr("too deeply"));
    EXPECT_THAT(WhyNotSent(ReadyPacket{1.5f, 1}), HasSubstr("float is not declared"));
    EXPECT_THAT(WhyNotSent(std::string(kMaxPacketBytes, 'x')), HasSubstr("too large"));
    EXPECT_NE(WhyNotSent({}), "");
}

}  // namespace
}  // namespace pinloop
