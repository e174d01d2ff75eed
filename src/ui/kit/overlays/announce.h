/// The banner that shows announcements one after another.
#pragma once

#include <queue>
#include <string>

#include "ui/kit/localization/localized_text.h"
#include "ui/kit/transitions/ui_transition.h"

namespace qf {

class UIAnnounce : public Component {
public:
    void Describe(Fields& fields) override;
    void AddAnnounce(std::string key);

private:
    Routine ShowAll();

    Handle<LocalizedTextBase> announceText;
    Handle<UITransition> transition;

    RoutineHandle showing;
    std::queue<std::string> announceQueue;
};

}  // namespace qf
