/// Reads and writes any record or message by following its `Describe`.
///
/// Include this from source files only, so that few of them pay for its instantiation.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/field.h"
#include "net/wire/packet_reader.h"
#include "net/wire/packet_writer.h"

namespace qf::wire {
namespace detail {

template <class T>
inline constexpr bool IS_LIST = false;
template <class T>
inline constexpr bool IS_LIST<std::vector<T>> = true;
template <class T>
inline constexpr bool IS_LIST<const T> = IS_LIST<T>;

class FieldReader {
public:
    explicit FieldReader(Vusk::PacketReader& reader) : reader(reader) {}

    void operator()(auto&&... fields) { (Read(fields), ...); }

private:
    template <Width WIDTH, class T>
    void Read(NumberField<WIDTH, T> field) {
        if constexpr (IS_LIST<T>) {
            ReadList(field.value, [this](uint32_t& number) { Read(NumberField<WIDTH, uint32_t>{number}); });
        } else if constexpr (WIDTH == Width::Byte) {
            field.value = reader.ReadUint8();
        } else if constexpr (WIDTH == Width::Short) {
            field.value = reader.ReadUint16();
        } else if constexpr (WIDTH == Width::Long) {
            field.value = reader.ReadUint32();
        } else {
            field.value = reader.ReadVaryUlong();
        }
    }

    void Read(std::string& text) { text = reader.ReadString(); }
    void Read(SecretField<std::string> field) { Read(field.value); }

    template <class T>
    void Read(std::vector<T>& list) {
        ReadList(list, [this](T& element) { Read(element); });
    }

    template <class Record>
    void Read(Record& record) {
        Record::Describe(record, *this);
    }

    void ReadList(auto& list, auto readElement) {
        const size_t count = reader.ReadLength();
        // Every element takes a byte or more, so a false count cannot reserve much.
        list.reserve(std::min(count, reader.GetRemaining()));
        for (size_t i = 0; i < count; ++i) {
            readElement(list.emplace_back());
        }
    }

    Vusk::PacketReader& reader;
};

class FieldWriter {
public:
    explicit FieldWriter(Vusk::PacketWriter& writer) : writer(writer) {}

    void operator()(const auto&... fields) { (Write(fields), ...); }

private:
    template <Width WIDTH, class T>
    void Write(NumberField<WIDTH, T> field) {
        if constexpr (IS_LIST<T>) {
            writer.WriteLength(field.value.size());
            for (const uint32_t number : field.value) {
                Write(NumberField<WIDTH, const uint32_t>{number});
            }
        } else if constexpr (WIDTH == Width::Byte) {
            writer.WriteUint8(field.value);
        } else if constexpr (WIDTH == Width::Short) {
            writer.WriteUint16(field.value);
        } else if constexpr (WIDTH == Width::Long) {
            writer.WriteUint32(field.value);
        } else {
            writer.WriteVaryUlong(field.value);
        }
    }

    void Write(const std::string& text) { writer.WriteString(text); }
    void Write(SecretField<const std::string> field) { Write(field.value); }

    template <class T>
    void Write(const std::vector<T>& list) {
        writer.WriteLength(list.size());
        for (const T& element : list) {
            Write(element);
        }
    }

    template <class Record>
    void Write(const Record& record) {
        Record::Describe(record, *this);
    }

    Vusk::PacketWriter& writer;
};

/// Guesses the size of a payload: exactly if every field has a fixed width, otherwise a flat amount.
class CapacityEstimate {
public:
    void operator()(const auto&... fields) { (Add(fields), ...); }

    size_t Get() const { return variable ? VARIABLE_PAYLOAD_CAPACITY : fixedSize; }

private:
    static constexpr size_t VARIABLE_PAYLOAD_CAPACITY = 64;

    template <Width WIDTH, class T>
    void Add(NumberField<WIDTH, T>) {
        variable = variable || IS_LIST<T> || WIDTH == Width::Variable;
        fixedSize += static_cast<size_t>(WIDTH);
    }

    template <class Field>
    void Add(const Field& field) {
        if constexpr (requires { Field::NAME; }) {
            Field::Describe(field, *this);
        } else {
            variable = true;
        }
    }

    size_t fixedSize = 0;
    bool variable = false;
};

}  // namespace detail

/// Reads a record, a list of records, or the fields of a message whose id has been read already.
/// Throws std::out_of_range if the packet is too short; bytes that are left over stay unread.
template <class T>
T Read(Vusk::PacketReader& reader) {
    T value{};
    detail::FieldReader{reader}(value);
    return value;
}

/// Writes a record, a list of records, or the fields of a message without its id.
template <class T>
void Write(Vusk::PacketWriter& writer, const T& value) {
    detail::FieldWriter{writer}(value);
}

/// The packet of a request or a reply: its id, then its fields.
template <class Message>
Vusk::PacketWriter Encode(const Message& message) {
    detail::CapacityEstimate capacity;
    Message::Describe(message, capacity);

    Vusk::PacketWriter writer(capacity.Get());
    writer.WriteUint16(Message::KIND.id);
    Write(writer, message);
    return writer;
}

}  // namespace qf::wire
