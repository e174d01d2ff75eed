/// Templates: trees of nodes written in YAML (see docs/templates.md), built once and copied when needed.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace qf {

/// A built template. Its nodes can be looked at but never run.
class TemplateAsset {
public:
    /// Throws on an unknown component or field, a dangling reference or a missing asset.
    static Ref<TemplateAsset> FromAsset(const AssetFile& file);

    Handle<Node> Root() const { return holder->Child(0); }

private:
    std::unique_ptr<Node> holder;
};

/// Copies a template's root or a live node, with inner references pointing into the copy, and names it
/// after the source plus "(Clone)". Without a parent it goes to the top of the active scene.
Handle<Node> Instantiate(const Handle<Node>& source, const Handle<Node>& parent = {});
Handle<Node> Instantiate(const Ref<TemplateAsset>& source, const Handle<Node>& parent = {});

/// Loads a built-in or mounted template at once and copies it.
Handle<Node> Instantiate(std::string_view key, const Handle<Node>& parent = {});

/// The part of `Template` that does not depend on its type.
class TemplateSource {
public:
    explicit operator bool() const { return inner || !key.empty(); }

    /// The node that gets copied.
    Handle<Node> Root() const;

    void Read(const DataTree& value, Binder& binder);
    void Remap(const CopyMap& copies);

protected:
    Handle<Node> InstantiateActive(const Handle<Node>& parent) const;

    std::string key;
    Handle<Node> inner;
};

/// A field that names what to copy: a template's key, or a node (usually inactive) of the same template.
template <class T = Node>
class Template : public TemplateSource {
public:
    Template() = default;
    explicit Template(std::string assetKey) { key = std::move(assetKey); }
    explicit Template(Handle<Node> node) { inner = std::move(node); }

    /// The copy is active; the result is its `T`.
    Handle<T> Instantiate(const Handle<Node>& parent = {}) const {
        return NodeOrComponent<T>(InstantiateActive(parent).Get());
    }
};

template <class T>
struct FieldCodec<Template<T>> {
    static void Read(Template<T>& field, const DataTree& value, Binder& binder) { field.Read(value, binder); }
    static void Remap(Template<T>& field, const CopyMap& copies) { field.Remap(copies); }
};

}  // namespace qf
