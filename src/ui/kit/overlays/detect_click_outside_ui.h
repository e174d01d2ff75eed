/// Reports each frame in which a single touch rests outside its rectangle.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace qf {

class DetectClickOutsideUI : public Component {
public:
    std::function<void(Handle<Node> target)> onDeselect;

protected:
    void Update() override;
};

}  // namespace qf
