// The slots of the daily reward's wheel, and the odds of landing on them.
#pragma once

#include <array>
#include <cstddef>

namespace pinloop {

struct RewardWheel {
    struct Slot {
        int coins;
        // Degrees clockwise from the pointer, and so the turn that brings the slot under it.
        float angle;
    };

    static constexpr std::array<Slot, 7> kSlots{
        {{30, 0}, {3, 51}, {1, 102}, {10, 154}, {1, 205}, {100, 257}, {1, 308}}};
    static constexpr float kMaxRoll = 100;

    // Both rolls are uniform from 0 to `kMaxRoll`; the second chooses among the slots of a single coin.
    static size_t SlotFor(float roll, float secondRoll);
};

}  // namespace pinloop
