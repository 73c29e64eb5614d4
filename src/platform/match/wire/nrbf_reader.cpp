/*
 * Decodes a record stream into a tree of values in two passes. The first walks the bytes once from
 * front to back and files each record under its object id, with texts and names still views into
 * the input. The second starts at the root's id and follows references to build the tree, copying
 * the texts as it goes. Malformed input ends in an Error, so a caller gets a whole tree or none. A
 * depth limit bounds the recursion of both passes, and each pass has its own memory budget.
 */
#include <fmt/format.h>

#include <cstring>
#include <map>
#include <optional>

#include "platform/match/wire/nrbf.h"
#include "platform/match/wire/nrbf_records.h"

namespace pinloop::nrbf {
namespace {

// Five groups of seven bits cover any 32-bit length, and the largest shift, 28, fits easily in the
// 64-bit sum.
constexpr int kMaxLengthGroups = 5;

// Holds the unread rest of the input, and each read drops what it took from the front. It does not
// own the bytes, so the views it hands out live only as long as the caller's buffer.
class Cursor final {
public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }

    // Copies with memcpy because a number can start at an unaligned address. It also reads the
    // one-byte enums, which may then hold a value with no enumerator, so the code that switches on
    // them has to end in a throw for the rest.
    template <class Number>
    Number Take() {
        Number number;
        std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
        return number;
    }

    // The sign is checked before the cast, since -1 would turn into a huge size_t. There is no
    // upper limit here: callers charge the count to a budget, compare it with the slots left, or
    // use up input for each element.
    size_t TakeCount() {
        const auto count = Take<int32_t>();
        if (count < 0) throw Error("a count is negative");
        return static_cast<size_t>(count);
    }

    std::string_view TakeText() {
        uint64_t length = 0;
        for (int group = 0; group < kMaxLengthGroups; ++group) {
            const auto byte = Take<uint8_t>();
            // The bytes 0xAC 0x02 give 44 from the first group and 2 << 7 = 256 from the second,
            // so the length is 300.
            length |= static_cast<uint64_t>(byte & ~kLengthGoesOn) << (group * kLengthGroupBits);
            if (!(byte & kLengthGoesOn)) return TakeBytes(length);
        }
        throw Error("the length of a text has no end");
    }

    Value TakePrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: return {Take<uint8_t>() != 0};
            case PrimitiveType::Int32: return {Take<int32_t>()};
            case PrimitiveType::Int64: return {Take<int64_t>()};
            case PrimitiveType::Single: return {Take<float>()};
            case PrimitiveType::Double: return {Take<double>()};
        }
        throw Error(fmt::format("primitive type {} is not supported", static_cast<int>(type)));
    }

private:
    // The check has to come before substr, which would quietly shorten the view and let Take copy
    // past its end.
    std::string_view TakeBytes(uint64_t count) {
        if (count > rest_.size()) throw Error("the stream is truncated");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::string_view rest_;
};

// An allowance that only shrinks. Comparing before subtracting keeps the unsigned remainder from
// wrapping round.
class Budget final {
public:
    void Spend(size_t bytes) {
        if (bytes > left_) throw Error("the graph is too large");
        left_ -= bytes;
    }

private:
    size_t left_ = kMaxTreeBytes;
};

// The root counts as depth 1 in both passes, and a depth of exactly kMaxDepth still passes.
void CheckDepth(int depth) {
    if (depth > kMaxDepth) throw Error("the graph is nested too deeply");
}

// What a class record says about its members, which later records of that class share.
struct Layout {
    struct Field {
        std::string_view name;
        // Set when the value comes bare, without a record around it.
        std::optional<PrimitiveType> primitive;
    };

    std::string_view className;
    // In stream order: slot i of a record with this layout belongs to field i.
    std::vector<Field> fields;
};

// The id may belong to a record that has not been read yet, so it is looked up only in Expand.
struct Reference {
    int32_t id;
};

// A member or an item. The value is null or a primitive.
using Slot = std::variant<Value, Reference>;

// An object when it has a layout, a text when it has one, and else an array.
struct Record {
    // Points into the reader's map of layouts, whose entries stay put while others are added.
    const Layout* layout = nullptr;
    std::optional<std::string_view> text;
    std::vector<Slot> slots;
    // True while the record lies on the path from the root to the value being built. Meeting it
    // again in that state means a cycle.
    bool expanding = false;
};

