/*
 * Builds node trees from expanded descriptions and makes live copies of them. `TemplateBuilder`
 * fills a tree below an inactive holder: a node gets its settings, then its components, then its
 * children, and last the changes under "set". References between nodes go through one binder,
 * which finishes when the tree is complete. `Instantiate` copies such a tree, or a live node, into
 * a scene and refreshes it so that due hooks run. `TemplateSource` is the field that names what to
 * copy, by asset key or as a node of the same tree.
 */
#include "engine/scene/template.h"

#include <algorithm>

#include "engine/scene/node_tree.h"
#include "engine/scene/template_text.h"

namespace qf {
namespace {

// Fractions of the parent's rectangle, with y growing upwards: "top" has y = 1.
struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

const std::array<AnchorPreset, 16> ANCHOR_PRESETS{{
    {"center", {0.5, 0.5}, {0.5, 0.5}},
    {"top", {0.5, 1}, {0.5, 1}},
    {"bottom", {0.5, 0}, {0.5, 0}},
    {"left", {0, 0.5}, {0, 0.5}},
    {"right", {1, 0.5}, {1, 0.5}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5}, {1, 0.5}},
    {"stretch-y", {0.5, 0}, {0.5, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
}};

void SetAnchor(Node& node, const DataTree& value) {
    if (value.IsScalar()) {
        const auto* preset = std::ranges::find(ANCHOR_PRESETS, value.AsString(), &AnchorPreset::name);
        if (preset == ANCHOR_PRESETS.end()) {
            value.Reject(fmt::format("unknown anchor \"{}\"", value.AsString()));
        }
        node.SetAnchors(preset->min, preset->max);
        // The pivot follows the preset: "top-left" gives (0, 1) and "stretch-top" (0.5, 1). The
        // numeric forms below leave it alone.
        node.SetPivot((preset->min + preset->max) * 0.5F);
    } else if (value.Items().size() == 2) {
        // Two numbers are one point for both anchors; four are the minimum corner, then the
        // maximum.
        node.SetAnchors(ReadRecord<Vec2>(value), ReadRecord<Vec2>(value));
    } else {
        const auto corners = ReadRecord<Vec4>(value);
        node.SetAnchors({corners.x, corners.y}, {corners.z, corners.w});
    }
}

/// A stretched axis keeps its margins and ignores "size"; "at" moves the result.
void SetRectangle(Node& node, Vec2 at, Vec2 size, Vec4 margin) {
    for (int axis = 0; axis < 2; ++axis) {
        if (node.AnchorMin()[axis] != node.AnchorMax()[axis]) {
            // Margins are ordered low x, low y, high x, high y. With 10 and 20 on x and a pivot of
            // 0.5, the size delta is -30 and the position 10 - 15 = -5, so a parent 200 wide
            // leaves 10 to 180.
            size[axis] = -margin[axis] - margin[axis + 2];
            at[axis] += margin[axis] + size[axis] * node.Pivot()[axis];
        }
    }
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(at);
}

/// The lower-case keys of a node's description.
struct NodeSettings {
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    DataTree anchor;
    std::optional<Vec2> pivot;
    std::optional<Vec2> at;
    std::optional<Vec2> size;
    std::optional<Vec4> margin;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("tag", tag);
        fields("layer", layer);
        fields("active", active);
        fields("anchor", anchor);
        fields("pivot", pivot);
        fields("at", at);
        fields("size", size);
        fields("margin", margin);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
    }

    // The order matters: an explicit pivot beats the one from an anchor preset, the rectangle
    // needs both anchors and pivot, and "position" overrides "at".
    void ApplyTo(Node& node) const {
        node.name = name.value_or(node.name);
        node.tag = tag.value_or(node.tag);
        node.SetLayerRecursively(layer.value_or(node.layer));
        node.SetActive(active.value_or(node.ActiveSelf()));
        if (!anchor.IsNull()) {
            SetAnchor(node, anchor);
        }
        node.SetPivot(pivot.value_or(node.Pivot()));
        // One of the three is enough to rewrite both size and position, with the others taken as
        // zero.
        if (at || size || margin) {
            SetRectangle(node, at.value_or(Vec2()), size.value_or(Vec2()), margin.value_or(Vec4()));
        }
        if (position) {
            node.SetLocalPosition(*position);
        }
        node.SetLocalRotation(rotation.value_or(node.LocalRotation()));
        node.SetLocalScale(scale.value_or(node.LocalScale()));
    }
};

class TemplateBuilder {
public:
    void Build(Node& holder, DataTree description) {
        Fill(NodeTree::AddChild(holder, ""), std::move(description));
        binder.Finish();
    }

private:
    void Fill(Node& node, DataTree description) {
        // Taken out first, since `FillOwn` would read them as settings of the node.
        DataTree children = description.Take("children");
        DataTree changes = description.Take("set");
        FillOwn(node, description);
        for (DataTree& child : children.Items()) {
            Node& added = NodeTree::AddChild(node, "");
            // Inherited before the child is filled, so its own "layer" can still override it.
            added.layer = node.layer;
            Fill(added, std::move(child));
        }
        // Comes after the children, which it may name. `ExpandTemplate` has already merged the
        // changes whose nodes it found in the text.
        for (auto& [path, change] : changes.Entries()) {
            const Handle<Node> target = node.Find(path) ? node.Find(path) : node.FindDeep(path);
            if (!target) {
                Fail("{}: \"set\" names \"{}\", which is not there", node.Path(), path);
            }
            Fill(*target, std::move(change));
        }
    }

