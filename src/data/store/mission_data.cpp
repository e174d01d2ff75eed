/*
 * Holds a set of missions with their points, and works out the time left from a duration and the
 * moment it was set, so no timer has to count down.
 */
#include "data/store/mission_data.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace qf::store {

MissionData::MissionData(Details missions, uint32_t point, uint32_t pointMax, uint32_t receivedReward,
                         uint64_t duration)
    : Missions(std::move(missions)), Point(point), PointMax(pointMax), ReceivedReward(receivedReward) {
    SetDuration(duration);
}

void MissionData::SetDuration(uint64_t seconds) {
    DurationTimeStamp = Time::UnixSeconds();
    Duration.SetValue(seconds);
}

uint64_t MissionData::GetDurationRemaing() const {
    // If the clock has been set back, no time counts as passed.
    const auto passed = static_cast<uint64_t>(std::max<int64_t>(Time::UnixSeconds() - DurationTimeStamp, 0));
    // The cap keeps the unsigned result from wrapping: with a duration of 100 and 130 seconds
    // passed, it is 0.
    return Duration.GetValue() - std::min(passed, Duration.GetValue());
}

Subscription MissionData::SubscribeDuration(const Owner& owner, Vusk::Subscriber<uint64_t> subscriber) {
    return Duration.Subscribe(owner, std::move(subscriber));
}

void MissionData::UnsubscribeDuration(const Owner& owner) {
    Duration.Unsubscribe(owner);
}

}  // namespace qf::store
