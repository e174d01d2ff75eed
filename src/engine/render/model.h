/// Puts the nodes of a model below its own node: bones, and meshes with their renderers.
#pragma once

#include <string>

#include "engine/render/model_asset.h"
#include "engine/scene/component.h"

namespace qf {

class Model : public Component {
public:
    /// A new node that shows `source`, for models that no template names.
    static Handle<Node> Create(Ref<ModelAsset> source, std::string name, const Handle<Node>& parent = {});

    void Describe(Fields& fields) override;
    void Expand() override;

    const Ref<ModelAsset>& Source() const { return source; }

private:
    Ref<ModelAsset> source;
};

}  // namespace qf
