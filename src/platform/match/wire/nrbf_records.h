// The numbers and names of [MS-NRBF] that the reader and the writer share.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace pinloop::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t { Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11 };

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

// A text's length comes in groups of seven bits, lowest first; the eighth says that another follows.
inline constexpr int kLengthGroupBits = 7;
inline constexpr uint8_t kLengthGoesOn = 0x80;

// The root has to be an object, so a lone int32 travels as this class.
inline constexpr std::string_view kBoxedInt32 = "System.Int32";
inline constexpr std::string_view kBoxedValue = "m_value";

}  // namespace pinloop::nrbf
