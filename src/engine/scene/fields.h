/// The list of a component's fields, from which templates are read and checked and copies are made.
///
/// A field may be a flag, a number, a text, a vector, a colour, a scoped enumeration, a `Handle`, a
/// `Template`, a `Ref` to an asset, a record with its own `Describe`, or a vector, array, optional or
/// map by text of any of these. Specialise `FieldCodec` for anything else.
#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/data_tree.h"
#include "engine/base/enum_names.h"
#include "engine/scene/node.h"

namespace qf {

/// Resolves the names in a template's fields to nodes, once the whole template stands.
class Binder {
public:
    /// Gets the named node, or null when there is none; returns whether it could use what it got.
    using Assign = std::function<bool(Node* found)>;

    /// The node whose component is being read.
    void SetOrigin(Node& node) { origin = &node; }

    /// "." is the origin and ".." its parent. A name is searched below the origin, then below each node
    /// above it; "A/B" is the B below that A.
    void Bind(const DataTree& reference, Assign assign);

    /// Throws on the first reference that names nothing fitting.
    void Finish();

private:
    struct Reference {
        Node* origin;
        DataTree name;
        Assign assign;
    };

    Node* origin = nullptr;
    std::vector<Reference> references;
};

/// Tells a copy's fields which of the nodes and components they point at were copied along.
class CopyMap {
public:
    void Add(const Lifetime& source, Lifetime& copy) { copies[&source] = &copy; }

    /// Null for something outside the copied subtree.
    Lifetime* CopyOf(const Lifetime* source) const;

private:
    std::unordered_map<const Lifetime*, Lifetime*> copies;
};

/// `Read(T&, const DataTree&, Binder&)`, and `Remap(T&, const CopyMap&)` when `T` holds handles.
template <class T>
struct FieldCodec;

template <class T>
void RemapField(T& value, const CopyMap& copies) {
    if constexpr (requires { FieldCodec<T>::Remap(value, copies); }) {
        FieldCodec<T>::Remap(value, copies);
    }
}

struct FieldType {
    const std::type_info& info;
    void (*read)(void* field, const DataTree& value, Binder& binder);
    void (*copy)(void* field, const void* source);
    void (*remap)(void* field, const CopyMap& copies);
};

template <class T>
inline const FieldType FIELD_TYPE{
    typeid(T),
    [](void* field, const DataTree& value, Binder& binder) {
        FieldCodec<T>::Read(*static_cast<T*>(field), value, binder);
    },
    [](void* field, const void* source) { *static_cast<T*>(field) = *static_cast<const T*>(source); },
    [](void* field, const CopyMap& copies) { RemapField(*static_cast<T*>(field), copies); },
};

/// Borrows the described object.
struct Field {
    std::string_view name;
    void* address;
    const FieldType* type;

