// The store's missions and daily promotions.
#include "data/store/user_data.h"
#include "engine/base/log.h"

namespace qf {

// Takes the data by value and moves it into a fresh shared_ptr, so the slot's earlier object is
// replaced rather than changed. A negative type becomes a huge index, which at rejects with
// std::out_of_range.
void UserData::SetMissionData(int type, MissionData data) {
    missionData.at(static_cast<std::size_t>(type)) = std::make_shared<MissionData>(std::move(data));
}

void UserData::CalculateMissionNotification(const Database& database) {
    int64_t claimable = 0;
    for (std::size_t type = 0; type < missionData.size(); ++type) {
        // A period whose data hasn't been set is null and adds nothing.
        if (const auto& period = missionData[type]) {
            claimable +=
                database.GetMissionByMissionType(static_cast<int>(type)).CountReachedTiers(period->Point);
            // With 3 tiers reached and a ReceivedReward of 1, the period adds 2.
            claimable -= period->ReceivedReward;
        }
    }
    missionNotification.SetValue(static_cast<int>(claimable));
}

void UserData::SetDailyPromotion(std::vector<wire::ShopPromotion> promotions) {
    Log::Info("Add new daily promotions");
    dailyPromotions = std::move(promotions);
}

void UserData::ClearPromotions() {
    dailyPromotions.clear();
    Log::Info("Clear daily promotions count: {}", dailyPromotions.size());
}

}  // namespace qf
