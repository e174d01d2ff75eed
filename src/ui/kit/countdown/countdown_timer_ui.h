/// Keeps a label showing the time that is left until a moment.
#pragma once

#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class CountdownTimerUI : public Component {
public:
    enum class TimerType { Full, Short, Mini, Digital };

    /// `text` may be empty. `timeOutText` and `descTime`, which goes before the time, are shown as they are.
    void SetupTimer(TimerType timerType, std::optional<WallTime> endTime, Handle<LocalizedTextBase> text,
                    std::string timeOutText = {}, std::string descTime = {});

    void UpdateTimer(std::optional<WallTime> endTime);
    void UpdateTimerUI(std::optional<WallTime> endTime) { UpdateTimer(endTime); }

    /// `time` is in seconds.
    static LocalizedString TimerString(TimerType type, double time);

    /// Every frame, with the seconds left; they go below zero after the time-out.
    Event<double> OnUpdateTime;
    /// Once for each end time.
    Event<> OnTimeout;
    /// Every frame without an end time.
    Event<> OnTimeEmpty;

protected:
    void Update() override;

private:
    void Show(const std::string& time) const;

    TimerType type = TimerType::Full;
    std::optional<WallTime> timer;
    bool timeout = false;
    Handle<LocalizedTextBase> timerText;
    std::string textAtTimeout;
    std::string prefix;
};

namespace Utility {

inline LocalizedString GetTimerString(CountdownTimerUI::TimerType type, double time) {
    return CountdownTimerUI::TimerString(type, time);
}

}  // namespace Utility
}  // namespace qf
