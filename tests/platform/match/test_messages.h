// The message types of the match tests.
#pragma once

#include "platform/match/wire/message_types.h"

namespace pinloop {

struct Hop {
    int dot = 0;
    float seconds = 0;

    bool operator==(const Hop&) const = default;
};

struct StrokeMessage {
    std::string name;
    bool cleared = false;
    int64_t score = 0;
    double share = 0;
    Hop last;
    std::vector<Hop> hops;
    std::vector<int> dots;

    bool operator==(const StrokeMessage&) const = default;
};

// Each field differs from its default, so a field lost on the way shows up. The score, 2 to the
// power of 40, does not fit in 32 bits, and the fractions are exact in binary, so comparing them
// with == holds.
inline StrokeMessage SampleStroke() {
    return {"별자리", true, int64_t{1} << 40, 0.25, {7, 1}, {{1, 0.5f}, {2, 3}}, {4, -5}};
}

// The codec test spells out Hop's name and its fields by hand, so a change here has to be repeated
// there.
inline void DeclareTestMessages(MessageTypes& types) {
    types.Declare<Hop>("Hop").Field("dot", &Hop::dot).Field("seconds", &Hop::seconds);
    types.Declare<StrokeMessage>("Stroke")
        .Field("name", &StrokeMessage::name)
        .Field("cleared", &StrokeMessage::cleared)
        .Field("score", &StrokeMessage::score)
        .Field("share", &StrokeMessage::share)
        .Field("last", &StrokeMessage::last)
        .Field("hops", &StrokeMessage::hops)
        .Field("dots", &StrokeMessage::dots);
}

}  // namespace pinloop
