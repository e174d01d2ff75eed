/*
 * Turns a count or an on/off flag into what the player sees, by switching nodes active and, for
 * the flag, by firing one of two events.
 */
#include "ui/kit/widgets/notification_dot.h"

#include <string>

namespace qf {

QF_COMPONENT(NotificationDot);
QF_COMPONENT(IndicatorNotify);

void NotificationDot::Describe(Fields& fields) {
    fields("numText", numText);
}

void NotificationDot::SetNotiNumber(int num) {
    numText->SetNonLocalizedText(std::to_string(num));
    SetActive(num > 0);
}

void IndicatorNotify::Describe(Fields& fields) {
    fields("whenOn", whenOn);
}

void IndicatorNotify::EnableNotify(bool isOn) {
    // The node is switched before the event fires, so listeners find it in its new state.
    if (whenOn) {
        whenOn->SetActive(isOn);
    }
    (isOn ? onNotifyOn : onNotifyOff).Invoke();
}

}  // namespace qf
