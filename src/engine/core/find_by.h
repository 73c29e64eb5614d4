// Looks a record up by one of its fields.
#pragma once

#include <algorithm>

namespace pinloop {

// The first record whose `field` equals `value`, or null.
template <class Records, class Field, class Value>
auto* FindBy(Records& records, Field field, const Value& value) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace pinloop
