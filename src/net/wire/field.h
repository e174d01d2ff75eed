/// The marks with which a record or message says how its fields travel.
///
/// Each type has one `Describe` that hands its fields, in wire order, to a callable; reading, writing
/// and printing all follow from it. A number, or a list of numbers, is marked with its width. Texts,
/// records and lists of them need no mark.
#pragma once

namespace qf::wire {

/// The bytes that a number takes on the wire. In memory it is never narrower than 32 bits.
enum class Width { Variable = 0, Byte = 1, Short = 2, Long = 4 };

template <Width WIDTH, class T>
struct NumberField {
    T& value;
};

/// A text that travels like any other but is never printed.
template <class T>
struct SecretField {
    T& value;
};

template <class T>
NumberField<Width::Byte, T> U8(T& value) {
    return {value};
}

template <class T>
NumberField<Width::Short, T> U16(T& value) {
    return {value};
}

template <class T>
NumberField<Width::Long, T> U32(T& value) {
    return {value};
}

template <class T>
NumberField<Width::Variable, T> Vu64(T& value) {
    return {value};
}

template <class T>
SecretField<T> Secret(T& value) {
    return {value};
}

/// The value of a field, whether it is marked or not.
template <class Field>
const auto& ValueOf(const Field& field) {
    return field;
}

template <Width WIDTH, class T>
const T& ValueOf(const NumberField<WIDTH, T>& field) {
    return field.value;
}

template <class T>
const T& ValueOf(const SecretField<T>& field) {
    return field.value;
}

}  // namespace qf::wire