// References may point forwards, so all records are read before the tree is built from them.
class Reader final {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    Value ReadStream() {
        const int32_t rootId = ReadHeader();
        // References returned for top-level records are dropped, since the tree is reached from
        // the root's id alone. A stream without MessageEnd fails when the cursor runs out of
        // bytes.
        for (RecordType type; (type = NextRecordType()) != RecordType::MessageEnd;) ReadRecord(type, 1);
        if (!in_.atEnd()) throw Error("bytes follow the end of the stream");
        return Expand(Reference{rootId}, 1);
    }

private:
    int32_t ReadHeader() {
        if (in_.Take<RecordType>() != RecordType::SerializedStreamHeader) throw Error("there is no header");
        const auto rootId = in_.Take<int32_t>();
        [[maybe_unused]] const auto headerId = in_.Take<int32_t>();
        // The order of the operands matters: each Take moves the cursor, and the major version
        // comes first.
        if (in_.Take<int32_t>() != kMajorVersion || in_.Take<int32_t>() != kMinorVersion) {
            throw Error("the format's version is unknown");
        }
        return rootId;
    }

    // Classes are known by name alone, so libraries are passed over.
    RecordType NextRecordType() {
        RecordType type;
        while ((type = in_.Take<RecordType>()) == RecordType::BinaryLibrary) {
            in_.Take<int32_t>();
            in_.TakeText();
        }
        return type;
    }

    // Reads one record, whose type byte is already taken, with all records nested in it. The
    // parent gets back only a reference, so nested and later records are treated alike.
    Reference ReadRecord(RecordType type, int depth) {
        CheckDepth(depth);
        const auto id = in_.Take<int32_t>();
        // The entry is made before the body is read, so a nested record that reuses the id is
        // caught as well. Nested records add to the same map, but a std::map keeps `record` valid
        // meanwhile.
        const auto [entry, isNew] = records_.try_emplace(id);
        if (!isNew) throw Error("an object id is used twice");
        Record& record = entry->second;

        switch (type) {
            case RecordType::BinaryObjectString: record.text = in_.TakeText(); break;
            case RecordType::ArraySinglePrimitive: ReadPrimitiveItems(record); break;
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: ReadSlots(record, in_.TakeCount(), depth); break;
            case RecordType::ClassWithId:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes:
                // The layout has to be set before the slots are read, because it tells ReadSlots
                // which members come bare.
                record.layout = type == RecordType::ClassWithId ? &EarlierLayout() : &ReadLayout(type, id);
                ReadSlots(record, record.layout->fields.size(), depth);
                break;
            default: throw Error(fmt::format("record type {} is not expected", static_cast<int>(type)));
        }
        return {id};
    }

    // Unlike references, this id must point backwards, as the members cannot be read without their
    // layout. A layout is filed before its own members, so a nested object of the same class can
    // already use it.
    const Layout& EarlierLayout() {
        const auto found = layouts_.find(in_.Take<int32_t>());
        if (found == layouts_.end()) throw Error("an object names a class that was not described");
        return found->second;
    }

    const Layout& ReadLayout(RecordType type, int32_t id) {
        Layout& layout = layouts_[id];
        layout.className = in_.TakeText();
        // Nothing is reserved for the count: each name uses up at least one byte, so an inflated
        // count ends as a truncated stream and not as a large allocation.
        for (size_t left = in_.TakeCount(); left > 0; --left) layout.fields.push_back({in_.TakeText()});
        std::vector<BinaryType> types(layout.fields.size());
        for (BinaryType& each : types) each = in_.Take<BinaryType>();
        // All the type bytes come before the first details, hence two loops over the members.
        for (size_t i = 0; i < types.size(); ++i) layout.fields[i].primitive = ReadTypeDetails(types[i]);
        // Only this kind of class record ends with a library id, which has to be skipped to reach
        // the first member.
        if (type == RecordType::ClassWithMembersAndTypes) in_.Take<int32_t>();
        return layout;
    }

    // Only a primitive's details matter: any other value says what it is in its own record.
    std::optional<PrimitiveType> ReadTypeDetails(BinaryType type) {
        // Details that are not wanted are still taken, or the cursor would stand in the wrong
        // place for the next member.
        switch (type) {
            case BinaryType::Primitive: return in_.Take<PrimitiveType>();
            case BinaryType::PrimitiveArray: in_.Take<PrimitiveType>(); return std::nullopt;
            case BinaryType::SystemClass: in_.TakeText(); return std::nullopt;
            case BinaryType::Class:
                in_.TakeText();
                in_.Take<int32_t>();
                return std::nullopt;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: return std::nullopt;
        }
        throw Error("a member's type is unknown");
    }

