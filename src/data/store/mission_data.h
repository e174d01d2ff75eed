// The player's progress in one period of missions, daily or weekly.
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/keyed_table.h"
#include "ui/observable/pub_sub.h"

namespace qf {

enum class MissionType { DAILY, WEEKLY };

namespace store {

class MissionData {
public:
    struct MissionDetail {
        std::string MissionId;
        uint32_t Progress = 0;
        uint32_t ProgressMax = 0;
    };
    using Details = KeyedTable<std::string, MissionDetail>;

    MissionData(Details missions, uint32_t point, uint32_t pointMax, uint32_t receivedReward,
                uint64_t duration);

    /// The seconds that the period has left as of now.
    void SetDuration(uint64_t seconds);
    /// 0 once the period has run out.
    uint64_t GetDurationRemaing() const;
    Subscription SubscribeDuration(const Owner& owner, Vusk::Subscriber<uint64_t> subscriber);
    void UnsubscribeDuration(const Owner& owner);

    Details Missions;
    uint32_t Point = 0;
    uint32_t PointMax = 0;
    uint32_t ReceivedReward = 0;  ///< How many tiers have been claimed.

private:
    int64_t DurationTimeStamp = 0;
    Vusk::PubSubValue<uint64_t> Duration;
};

}  // namespace store
}  // namespace qf
