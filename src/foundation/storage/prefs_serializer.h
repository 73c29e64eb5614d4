// Keeps a whole object graph as one Base64 text of the preference store.
#pragma once

#include "engine/data/prefs.h"
#include "foundation/extensions/string_ext.h"
#include "foundation/storage/object_graph.h"

namespace pinloop {

// serializable.h shows how a type takes part. An object that cannot be written, and a text that is damaged or
// holds another type, throw `SerializationError`.
class PrefsSerializer final {
public:
    // It reaches the disk with the store's next save.
    template <class T>
    static void Save(std::string_view prefKey, const T& object) {
        Prefs::SetString(prefKey, Encode(object));
    }

    // Nothing when the store has no such key.
    template <class T>
    static std::optional<T> Load(std::string_view prefKey) {
        if (!Prefs::HasKey(prefKey)) return std::nullopt;
        return Decode<T>(Prefs::GetString(prefKey));
    }

    template <class T>
    static std::string Encode(const T& object) {
        return StringExt::Base64Encode(GraphWriter::ToBytes(object, UsesSurrogates()));
    }

    template <class T>
    static T Decode(std::string_view serialized) {
        return GraphReader::FromBytes<T>(BytesOf(serialized), UsesSurrogates());
    }

    // Admits the types that have a `SerializationSurrogate`, for the rest of the run and whatever the value.
    static void SetHandleNonSerializable(bool);

private:
    static bool UsesSurrogates();
    static std::string BytesOf(std::string_view serialized);
};

}  // namespace pinloop
