/// Shows and hides a node while it goes on running.
#pragma once

#include "engine/scene/component.h"

namespace qf {

/// Opaque and touchable, or neither.
void SetVisible(Node& node, bool visible);

class ShowHideUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Hide();
    /// Restarts what runs when the node is activated.
    void Show();
    void ShowWithoutBlockRaycast();

protected:
    void OnCreated() override;
    void OnDestroyed() override { isDestroyed = true; }

private:
    bool hideOnAwake = false;
    bool isDestroyed = false;
};

}  // namespace qf
