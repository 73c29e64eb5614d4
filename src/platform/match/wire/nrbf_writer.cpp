/*
 * Turns a tree of values into a record stream that the reader can take back. A queue starts with
 * the root, and each array or object met on the way is written as a reference under a new id and
 * put at the end of the queue. Primitives and texts are written on the spot. The first object of a
 * class carries its full layout, and later ones name that object's id instead. The queue and the
 * class names point into the caller's tree, which must not change until the stream is done.
 */
#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "platform/match/wire/nrbf.h"
#include "platform/match/wire/nrbf_records.h"

namespace pinloop::nrbf {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kNoHeader = -1;
constexpr std::string_view kLibraryName = "Pinloop";

// Nothing for null, texts, arrays and objects, which cannot be written bare.
std::optional<PrimitiveType> PrimitiveTypeOf(const Value& value) {
    if (std::holds_alternative<bool>(value.data)) return PrimitiveType::Boolean;
    if (std::holds_alternative<int32_t>(value.data)) return PrimitiveType::Int32;
    if (std::holds_alternative<int64_t>(value.data)) return PrimitiveType::Int64;
    if (std::holds_alternative<float>(value.data)) return PrimitiveType::Single;
    if (std::holds_alternative<double>(value.data)) return PrimitiveType::Double;
    return std::nullopt;
}

// Gives a type only if every item has it, so an int32 beside an int64 yields nothing. An empty
// array has no first item to ask and yields nothing too, and is then written as an array of
// objects.
std::optional<PrimitiveType> SharedPrimitiveTypeOf(const Array& items) {
    const auto type = items.empty() ? std::nullopt : PrimitiveTypeOf(items.front());
    const auto isOfType = [type](const Value& item) { return PrimitiveTypeOf(item) == type; };
    return std::all_of(items.begin(), items.end(), isOfType) ? type : std::nullopt;
}

// The untyped flag wins over the value: such an int32 is declared as Object and then carries its
// own type. Null is declared as Object as well.
BinaryType BinaryTypeOf(const Member& member) {
    if (member.untyped) return BinaryType::Object;
    if (PrimitiveTypeOf(member.value)) return BinaryType::Primitive;
    return std::holds_alternative<std::string>(member.value.data) ? BinaryType::String : BinaryType::Object;
}

// An array or an object inside another is written as a reference, and its own record follows later.
class Writer final {
public:
    // Callable only on a temporary, since it moves the bytes out and leaves the writer used up.
    std::string WriteStream(const Value& root) && {
        Put(RecordType::SerializedStreamHeader, kRootId, kNoHeader, kMajorVersion, kMinorVersion);
        // WriteRecord may append to the queue while the front is in use. That is allowed, as
        // adding at the end of a deque leaves references to its elements valid.
        for (waiting_.emplace_back(kRootId, &root); !waiting_.empty(); waiting_.pop_front()) {
            WriteRecord(waiting_.front().first, *waiting_.front().second);
        }
        Put(RecordType::MessageEnd);
        return std::move(bytes_);
    }

private:
    // Writes the arguments from left to right, each in the size of its type. A size_t would take
    // eight bytes on a 64-bit build, which is why counts are cast to int32_t first.
    template <class... Numbers>
    void Put(Numbers... numbers) {
        (bytes_.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    }

    // Mirrors the reader's TakeText. For 300 the loop writes the low bits with the flag, 0xAC, and
    // the shift leaves 2, which ends the length as 0x02.
    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= kLengthGoesOn; length >>= kLengthGroupBits) {
            Put(static_cast<uint8_t>(length | kLengthGoesOn));
        }
        Put(static_cast<uint8_t>(length));
        bytes_ += text;
    }

    void PutPrimitive(const Value& value) {
        std::visit(
            [this]<class T>([[maybe_unused]] const T& number) {
                if constexpr (std::is_arithmetic_v<T>) Put(number);
            },
            value.data);
    }

