// The table in which an engine finds its states by number. It grows as new types come, and no entry ever
// moves, so that a look-up on any thread needs no lock.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <limits>
#include <memory>

namespace pinloop {

class StateSlots final {
public:
    // Null while the slot is empty.
    void* Find(size_t slot) const {
        if (slot < kFirstSlots) return first_[slot].load(std::memory_order_acquire);
        return FindLater(slot);
    }

    // Callers take turns; `Find` may run meanwhile. Null empties the slot.
    void Set(size_t slot, void* state);

private:
    using Entry = std::atomic<void*>;

    // Enough for every type that the game has, so that it never looks further. Each later segment holds as
    // many slots as all before it, so that together they number every slot there can be.
    static constexpr size_t kFirstSlotBits = 9;
    static constexpr size_t kFirstSlots = size_t{1} << kFirstSlotBits;
    static constexpr size_t kLaterSegments = std::numeric_limits<size_t>::digits - kFirstSlotBits;

    struct Place {
        size_t segment;
        size_t offset;
    };

    static Place PlaceOf(size_t laterSlot);
    void* FindLater(size_t slot) const;
    Entry& Later(size_t slot);

    std::array<Entry, kFirstSlots> first_{};
    std::array<std::atomic<Entry*>, kLaterSegments> later_{};
    // What `later_` points to; only `Set` touches it.
    std::array<std::unique_ptr<Entry[]>, kLaterSegments> owned_;
};

}  // namespace pinloop
