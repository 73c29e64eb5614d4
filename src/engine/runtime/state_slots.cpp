/*
 * Stores and finds the slots beyond the inline first block, in segments that are made on first use
 * and stay put as long as the table does.
 */
#include "engine/runtime/state_slots.h"

#include <bit>

namespace pinloop {

// Segment k holds the slots from kFirstSlots << k up to twice that.
StateSlots::Place StateSlots::PlaceOf(size_t laterSlot) {
    // Slot 1500 has a bit width of 11, which gives segment 11 - 1 - 9 = 1 and offset 1500 - 1024 =
    // 476.
    const size_t segment = static_cast<size_t>(std::bit_width(laterSlot)) - 1 - kFirstSlotBits;
    return {segment, laterSlot - (kFirstSlots << segment)};
}

void* StateSlots::FindLater(size_t slot) const {
    const Place place = PlaceOf(slot);
    const Entry* segment = later_[place.segment].load(std::memory_order_acquire);
    return segment ? segment[place.offset].load(std::memory_order_acquire) : nullptr;
}

StateSlots::Entry& StateSlots::Later(size_t slot) {
    const Place place = PlaceOf(slot);
    std::unique_ptr<Entry[]>& segment = owned_[place.segment];
    if (!segment) {
        segment = std::make_unique<Entry[]>(kFirstSlots << place.segment);
        // Published after its entries are set to null, so that a look-up meanwhile finds either no
        // segment or a finished one.
        later_[place.segment].store(segment.get(), std::memory_order_release);
    }
    return segment[place.offset];
}

void StateSlots::Set(size_t slot, void* state) {
    Entry& entry = slot < kFirstSlots ? first_[slot] : Later(slot);
    entry.store(state, std::memory_order_release);
}

}  // namespace pinloop
