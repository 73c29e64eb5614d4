// The packets that the other player of a match sends.
#include "fuzz/fuzz_target.h"
#include "platform/match/test_messages.h"
#include "platform/match/wire/packet_codec.h"

namespace pinloop {
namespace {

// Holds the packet codec to two promises: input that it refuses comes with a reason, and input
// that it accepts can be written and read again without change.
class MatchPacket final : public FuzzTarget {
public:
    MatchPacket() { DeclareTestMessages(types_); }

private:
    Inputs Seeds() override {
        const std::vector<Any> messages{7, std::string("hello"), SampleStroke(), ReadyPacket{},
                                        ReadyPacket{Hop{1, 2}, ReadyPacket{3, std::string("again")}}};
        Inputs packets;
        // A sample that the codec refuses would throw at value(), so each of these has to be one
        // that can be written.
        for (const Any& message : messages) packets.push_back(Write(message).value());
        return packets;
    }

    void Run(std::string_view bytes) override {
        std::string error;
        const std::optional<Any> message = ByteArrayToObject(bytes, kPayloadOffset, types_, &error);
        if (!message) return Require(!error.empty(), "a refusal has a reason");

        // Shared references can make a message that is too large to be sent on.
        const std::optional<std::string> written = Write(*message);
        if (!written) return;
        // The two writings are compared with each other and not with the fuzzer's bytes, since
        // different bytes may well read as the same message.
        const std::optional<Any> again = ByteArrayToObject(*written, kPayloadOffset, types_);
        Require(again && Write(*again) == written, "a message reads back as it was written");
    }

    std::optional<std::string> Write(const Any& message) const {
        return ObjectToByteArray(0, message, types_);
    }

    // The constructor fills it before Seeds or Run can need it, for reading as well as for
    // writing.
    MessageTypes types_;
};

}  // namespace

std::unique_ptr<FuzzTarget> MatchPacketTarget() { return std::make_unique<MatchPacket>(); }

}  // namespace pinloop
