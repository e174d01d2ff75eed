/// The lobby's home window: one button for each feature.
#pragma once

#include "ui/kit/buttons/button_manager.h"

namespace qf {

class UserData;

class UIMainMenu : public Component {
public:
    /// A button whose action is unset stays hidden.
    struct Param {
        /// Must outlive the window.
        UserData& userData;
        Action OnSingleplayer;
        Action OnTeam;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    Handle<ButtonManager> singleplayer;
    /// Shows while the story tickets are full, and so no longer come back.
    Handle<Node> singleplayerHint;
    Handle<ButtonManager> team;
};

}  // namespace qf