    // The budget is charged before the vector allocates, so a short stream that claims a vast
    // count fails without taking the memory.
    void Reserve(Record& record, size_t slotCount) {
        recordBudget_.Spend(slotCount * sizeof(Slot));
        record.slots.reserve(slotCount);
    }

    void ReadPrimitiveItems(Record& record) {
        const size_t count = in_.TakeCount();
        const auto type = in_.Take<PrimitiveType>();
        Reserve(record, count);
        while (record.slots.size() < count) record.slots.emplace_back(in_.TakePrimitive(type));
    }

    // Fills exactly `count` slots. The number of slots already there picks the next field, while
    // an array has no layout and so expects a record for each item.
    void ReadSlots(Record& record, size_t count, int depth) {
        Reserve(record, count);
        std::vector<Slot>& slots = record.slots;
        while (slots.size() < count) {
            const auto bare = record.layout ? record.layout->fields[slots.size()].primitive : std::nullopt;
            if (bare) {
                slots.emplace_back(in_.TakePrimitive(*bare));
                continue;
            }
            const RecordType type = NextRecordType();
            if (const auto nulls = ReadNulls(type)) {
                // With 5 slots wanted and 2 filled, a run of 3 fits and a run of 4 throws. The
                // check precedes the resize because the run's length comes straight from the
                // stream.
                if (*nulls > count - slots.size()) throw Error("a run of nulls is too long");
                slots.resize(slots.size() + *nulls);
            } else {
                slots.push_back(ReadSlot(type, depth));
            }
        }
    }

    // Nothing means that the record is no null and that no byte was taken. A run of zero is a
    // different answer: it adds no slots and the loop goes on.
    std::optional<size_t> ReadNulls(RecordType type) {
        if (type == RecordType::ObjectNull) return 1;
        if (type == RecordType::ObjectNullMultiple256) return in_.Take<uint8_t>();
        if (type == RecordType::ObjectNullMultiple) return in_.TakeCount();
        return std::nullopt;
    }

    Slot ReadSlot(RecordType type, int depth) {
        if (type == RecordType::MemberPrimitiveTyped) return in_.TakePrimitive(in_.Take<PrimitiveType>());
        if (type == RecordType::MemberReference) return Reference{in_.Take<int32_t>()};
        return ReadRecord(type, depth + 1);
    }

    // A record that is referenced twice is built twice, since the result is a tree. Ten arrays in
    // a chain, each naming the next one twice, would end in 1,024 leaves, so every value is
    // charged here before it is made.
    Value Expand(const Slot& slot, int depth) {
        treeBudget_.Spend(sizeof(Value));
        if (const auto* value = std::get_if<Value>(&slot)) return *value;

        CheckDepth(depth);
        const auto found = records_.find(std::get<Reference>(slot).id);
        if (found == records_.end()) throw Error("a reference leads nowhere");
        Record& record = found->second;
        if (record.text) return {Copy(*record.text)};
        if (record.expanding) throw Error("the graph is cyclic");

        record.expanding = true;
        Array values;
        for (const Slot& each : record.slots) values.push_back(Expand(each, depth + 1));
        // Cleared again so that a sibling may refer to the same record without being taken for a
        // cycle.
        record.expanding = false;
        return record.layout ? MakeObject(*record.layout, std::move(values)) : Value{std::move(values)};
    }

    Value MakeObject(const Layout& layout, Array values) {
        // Undoes the boxing that the writer applies to an int32 root. The member's name is not
        // checked, and a class of that name with another shape stays an object.
        const bool isBoxedInt32 = layout.className == kBoxedInt32 && values.size() == 1 &&
                                  std::holds_alternative<int32_t>(values.front().data);
        if (isBoxedInt32) return std::move(values.front());

        Object object{Copy(layout.className)};
        for (size_t i = 0; i < values.size(); ++i) {
            object.members.push_back({Copy(layout.fields[i].name), std::move(values[i])});
        }
        return {std::move(object)};
    }

    // Names are charged for each object that carries them, although its class was described only
    // once.
    std::string Copy(std::string_view text) {
        treeBudget_.Spend(text.size());
        return std::string(text);
    }

    Cursor in_;
    std::map<int32_t, Layout> layouts_;
    std::map<int32_t, Record> records_;
    Budget recordBudget_;
    Budget treeBudget_;
};

}  // namespace

Value Read(std::string_view bytes) { return Reader(bytes).ReadStream(); }

}  // namespace pinloop::nrbf
