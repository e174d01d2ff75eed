// The subscriptions to the store's lists and counts.
#include "data/store/user_data.h"

namespace qf {

// UpdateItemData and RemoveItemSlot do not raise this event, so several changes can be followed by
// a single InvokeOnUpdateItem.
void UserData::SubscribeOnUpdateItem(const Owner& owner, Subscriber<std::vector<ItemData>> listener) {
    OnUpdateItem.Add(owner, std::move(listener));
}

void UserData::SubscribeOnUpdateUnique(const Owner& owner, Subscriber<std::vector<UniqueData>> listener) {
    OnUpdateUnique.Add(owner, std::move(listener));
}

void UserData::SubscribeOnUpdateEquipment(const Owner& owner,
                                          Subscriber<std::vector<EquipmentData>> listener) {
    OnUpdateEquipment.Add(owner, std::move(listener));
}

// UpdateCatData raises this by itself, but RemoveCatSlot and an edit through EditCat do not; their
// callers have to.
void UserData::SubscribeOnUpdateCat(const Owner& owner, Subscriber<std::vector<CatData>> listener) {
    OnUpdateCat.Add(owner, std::move(listener));
}

// In UpdateCatData this comes after the list's event, so the list already holds the new cat when a
// listener runs.
void UserData::SubscribeOnUpdateIndividualCat(const Owner& owner, Subscriber<CatData> listener) {
    OnUpdateIndividualCat.Add(owner, std::move(listener));
}

void UserData::SubscribeOnUpdateFurniture(const Owner& owner,
                                          Subscriber<std::vector<ItemFurnitureData>> listener) {
    OnUpdateFurniture.Add(owner, std::move(listener));
}

// Copying the array copies only its pointers, so a listener that does so shares the MissionData
// objects with the store.
void UserData::SubscribeOnUpdateMission(const Owner& owner, Subscriber<Missions> listener) {
    OnUpdateMission.Add(owner, std::move(listener));
}

void UserData::SubscribeOnUpdateHomeData(const Owner& owner,
                                         Subscriber<std::vector<wire::HomeData>> listener) {
    OnUpdateHomeData.Add(owner, std::move(listener));
}

// Raised by SetCurrentCatRoomIdx once the index is stored, and before the event that carries the
// room itself. SetHomeData changes the index without it.
void UserData::SubscribeOnUpdateCatRoomIdx(const Owner& owner, Subscriber<int> listener) {
    OnUpdateCatRoomIdx.Add(owner, std::move(listener));
}

void UserData::SubscribeOnUpdateCurrentRoomData(const Owner& owner, Subscriber<wire::HomeData> listener) {
    OnUpdateCurrentRoomData.Add(owner, std::move(listener));
}

// SetBindAccount changes one flag silently; one invocation afterwards reports all the flags
// together.
void UserData::SubscribeOnBindAccount(const Owner& owner, Subscriber<BindFlags> listener) {
    onBindAccount.Add(owner, std::move(listener));
}

// Unlike the events above, this may call the subscriber before it returns, with the present value,
// so whatever the subscriber uses must be ready beforehand.
void UserData::SubscribeOutfitId(const Owner& owner, Subscriber<uint32_t> subscriber) {
    outfitId.Subscribe(owner, std::move(subscriber));
}

void UserData::SubscribeInboxUnread(const Owner& owner, Subscriber<int> subscriber) {
    inboxUnreadCount.Subscribe(owner, std::move(subscriber));
}

void UserData::SubscribeMissionNoti(const Owner& owner, Subscriber<int> subscriber) {
    missionNotification.Subscribe(owner, std::move(subscriber));
}

}  // namespace qf
