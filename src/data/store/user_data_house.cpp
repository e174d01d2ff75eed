// The store's rooms and home generators.
#include "data/store/user_data.h"
#include "engine/base/log.h"
#include "net/client/network_helper.h"

namespace qf {

// activeHome has to be an index into homes: it is not checked here, and GetCurrentHomeData throws
// for one outside the list. No event is raised and the server is not told.
void UserData::SetHomeData(int activeHome, std::vector<wire::HomeData> homes) {
    currentRoomIdx = activeHome;
    homeDatas = std::move(homes);
}

void UserData::UpdateHomeData(int idx, wire::HomeData home) {
    // The signed size lets a negative idx pass this test; the cast then makes it huge and at()
    // throws.
    if (idx < std::ssize(homeDatas)) {
        homeDatas.at(static_cast<std::size_t>(idx)) = std::move(home);
        return;
    }
    // The room goes to the end whatever idx says, so idx should equal the old size: with two
    // rooms, 2. The append comes first because SetCurrentCatRoomIdx refuses an index that is not
    // yet in the list.
    homeDatas.push_back(std::move(home));
    SetCurrentCatRoomIdx(idx);
}

wire::HomeData UserData::GetCurrentHomeData() const {
    return homeDatas.at(static_cast<std::size_t>(currentRoomIdx));
}

void UserData::SetCurrentCatRoomIdx(int idx) {
    // Choosing the present room again sends nothing and raises nothing.
    if (idx == currentRoomIdx) {
        return;
    }
    if (idx < 0 || idx >= std::ssize(homeDatas)) {
        Log::Warning("Room {} is not one of the player's {} rooms", idx, homeDatas.size());
        return;
    }
    // Stored before the events, so that a listener that asks for the current room gets the new
    // one.
    currentRoomIdx = idx;
    NetworkHelper::SendActiveHome(static_cast<uint32_t>(idx));
    InvokeOnUpdateCatRoomIdx(idx);
    InvokeOnUpdateCurrentRoomData(GetCurrentHomeData());
}

void UserData::SetupHomeGenData(const std::vector<wire::HomeGenData>& records) {
    // The screens that follow a generator (the main menu) stay subscribed: a new list comes with every
    // login, also while the lobby stays open.
    homeGenData.ClearValues();
    // A generator missing from the new records has no value after this, and later updates to it
    // are dropped with a warning.
    for (const wire::HomeGenData& record : records) {
        homeGenData.SetValue(record.id, record);
    }
}

std::vector<wire::HomeGenData> UserData::GetHomeGenDataList() const {
    std::vector<wire::HomeGenData> records;
    // The order is that of the dictionary, which need not be the order in which the records came.
    for (const auto& [id, record] : homeGenData.Get()) {
        records.push_back(record);
    }
    return records;
}

void UserData::SubscribeHomeGenData(uint32_t id, const Owner& owner, Subscriber<wire::HomeGenData> onUpdate) {
    homeGenData.Subscribe(id, owner, std::move(onUpdate));
}

void UserData::UnsubscribeHomeGenData(uint32_t id, const Owner& owner) {
    homeGenData.Unsubscribe(id, owner);
}

void UserData::UpdateHomeGenPoint(uint32_t id, uint32_t point, uint32_t receivedReward) {
    // Both fields change in one step, so that subscribers do not see new points beside an old
    // claim count.
    ChangeHomeGen(id, [&](wire::HomeGenData& record) {
        record.point = point;
        record.received_reward = receivedReward;
    });
}

void UserData::UpdateHomeGenPointPerRound(uint32_t id, uint32_t pointPerRound) {
    ChangeHomeGen(id, [&](wire::HomeGenData& record) { record.point_per_round = pointPerRound; });
}

void UserData::UpdateHomeGenValue(uint32_t id, uint32_t value) {
    ChangeHomeGen(id, [&](wire::HomeGenData& record) { record.value = value; });
}

void UserData::UpdateHomeGenTime(uint32_t id, uint64_t remain) {
    ChangeHomeGen(id, [&](wire::HomeGenData& record) { record.remain = remain; });
}

void UserData::ChangeHomeGen(uint32_t id, const std::function<void(wire::HomeGenData&)>& change) {
    std::optional<wire::HomeGenData> record = homeGenData.TryGetValue(id);
    // An update carries only some of the fields, so no record is made up for an unknown id.
    if (!record) {
        Log::Warning("Not found home {} generate data.", id);
        return;
    }
    change(*record);
    // The change was made on a copy, so it counts only once it is set here. The comparison is
    // skipped so that a push that repeats a value, such as the same remaining time twice, still
    // goes out.
    homeGenData.SetValue(id, *record, /*ignoreCompareValue=*/true);
}

}  // namespace qf
