// Values in the record format of [MS-NRBF]: flags, numbers, texts, one-dimensional arrays and classes.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pinloop::nrbf {

struct Value;
struct Member;

using Null = std::monostate;
using Array = std::vector<Value>;

struct Object {
    std::string className;
    std::vector<Member> members;
};

// A tree: what the stream refers to twice is in it twice.
struct Value {
    std::variant<Null, bool, int32_t, int64_t, float, double, std::string, Array, Object> data;
};

struct Member {
    std::string name;
    Value value;
    // For the writer: the member may hold a value of any type, so each value names its own.
    bool untyped = false;
};

class Error final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kMaxDepth = 32;
// A short stream can stand for a huge tree, through shared references and runs of nulls.
inline constexpr size_t kMaxTreeBytes = 4 << 20;

// The root is an int32, a text, an array or an object; any other throws `Error`. Objects of one class name
// must have the same members.
std::string Write(const Value& root);

// Throws `Error` unless `bytes` is exactly one stream whose graph has no cycle and keeps within both limits.
Value Read(std::string_view bytes);

}  // namespace pinloop::nrbf
