/*
 * Holds the run-wide switch that admits surrogate types, and turns stored text back into the bytes
 * that `Decode` reads.
 */
#include "foundation/storage/prefs_serializer.h"

#include "engine/runtime/state.h"

namespace pinloop {
namespace {

struct Surrogates {
    bool installed = false;
};

}  // namespace

void PrefsSerializer::SetHandleNonSerializable(bool) { State<Surrogates>().installed = true; }

bool PrefsSerializer::UsesSurrogates() { return State<Surrogates>().installed; }

std::string PrefsSerializer::BytesOf(std::string_view serialized) {
    std::optional<std::string> bytes = StringExt::Base64Decode(serialized);
    // Damaged text becomes an exception here, before any of it reaches `GraphReader`.
    if (!bytes) throw SerializationError("The text is not Base64.");
    return std::move(*bytes);
}

}  // namespace pinloop
