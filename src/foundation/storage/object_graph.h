// Turns an object, with all that it points to, into bytes and back.
//
// A number is its decimal text and a string its bytes. Everything else is a list, whose items are each
// written "<length>:<bytes>". An object lists names and values in turn, and a pointer holds an index into the
// graph's own list: the type's name, the root, then each object that is pointed to, once.
#pragma once

#include <any>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <ranges>
#include <vector>

#include "engine/core/scope_exit.h"
#include "engine/runtime/registry.h"
#include "foundation/storage/serializable.h"

namespace pinloop {

namespace detail {
// Tells whether a type is made from a given class template: `std::optional<int>` matches
// `std::optional` through the specialisation below, and anything else gets false. A
// const-qualified type doesn't match.
template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;
}  // namespace detail

// What writing and reading have in common. Each failure is a `SerializationError`.
class GraphCoder {
protected:
    template <class T>
    static constexpr bool kIsOptional = detail::kIsA<T, std::optional>;
    template <class T>
    static constexpr bool kIsPointer = detail::kIsA<T, std::shared_ptr>;
    template <class T>
    static constexpr bool kIsPair = detail::kIsA<T, std::pair>;
    // Fields of these types may be absent from the bytes: the writer leaves out an empty one, and
    // the reader takes a missing one as empty.
    template <class T>
    static constexpr bool kIsNullable = kIsOptional<T> || kIsPointer<T>;

    // These two entries come first in the graph, so the objects behind pointers start at index 2.
    static constexpr size_t kTypeIndex = 0, kRootIndex = 1;

    explicit GraphCoder(bool useSurrogates) : useSurrogates_(useSurrogates) {}

    static void Require(bool condition, const char* complaint);
    static std::string JoinList(const std::vector<std::string>& items);
    static std::vector<std::string_view> SplitList(std::string_view bytes);

    template <class Number>
    static Number ParseNumber(std::string_view text) {
        Number number{};
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        // `from_chars` stops at the first character that doesn't fit, so the end is checked too:
        // "12x" and an empty text are refused. So is a number out of range, such as 70000 for 16
        // bits.
        Require(result.ec == std::errc() && result.ptr == text.data() + text.size(),
                "A number is malformed.");
        return number;
    }

    // Both directions recurse, so the depth of the data decides how much stack they take.
    [[nodiscard]] auto Descend() {
        // The returned guard lowers the depth when it is destroyed. The caller must keep it in a
        // variable for as long as its level lasts.
        Require(depth_ < kMaxDepth, "The objects are nested too deeply.");
        ++depth_;
        return ScopeExit([this] { --depth_; });
    }

    template <class T, class Visitor>
    void VisitFields(T& object, Visitor visit) const {
        using Plain = std::remove_const_t<T>;
        // A type's own `Fields` comes first, and a surrogate is tried only if there is none and
        // the caller has allowed it. `const` is stripped for the lookup, so that the writer's
        // constant object and the reader's mutable one use the same function.
        if constexpr (requires { Plain::Fields(object, visit); }) {
            Plain::Fields(object, visit);
        } else {
            if (!useSurrogates_) throw SerializationError(TypeName(typeid(T)) + " is not serialisable.");
            SerializationSurrogate<Plain>::Fields(object, visit);
        }
    }

private:
    static constexpr int kMaxDepth = 256;

    bool useSurrogates_;
    int depth_ = 0;
};

// Writes a value depth first. A root whose only field is `name` with the value "x" becomes the
// list "4:name1:x", and the result is the item with the type's name followed by "9:4:name1:x".
// Objects behind pointers follow as items of their own.
class GraphWriter final : GraphCoder {
public:
    template <class T>
    static std::string ToBytes(const T& root, bool useSurrogates) {
        GraphWriter writer(useSurrogates);
        // The root's place is reserved before it is written, because writing it may already append
        // the objects that it points to.
        writer.graph_ = {TypeName(typeid(T)), ""};
        writer.WriteAt(kRootIndex, root);
        return JoinList(writer.graph_);
    }

private:
    explicit GraphWriter(bool useSurrogates) : GraphCoder(useSurrogates) {}

    template <class T>
    void WriteAt(size_t index, const T& value) {
        // `Write` can append to `graph_` and move its storage, so the slot is looked up only
        // afterwards.
        std::string bytes = Write(value);
        graph_[index] = std::move(bytes);
    }

    template <class T>
    std::string Write(const T& value) {
        const auto level = Descend();
        // Tested first because a string is a range too, and would otherwise be written as a list
        // of characters.
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
            return Write(static_cast<int64_t>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            // Room enough for a 64-bit integer, at most 20 characters, and for the shortest text
            // of a double, so the error code is not looked at.
            std::array<char, 64> text;
            return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
        } else {
            return JoinList(ItemsOf(value));
        }
    }

    template <class T>
    std::vector<std::string> ItemsOf(const T& value) {
        std::vector<std::string> items;
        if constexpr (kIsOptional<T>) {
            // An empty optional gives an empty list, while one that holds "" gives "0:", so the
            // two stay distinct.
            if (value) items = {Write(*value)};
        } else if constexpr (kIsPointer<T>) {
            if (value) items = {Write(IndexOf(*value))};
        } else if constexpr (kIsPair<T>) {
            items = {Write(value.first), Write(value.second)};
        } else if constexpr (std::ranges::range<T>) {
            for (const auto& element : value) items.push_back(Write(element));
        } else {
            VisitFields(value, [&]<class Field>(const char* name, const Field& field) {
                if constexpr (kIsNullable<Field>) {
                    if (!field) return;
                }
                items.insert(items.end(), {name, Write(field)});
            });
        }
        return items;
    }

