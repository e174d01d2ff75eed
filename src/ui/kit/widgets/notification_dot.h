/// Marks that say something is waiting for the player.
#pragma once

#include "ui/kit/localization/localized_text.h"

namespace qf {

/// Active while its number is above zero.
class NotificationDot : public Component {
public:
    void Describe(Fields& fields) override;
    void SetNotiNumber(int num);

private:
    Handle<LocalizedTextBase> numText;
};

class IndicatorNotify : public Component {
public:
    void Describe(Fields& fields) override;
    void EnableNotify(bool isOn);

    Event<> onNotifyOn;
    Event<> onNotifyOff;

private:
    /// Optional; active only while it is on.
    Handle<Node> whenOn;
};

}  // namespace qf
