#include "puzzle/data/data_builder.h"

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

namespace pinloop {
namespace {

using Data::Field;
using Data::Message;
using protozero::pbf_wire_type;
using Text = std::optional<std::string>;

class Encoder final {
public:
    template <Message T>
    static std::string Encode(const T& message, Zeros zeros) {
        // Fields go out by rising number, and the schema lists those from this number up first.
        constexpr uint32_t kFirstSharedField = 100;
        std::string bytes;
        Encoder encoder(bytes, zeros);
        for (const bool shared : {false, true}) {
            Data::ForEachField(message, [&](const Field& field, const auto& value) {
                if ((field.number >= kFirstSharedField) == shared) encoder.Write(field.number, value);
            });
        }
        return bytes;
    }

private:
    Encoder(std::string& bytes, Zeros zeros) : writer_(bytes), zeros_(zeros) {}

    void Write(uint32_t number, int value) {
        if (value != 0 || zeros_ == Zeros::Write) writer_.add_int32(number, value);
    }
    void Write(uint32_t number, float value) {
        if (value != 0 || zeros_ == Zeros::Write) writer_.add_float(number, value);
    }
    void Write(uint32_t number, const Text& text) {
        if (text) writer_.add_string(number, *text);
    }
    void Write(uint32_t number, const std::vector<int>& values) {
        for (const int value : values) writer_.add_int32(number, value);
    }
    template <Message T>
    void Write(uint32_t number, const std::optional<T>& message) {
        if (message) writer_.add_message(number, Encode(*message, zeros_));
    }
    template <Message T>
    void Write(uint32_t number, const std::vector<T>& messages) {
        for (const T& message : messages) writer_.add_message(number, Encode(message, zeros_));
    }

    protozero::pbf_writer writer_;
    Zeros zeros_;
};

class Decoder final {
public:
    template <Message T>
    static void Decode(protozero::data_view bytes, T& message) {
        Decoder decoder(bytes);
        while (decoder.reader_.next()) {
            const uint32_t number = decoder.reader_.tag();
            bool known = false;
            Data::ForEachField(message, [&](const Field& field, auto& value) {
                if (field.number != number) return;
                decoder.Read(value);
                known = true;
            });
            if (!known) decoder.reader_.skip();
        }
    }

private:
    explicit Decoder(protozero::data_view bytes) : reader_(bytes) {}

    // The library only asserts the wire type. The check runs for every value: keeping the throw in a function
    // of its own lets the check be inlined at each read.
    protozero::pbf_reader& Expect(pbf_wire_type type) {
        if (!reader_.has_wire_type(type)) [[unlikely]]
            FailWrongWireType(reader_.tag());
        return reader_;
    }
    [[noreturn, gnu::noinline]] static void FailWrongWireType(uint32_t number) {
        throw std::runtime_error("field " + std::to_string(number) + " has the wrong wire type");
    }
    protozero::data_view ReadBytes() { return Expect(pbf_wire_type::length_delimited).get_view(); }

    // How many fields, from this one on, carry the same number and wire type.
    size_t RunLength() const {
        size_t count = 0;
        protozero::pbf_reader ahead = reader_;
        do {
            ahead.skip();
            ++count;
        } while (ahead.next() && ahead.tag() == reader_.tag() && ahead.wire_type() == reader_.wire_type());
        return count;
    }
    // Makes room for a whole run of entries at its first one.
    template <class T>
    void ReserveRun(std::vector<T>& list) const {
        if (list.empty()) list.reserve(RunLength());
    }

    void Read(int& value) { value = Expect(pbf_wire_type::varint).get_int32(); }
    void Read(float& value) { value = Expect(pbf_wire_type::fixed32).get_float(); }
    void Read(Text& text) {
        const protozero::data_view bytes = ReadBytes();
        text.emplace(bytes.data(), bytes.size());
    }
    void Read(std::vector<int>& values) {
        if (reader_.has_wire_type(pbf_wire_type::length_delimited)) {
            for (const int packed : reader_.get_packed_int32()) values.push_back(packed);
            return;
        }
        // The writer gives every entry a field of its own, tens of thousands in the shipped levels: reading
        // the whole run here spares each entry the search through the message's fields. Counting the run
        // first lets the loop step on without peeking at the next field, which would copy the reader each
        // time.
        const size_t count = RunLength();
        if (values.empty()) values.reserve(count);
        Read(values.emplace_back());
        for (size_t entry = 1; entry < count; ++entry) {
            reader_.next();
            Read(values.emplace_back());
        }
    }
    template <Message T>
    void Read(std::optional<T>& message) {
        Decode(ReadBytes(), message ? *message : message.emplace());
    }
    template <Message T>
    void Read(std::vector<T>& messages) {
        ReserveRun(messages);
        Decode(ReadBytes(), messages.emplace_back());
    }

    protozero::pbf_reader reader_;
};

}  // namespace

int DataBuilder::GetKeyImpl(const std::type_info& type) {
    const std::array known{&typeid(Data::GameData), &typeid(Data::Level2), &typeid(Data::Pack2),
                           &typeid(Data::Root), &typeid(Data::ViaColors2)};
    const auto found = std::ranges::find_if(known, [&](const std::type_info* each) { return *each == type; });
    return found == known.end() ? -1 : static_cast<int>(found - known.begin());
}

template <Message T>
std::string DataBuilder::Serialize(const T& value, Zeros zeros) {
    return Encoder::Encode(value, zeros);
}

template <Message T>
void DataBuilder::Deserialize(std::string_view bytes, T& value) {
    Decoder::Decode({bytes.data(), bytes.size()}, value);
}

template std::string DataBuilder::Serialize(const Data::GameData&, Zeros);
template std::string DataBuilder::Serialize(const Data::Level2&, Zeros);
template std::string DataBuilder::Serialize(const Data::Pack2&, Zeros);
template std::string DataBuilder::Serialize(const Data::Root&, Zeros);
template std::string DataBuilder::Serialize(const Data::ViaColors2&, Zeros);
template void DataBuilder::Deserialize(std::string_view, Data::GameData&);
template void DataBuilder::Deserialize(std::string_view, Data::Level2&);
template void DataBuilder::Deserialize(std::string_view, Data::Pack2&);
template void DataBuilder::Deserialize(std::string_view, Data::Root&);
template void DataBuilder::Deserialize(std::string_view, Data::ViaColors2&);

}  // namespace pinloop
