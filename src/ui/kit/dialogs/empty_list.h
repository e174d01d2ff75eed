/// What a list shows while it has no entries.
#pragma once

#include <vector>

#include "ui/kit/buttons/button_manager.h"

namespace qf {

class UIEmptyList : public Component {
public:
    void Describe(Fields& fields) override;
    /// Shows itself, and each button whose action is set.
    void Setup(const std::vector<Action>& actions = {});

private:
    std::vector<Handle<ButtonManager>> buttons;
};

}  // namespace qf