    void WriteRecord(int32_t id, const Value& value) {
        if (const auto* text = std::get_if<std::string>(&value.data)) {
            Put(RecordType::BinaryObjectString, id);
            PutText(*text);
        } else if (const auto* items = std::get_if<Array>(&value.data)) {
            WriteArray(id, *items);
        } else if (const auto* object = std::get_if<Object>(&value.data)) {
            // Nested int32 values are written by WriteSlot and never get here, so the next branch
            // serves the root alone.
            WriteObject(id, *object);
        } else if (std::holds_alternative<int32_t>(value.data)) {
            Put(RecordType::SystemClassWithMembersAndTypes);
            WriteLayout(id, {std::string(kBoxedInt32), {{std::string(kBoxedValue), value}}});
            PutPrimitive(value);
        } else {
            throw Error("a value of this type cannot be the root");
        }
    }

    void WriteArray(int32_t id, const Array& items) {
        const auto length = static_cast<int32_t>(items.size());
        if (const auto type = SharedPrimitiveTypeOf(items)) {
            Put(RecordType::ArraySinglePrimitive, id, length, *type);
            for (const Value& item : items) PutPrimitive(item);
        } else {
            Put(RecordType::ArraySingleObject, id, length);
            for (const Value& item : items) WriteSlot(item);
        }
    }

    void WriteObject(int32_t id, const Object& object) {
        // Later objects of the class send no layout, so they need the same members in the same
        // order, with the same primitive types, as the first.
        if (const auto [first, isNew] = layoutIds_.try_emplace(object.className, id); isNew) {
            // Asked for before the class record begins, because the first call writes a record of
            // its own, which would otherwise land in the middle of this one.
            const int32_t library = LibraryId();
            Put(RecordType::ClassWithMembersAndTypes);
            WriteLayout(id, object);
            Put(library);
        } else {
            Put(RecordType::ClassWithId, id, first->second);
        }
        for (const Member& member : object.members) {
            // This must be the same test that WriteLayout uses, since the reader decides from the
            // layout whether a bare value or a record comes next.
            if (BinaryTypeOf(member) == BinaryType::Primitive) {
                PutPrimitive(member.value);
            } else {
                WriteSlot(member.value);
            }
        }
    }

    void WriteLayout(int32_t id, const Object& object) {
        Put(id);
        PutText(object.className);
        Put(static_cast<int32_t>(object.members.size()));
        for (const Member& member : object.members) PutText(member.name);
        for (const Member& member : object.members) Put(BinaryTypeOf(member));
        for (const Member& member : object.members) {
            if (BinaryTypeOf(member) == BinaryType::Primitive) Put(*PrimitiveTypeOf(member.value));
        }
    }

    void WriteSlot(const Value& value) {
        if (const auto type = PrimitiveTypeOf(value)) {
            Put(RecordType::MemberPrimitiveTyped, *type);
            PutPrimitive(value);
        } else if (std::holds_alternative<Null>(value.data)) {
            Put(RecordType::ObjectNull);
        } else if (std::holds_alternative<std::string>(value.data)) {
            WriteRecord(++lastId_, value);
        } else {
            Put(RecordType::MemberReference, ++lastId_);
            // Queued and not written at once, so deep nesting costs queue entries and no call
            // stack.
            waiting_.emplace_back(lastId_, &value);
        }
    }

    // The library's record has to come before the first class that names it.
    int32_t LibraryId() {
        if (!libraryId_) {
            libraryId_ = ++lastId_;
            Put(RecordType::BinaryLibrary, *libraryId_);
            PutText(kLibraryName);
        }
        return *libraryId_;
    }

    std::string bytes_;
    std::deque<std::pair<int32_t, const Value*>> waiting_;
    std::map<std::string_view, int32_t> layoutIds_;
    std::optional<int32_t> libraryId_;
    // Objects, texts and the library draw on this one counter, so their ids never clash. With an
    // object as root, the library gets 2.
    int32_t lastId_ = kRootId;
};

}  // namespace

std::string Write(const Value& root) { return Writer().WriteStream(root); }

}  // namespace pinloop::nrbf
