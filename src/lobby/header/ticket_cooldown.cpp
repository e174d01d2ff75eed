/*
 * Fills an image from the time left until a stored deadline, checking it against UTC in each
 * Update.
 */
#include "lobby/header/ticket_cooldown.h"

#include "engine/canvas/image.h"

namespace qf {

QF_COMPONENT(UITicketCooldown);

void UITicketCooldown::Describe(Fields& fields) {
    fields("cooldownObj", cooldownObj);
    fields("cooldownImage", cooldownImage);
}

void UITicketCooldown::UpdateTimer(std::optional<WallTime> nextTicket) {
    timer = nextTicket;
    cooldownObj->SetActive(timer.has_value());
}

void UITicketCooldown::Update() {
    if (!timer) {
        cooldownObj->SetActive(false);
        OnEmptyTimer.Invoke();
        return;
    }
    const float remaining = std::chrono::duration<float>(*timer - Time::Utc()).count();
    cooldownImage->fillAmount = remaining > 0 ? Progress(remaining, static_cast<float>(cooldownTimer)) : 1;
    // A passed deadline hides the node but stays stored, so OnEmptyTimer is raised only while no
    // time is set.
    if (remaining <= 0) {
        cooldownObj->SetActive(false);
    }
}

}  // namespace qf
