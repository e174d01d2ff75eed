/// Cross-fades its slides in a random order.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qf {

class SlideShow : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void Start() override;

private:
    Routine Play();

    /// While playing, the last one is the one that shows.
    std::vector<Handle<Node>> slide;
    float showTime = 3;
    float crossTime = 1;
};

}  // namespace qf
