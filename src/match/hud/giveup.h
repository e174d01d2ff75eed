/// Tells the player that the match has been given up.
#pragma once

#include "ui/kit/buttons/button_manager.h"

namespace qf {

class UIGiveup : public Component {
public:
    void Describe(Fields& fields) override { fields("confirm", confirm); }
    void Setup(Action onConfirm) { confirm->AddListener(std::move(onConfirm)); }

private:
    Handle<ButtonManager> confirm;
};

}  // namespace qf
