/// The ring that runs down until the next ticket comes.
#pragma once

#include <optional>

#include "engine/base/clock.h"
#include "engine/scene/component.h"

namespace qf {

class Image;

class UITicketCooldown : public Component {
public:
    void Describe(Fields& fields) override;

    /// None while no ticket is on its way.
    void UpdateTimer(std::optional<WallTime> nextTicket);
    /// The seconds that one ticket takes.
    void UpdateCooldownConst(int cooldown) { cooldownTimer = cooldown; }

    /// Raised every frame without a countdown.
    Event<> OnEmptyTimer;

private:
    void Update() override;

    Handle<Node> cooldownObj;
    Handle<Image> cooldownImage;
    double cooldownTimer = 0;
    std::optional<WallTime> timer;
};

}  // namespace qf