    template <class T>
    size_t IndexOf(const T& object) {
        // For a polymorphic class `typeid` looks at the actual object. Only the fields of the
        // pointer's own type would be written, so a derived object would lose the rest.
        Require(typeid(object) == typeid(T), "An object is held by a pointer to its base.");
        // The index is recorded before the object is written, which ends cycles. If object 2
        // points to object 3 and that one points back, the way back finds the 2 and writes just
        // the number.
        const auto [known, isNew] = indices_.try_emplace({&object, typeid(T).name()}, graph_.size());
        if (isNew) {
            graph_.emplace_back();
            WriteAt(known->second, object);
        }
        // Still valid after the nested writes, because insertions into a `std::map` leave its
        // iterators alone.
        return known->second;
    }

    std::vector<std::string> graph_;
    // By address and type, because an object shares its address with its first field.
    std::map<std::pair<const void*, std::string_view>, size_t> indices_;
};

// Mirrors `GraphWriter` type by type. Objects behind pointers are made when the first pointer to
// them is read, not in the order of the list.
class GraphReader final : GraphCoder {
public:
    template <class T>
    static T FromBytes(std::string_view bytes, bool useSurrogates) {
        GraphReader reader(useSurrogates);
        reader.graph_ = SplitList(bytes);
        // Checked before the two fixed entries are touched, since a short list would be indexed
        // past its end.
        Require(reader.graph_.size() > kRootIndex, "There is no object.");
        Require(reader.graph_[kTypeIndex] == TypeName(typeid(T)), "The object is of another type.");
        return reader.Read<T>(reader.graph_[kRootIndex]);
    }

private:
    using Items = std::vector<std::string_view>;

    explicit GraphReader(bool useSurrogates) : GraphCoder(useSurrogates) {}

    static std::optional<std::string_view> FindField(const Items& items, std::string_view name);

    template <class T>
    T Read(std::string_view bytes) {
        // Each type read this way needs a default constructor.
        T value{};
        ReadInto(value, bytes);
        return value;
    }

    template <class T>
    void ReadInto(T& value, std::string_view bytes) {
        const auto level = Descend();
        if constexpr (std::is_same_v<T, std::string>) {
            value = bytes;
        } else if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
            // Undoes the writer's detour through `int64_t`. Any number but 0 reads as true.
            value = static_cast<T>(ParseNumber<int64_t>(bytes));
        } else if constexpr (std::is_arithmetic_v<T>) {
            value = ParseNumber<T>(bytes);
        } else {
            Assemble(value, SplitList(bytes));
        }
    }

    template <class T>
    void Assemble(T& value, const Items& items) {
        if constexpr (kIsOptional<T>) {
            value = items.empty() ? T() : T(Read<typename T::value_type>(items[0]));
        } else if constexpr (kIsPointer<T>) {
            using Object = std::remove_const_t<typename T::element_type>;
            // The object is made without `const`, so pointers to a constant and to a mutable
            // object can share one entry.
            value = items.empty() ? nullptr : ObjectAt<Object>(ParseNumber<size_t>(items[0]));
        } else if constexpr (std::ranges::range<T>) {
            // A field may come with contents from its object's default constructor, which would
            // otherwise mix with those read. Inserting at the end suits sequences, and sets and
            // maps take the position as a hint.
            value.clear();
            for (const std::string_view item : items) value.insert(value.end(), ReadElement<T>(item));
        } else if constexpr (kIsPair<T>) {
            Require(items.size() == 2, "A pair is malformed.");
            ReadInto(value.first, items[0]);
            ReadInto(value.second, items[1]);
        } else {
            VisitFields(value, [&]<class Field>(const char* name, Field& field) {
                const std::optional<std::string_view> bytes = FindField(items, name);
                // Names in the bytes that the type doesn't have are ignored. A missing nullable
                // field is read from empty text, which splits into no items and so gives the empty
                // state.
                Require(bytes || kIsNullable<Field>, "A field is missing.");
                ReadInto(field, bytes.value_or(""));
            });
        }
    }

    // The key of a map's own pairs is constant.
    template <class Container>
    auto ReadElement(std::string_view bytes) {
        if constexpr (requires { typename Container::mapped_type; }) {
            return Read<std::pair<typename Container::key_type, typename Container::mapped_type>>(bytes);
        } else {
            return Read<typename Container::value_type>(bytes);
        }
    }

    template <class T>
    std::shared_ptr<T> ObjectAt(size_t index) {
        // Type name and root can't be the target of a pointer, so the lowest valid index is 2.
        Require(index > kRootIndex && index < graph_.size(), "A pointer leads nowhere.");
        const auto [known, isNew] = objects_.try_emplace(index);
        // It is known before it is read, because its own fields may lead back to it.
        if (isNew)
            ReadInto(*known->second.template emplace<std::shared_ptr<T>>(std::make_shared<T>()),
                     graph_[index]);
        // Given a pointer, `any_cast` answers null for another type instead of throwing, which
        // lets the next line report an index that is used for two types.
        const auto* object = std::any_cast<std::shared_ptr<T>>(&known->second);
        Require(object != nullptr, "A pointer leads to an object of another type.");
        // In a cycle this object may still be only partly read, so whoever receives the pointer
        // during reading should store it and not look inside.
        return *object;
    }

    Items graph_;
    // The objects made so far by index. Pointers with the same index get the same object, which
    // restores the sharing that was written.
    std::map<size_t, std::any> objects_;
};

}  // namespace pinloop