    /// Null when the field is of another type.
    template <class T>
    T* As() const {
        return type->info == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

class Fields {
public:
    template <class T>
    void operator()(const char* name, T& value) {
        Add({name, &value, &FIELD_TYPE<T>});
    }

    /// Lists the fields of `described`, in place of those listed before.
    template <class T>
    Fields& Of(T& described) {
        list.clear();
        described.Describe(*this);
        return *this;
    }

    const Field* Find(std::string_view name) const;

    /// Sets the fields that `values` names; throws on a name that is not listed.
    void Read(const DataTree& values, Binder& binder) const;
    /// `source` must list the same fields.
    void CopyFrom(const Fields& source) const;
    void Remap(const CopyMap& copies) const;

private:
    void Add(const Field& field);

    std::vector<Field> list;
};

/// Reads a record that refers to no node, such as a material, from a YAML asset.
template <class T>
T ReadRecord(const DataTree& values) {
    T record{};
    Binder binder;
    FieldCodec<T>::Read(record, values, binder);
    return record;
}

// Vectors are lists of numbers, or one number for all axes; rotations are Euler angles; colours are
// "#RRGGBB", "#RRGGBBAA", a name, or any of these followed by "/" and an opacity.
void ReadValue(bool& field, const DataTree& value);
void ReadValue(float& field, const DataTree& value);
void ReadValue(double& field, const DataTree& value);
void ReadValue(std::string& field, const DataTree& value);
void ReadValue(Vec2& field, const DataTree& value);
void ReadValue(Vec2i& field, const DataTree& value);
void ReadValue(Vec3& field, const DataTree& value);
void ReadValue(Vec4& field, const DataTree& value);
void ReadValue(Quat& field, const DataTree& value);
void ReadValue(Rect& field, const DataTree& value);
void ReadValue(Color& field, const DataTree& value);
void ReadValue(DataTree& field, const DataTree& value);

template <class T>
concept PlainField = requires(T& field, const DataTree& value) {
    ReadValue(field, value);
};

template <class T>
concept WholeNumberField = std::integral<T> && !std::same_as<T, bool>;

template <class T>
concept DescribedField = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

template <class T>
concept EnumField = std::is_enum_v<T>;

template <PlainField T>
struct FieldCodec<T> {
    static void Read(T& field, const DataTree& value, Binder&) { ReadValue(field, value); }
};

template <WholeNumberField T>
struct FieldCodec<T> {
    static void Read(T& field, const DataTree& value, Binder&) {
        if (!std::in_range<T>(value.AsInt())) {
            value.Reject("the number is out of range");
        }
        field = static_cast<T>(value.AsInt());
    }
};

template <EnumField T>
struct FieldCodec<T> {
    static void Read(T& field, const DataTree& value, Binder&) {
        const std::optional<T> named = ParseEnum<T>(value.AsString());
        if (!named) {
            value.Reject("\"" + value.AsString() + "\" is no " + TypeName(typeid(T)));
        }
        field = *named;
    }
};

template <DescribedField T>
struct FieldCodec<T> {
    static void Read(T& field, const DataTree& value, Binder& binder) {
        Fields().Of(field).Read(value, binder);
    }
    static void Remap(T& field, const CopyMap& copies) { Fields().Of(field).Remap(copies); }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& field, const DataTree& value, Binder&) {
        field = value.AsString().empty() ? nullptr : Assets::Get<T>(value.AsString());
    }
};

/// The node itself for `T` = `Node`, otherwise its component of that type.
template <class T>
Handle<T> NodeOrComponent(Node* node) {
    if constexpr (std::same_as<T, Node>) {
        return node;
    } else {
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }
}

template <class T>
struct FieldCodec<Handle<T>> {
    static void Read(Handle<T>& field, const DataTree& value, Binder& binder) {
        binder.Bind(value,
                    [&field](Node* found) { return static_cast<bool>(field = NodeOrComponent<T>(found)); });
    }

    static void Remap(Handle<T>& field, const CopyMap& copies) {
        using Base = std::conditional_t<std::same_as<T, Node>, Node, Component>;
        if (Lifetime* copy = copies.CopyOf(dynamic_cast<Base*>(field.Get()))) {
            field = Handle<T>(dynamic_cast<T*>(static_cast<Base*>(copy)), copy);
        }
    }
};

template <class List>
struct ListCodec {
    static void Read(List& field, const DataTree& value, Binder& binder) {
        if constexpr (requires { field.resize(0); }) {
            // Sized first, because the binder keeps the addresses of the elements.
            field.clear();
            field.resize(value.Items().size());
        }
        if (field.size() != value.Items().size()) {
            value.Reject("expected a list of " + std::to_string(field.size()));
        }
        for (std::size_t index = 0; index < field.size(); ++index) {
            FieldCodec<typename List::value_type>::Read(field[index], value.Items()[index], binder);
        }
    }

    static void Remap(List& field, const CopyMap& copies) {
        for (auto& element : field) {
            RemapField(element, copies);
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> : ListCodec<std::vector<T>> {};

template <class T, std::size_t COUNT>
struct FieldCodec<std::array<T, COUNT>> : ListCodec<std::array<T, COUNT>> {};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& field, const DataTree& value, Binder& binder) {
        field.reset();
        if (!value.IsNull()) {
            FieldCodec<T>::Read(field.emplace(), value, binder);
        }
    }

    static void Remap(std::optional<T>& field, const CopyMap& copies) {
        if (field) {
            RemapField(*field, copies);
        }
    }
};

template <class T, class Less>
struct FieldCodec<std::map<std::string, T, Less>> {
    static void Read(std::map<std::string, T, Less>& field, const DataTree& value, Binder& binder) {
        for (const auto& [key, element] : value.Entries()) {
            FieldCodec<T>::Read(field[key], element, binder);
        }
    }

    static void Remap(std::map<std::string, T, Less>& field, const CopyMap& copies) {
        for (auto& [key, element] : field) {
            RemapField(element, copies);
        }
    }
};

}  // namespace qf