    void FillOwn(Node& node, DataTree& description) {
        DataTree settings;
        for (const auto& [key, value] : description.Entries()) {
            if (!IsComponentKey(key)) {
                settings[key] = value;
            }
        }
        ReadRecord<NodeSettings>(settings).ApplyTo(node);
        for (auto& [key, value] : description.Entries()) {
            try {
                if (IsComponentKey(key)) {
                    FillComponent(node, key, value);
                }
            } catch (const std::exception& error) {
                Fail("{}, {}: {}", node.Path(), key, error.what());
            }
        }
    }

    void FillComponent(Node& node, std::string_view type, DataTree& values) {
        const ComponentFactory factory = FindComponentFactory(type);
        if (factory == nullptr) {
            Fail("unknown component");
        }
        // A change under "set" can reach a component that exists already; it is updated in place
        // rather than added twice, and not expanded again.
        Component* existing = NodeTree::FindComponent(node, factory);
        Component& component = existing != nullptr ? *existing : NodeTree::AddComponent(node, factory);
        // Handled by `Component` itself, so it is taken out before the type's own fields are read.
        if (const DataTree enabled = values.Take("enabled"); !enabled.IsNull()) {
            component.SetEnabled(enabled.AsBool());
        }
        binder.SetOrigin(node);
        Fields().Of(component).Read(values, binder);
        if (existing == nullptr) {
            component.Expand();
        }
    }

    Binder binder;
};

}  // namespace

Ref<TemplateAsset> TemplateAsset::FromAsset(const AssetFile& file) {
    auto built = std::make_shared<TemplateAsset>();
    built->holder = NodeTree::NewHolder(file.key, false);
    TemplateBuilder().Build(*built->holder, ExpandTemplate(file.key));
    return built;
}

Handle<Node> Instantiate(const Handle<Node>& source, const Handle<Node>& parent) {
    Node& copy = NodeTree::AddCopy(NodeTree::ParentOrActiveScene(parent), *source);
    // Done before the refresh, so hooks already see the final name.
    copy.name += "(Clone)";
    NodeTree::Refresh(copy);
    return copy;
}

Handle<Node> Instantiate(const Ref<TemplateAsset>& source, const Handle<Node>& parent) {
    if (!source) {
        Fail("there is no template to instantiate");
    }
    return Instantiate(source->Root(), parent);
}

Handle<Node> Instantiate(std::string_view key, const Handle<Node>& parent) {
    return Instantiate(Assets::Get<TemplateAsset>(key), parent);
}

Handle<Node> TemplateSource::Root() const {
    return key.empty() ? inner : Assets::Get<TemplateAsset>(key)->Root();
}

void TemplateSource::Read(const DataTree& value, Binder& binder) {
    // An asset is only named here and built on first use, so templates may name each other.
    binder.Bind(value, [this, name = value.AsString()](Node* found) {
        // An asset wins over a node of the same name, and at most one of `key` and `inner` stays
        // set. The callback holds `this`, so the field must not move before it has run.
        const bool isAsset = Assets::Has(name);
        key = isAsset ? name : "";
        inner = isAsset ? nullptr : found;
        return static_cast<bool>(*this);
    });
}

void TemplateSource::Remap(const CopyMap& copies) {
    RemapField(inner, copies);
}

Handle<Node> TemplateSource::InstantiateActive(const Handle<Node>& parent) const {
    Handle<Node> copy = qf::Instantiate(Root(), parent);
    // The source is usually inactive and so is its copy, whose hooks therefore wait until here.
    copy->SetActive(true);
    return copy;
}

}  // namespace qf
