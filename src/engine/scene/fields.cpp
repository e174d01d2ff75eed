/*
 * Turns the entries of a data tree into the values of a component's described fields, and carries
 * those values over to copies. Fields::Read finds each entry's field by name and hands it to the
 * codec for its type, which ends in a ReadValue overload for plain values. References to nodes
 * can't be settled at that point, so Binder queues them until Finish resolves their names against
 * the finished tree. For copies, CopyFrom comes first and Remap second, using a CopyMap that pairs
 * sources with copies.
 */
#include "engine/scene/fields.h"

#include <algorithm>

namespace qf {
namespace {

Node* Resolve(Node& origin, std::string_view path) {
    // Cuts the first name off the path. "A/B" gives "A" and leaves "B"; then the name and its
    // slash would be 2 characters, but only 1 is left, so the min keeps the removal within the
    // text.
    const auto nextName = [&path] {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        return name;
    };

    const std::string_view first = nextName();
    Node* found = first == "." ? &origin : first == ".." ? origin.ParentNode() : nullptr;
    // Climbs from the origin until something matches. At each level the nodes below the scope win
    // over the scope itself, and a nearer scope wins over a farther one. Only the first name is
    // searched upwards; the rest must lie below what it found.
    for (Node* scope = &origin; found == nullptr && scope != nullptr; scope = scope->ParentNode()) {
        found = scope->FindDeep(first).Get();
        if (found == nullptr && scope->name == first) {
            found = scope;
        }
    }
    while (found != nullptr && !path.empty()) {
        const std::string_view name = nextName();
        found = name == ".." ? found->ParentNode() : found->FindDeep(name).Get();
    }
    return found;
}

template <class Vector>
void ReadVector(Vector& field, const DataTree& value) {
    // A lone 2 becomes (2, 2, 2) for a Vec3, whereas a list must have exactly one number for each
    // axis.
    if (value.IsScalar()) {
        field = Vector(value.AsFloat());
        return;
    }
    if (std::ssize(value.Items()) != Vector::length()) {
        value.Reject(fmt::format("expected {} numbers", Vector::length()));
    }
    for (int axis = 0; axis < Vector::length(); ++axis) {
        field[axis] = value.Items()[axis].AsFloat();
    }
}

}  // namespace

void Binder::Bind(const DataTree& reference, Assign assign) {
    // An empty text leaves the field as it was and is no error.
    if (reference.AsString().empty()) {
        return;
    }
    if (origin == nullptr) {
        // Outside a template only what needs no node (a template's key) can be bound.
        if (!assign(nullptr)) {
            reference.Reject(fmt::format("nothing is called \"{}\"", reference.AsString()));
        }
        return;
    }
    // The origin and whatever the callback captured, such as the address of a handle field, must
    // stay in place until Finish runs.
    references.push_back({origin, reference, std::move(assign)});
}

void Binder::Finish() {
    // The queue is emptied before the first callback, so a rejected name leaves nothing behind for
    // a later Finish.
    for (const Reference& reference : std::exchange(references, {})) {
        Node* found = Resolve(*reference.origin, reference.name.AsString());
        if (!reference.assign(found)) {
            reference.name.Reject(
                fmt::format("{}: \"{}\" {}", reference.origin->Path(), reference.name.AsString(),
                            found ? "lacks the component that is wanted" : "names nothing"));
        }
    }
}

Lifetime* CopyMap::CopyOf(const Lifetime* source) const {
    // Null is never a key, so an empty handle simply finds no copy.
    const auto found = copies.find(source);
    return found == copies.end() ? nullptr : found->second;
}

void Fields::Add(const Field& field) {
    list.push_back(field);
}

const Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(list, name, &Field::name);
    return found == list.end() ? nullptr : &*found;
}

// Fields that the values don't mention keep what they held, which is how defaults survive.
void Fields::Read(const DataTree& values, Binder& binder) const {
    for (const auto& [name, value] : values.Entries()) {
        const Field* field = Find(name);
        if (field == nullptr) {
            std::string known;
            for (const Field& listed : list) {
                known += fmt::format(" {}", listed.name);
            }
            value.Reject(fmt::format("unknown field \"{}\"; there are:{}", name, known));
        }
        field->type->read(field->address, value, binder);
    }
}

void Fields::CopyFrom(const Fields& source) const {
    // Fields are paired by position, not by name, and copied without a check of their types; both
    // lists must come from the same Describe. Copied handles still point at the source's nodes
    // until Remap.
    for (std::size_t index = 0; index < list.size(); ++index) {
        list[index].type->copy(list[index].address, source.list.at(index).address);
    }
}

void Fields::Remap(const CopyMap& copies) const {
    for (const Field& field : list) {
        field.type->remap(field.address, copies);
    }
}

void ReadValue(bool& field, const DataTree& value) {
    field = value.AsBool();
}

void ReadValue(float& field, const DataTree& value) {
    field = value.AsFloat();
}

void ReadValue(double& field, const DataTree& value) {
    field = value.AsDouble();
}

void ReadValue(std::string& field, const DataTree& value) {
    field = value.AsString();
}

void ReadValue(Vec2& field, const DataTree& value) {
    ReadVector(field, value);
}

void ReadValue(Vec2i& field, const DataTree& value) {
    // Goes through floats, so 2.6 is rounded to 3 instead of being rejected.
    const auto exact = ReadRecord<Vec2>(value);
    field = {RoundToInt(exact.x), RoundToInt(exact.y)};
}

void ReadValue(Vec3& field, const DataTree& value) {
    ReadVector(field, value);
}

void ReadValue(Vec4& field, const DataTree& value) {
    ReadVector(field, value);
}

// The scalar case has to be split off first, because reading a lone 90 as a Vec3 would turn by 90
// about all three axes.
void ReadValue(Quat& field, const DataTree& value) {
    // A single angle turns within the canvas's plane.
    field = FromEuler(value.IsScalar() ? FORWARD_AXIS * value.AsFloat() : ReadRecord<Vec3>(value));
}

void ReadValue(Rect& field, const DataTree& value) {
    // The first pair is the corner and the second the size, as in Node::LocalRect.
    const auto numbers = ReadRecord<Vec4>(value);
    field = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void ReadValue(Color& field, const DataTree& value) {
    const std::string& text = value.AsString();
    const std::size_t slash = text.find('/');
    // "red/0.5" is parsed as "red", then given the opacity 0.5. Without a slash the whole text is
    // the colour and keeps the alpha that Parse gave it.
    const std::optional<Color> color = Color::Parse(text.substr(0, slash));
    if (!color) {
        value.Reject(fmt::format("\"{}\" is no colour (a leading # needs quotes)", text));
    }
    field =
        slash == std::string::npos ? *color : color->WithAlpha(DataTree(text.substr(slash + 1)).AsFloat());
}

void ReadValue(DataTree& field, const DataTree& value) {
    field = value;
}

}  // namespace qf
