/// Reports the end of the particles on its node, and keeps them from ending the node themselves.
#pragma once

#include "engine/scene/component.h"

namespace qf {

class ParticleCallback : public Component {
public:
    void SetupCallback(Action value);

private:
    void OnCreated() override;

    Action callback;
};

}  // namespace qf
