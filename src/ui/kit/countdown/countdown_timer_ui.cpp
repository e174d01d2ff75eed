/*
 * Works out the time left from the clock in every frame, so slow or skipped frames add no error.
 * SetupTimer stores the label and its texts, UpdateTimer sets the end, and Update raises the
 * events and writes the label.
 */
#include "ui/kit/countdown/countdown_timer_ui.h"

#include <chrono>
#include <cmath>

namespace qf {

QF_COMPONENT(CountdownTimerUI);

void CountdownTimerUI::SetupTimer(TimerType timerType, std::optional<WallTime> endTime,
                                  Handle<LocalizedTextBase> text, std::string timeOutText,
                                  std::string descTime) {
    type = timerType;
    timerText = text;
    textAtTimeout = std::move(timeOutText);
    prefix = std::move(descTime);
    UpdateTimer(endTime);
}

void CountdownTimerUI::UpdateTimer(std::optional<WallTime> endTime) {
    timer = endTime;
    // Lets the time-out fire again for the new end, even if that has already passed.
    timeout = false;
}

LocalizedString CountdownTimerUI::TimerString(TimerType type, double time) {
    // Rounding to milliseconds first keeps 59.9996 from showing as 59, while 59.4 still does.
    const int64_t total = ToInt<int64_t>(std::round(time * 1000)) / 1000;
    const int64_t days = total / (24 * 60 * 60);
    const int64_t hours = total / (60 * 60) % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;

    const auto inWords = [&](const char* form) {
        // The largest unit above zero picks the text: 3661 seconds in the short form gives
        // "countdown_hour_short", with 0, 1, 1 and 1 as its arguments.
        const char* unit = days > 0 ? "day" : hours > 0 ? "hour" : minutes > 0 ? "minute" : "second";
        return LocalizedString(fmt::format("countdown_{}_{}", unit, form), {days, hours, minutes, seconds});
    };
    switch (type) {
        case TimerType::Full:
            return inWords("full");
        case TimerType::Short:
            return inWords("short");
        case TimerType::Mini:
            return inWords("mini");
        case TimerType::Digital:
            return LocalizedString("countdown_digital", {hours, minutes, seconds});
    }
    return LocalizedString();
}

void CountdownTimerUI::Update() {
    if (!timer) {
        OnTimeEmpty.Invoke();
        return;
    }
    const double secondsLeft = std::chrono::duration<double>(*timer - Time::Utc()).count();
    OnUpdateTime.Invoke(secondsLeft);
    // The first frame at or below zero writes the final text and sets the flag; later ones leave
    // the label alone.
    if (secondsLeft > 0) {
        Show(TimerString(type, secondsLeft).ToString());
    } else if (!std::exchange(timeout, true)) {
        Show(textAtTimeout.empty() ? TimerString(type, 0).ToString() : textAtTimeout);
        OnTimeout.Invoke();
    }
}

void CountdownTimerUI::Show(const std::string& time) const {
    if (timerText) {
        timerText->SetNonLocalizedText(prefix + time);
    }
}

}  // namespace qf
