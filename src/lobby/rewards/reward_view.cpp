/*
 * Collects reward rows into slots and loads the popup that holds such a list. Both Setup overloads
 * convert their rewards to RewardData and end in SetData, which binds the slots on first use and
 * then appends.
 */
#include "lobby/rewards/reward_view.h"

#include "ui/game/slot_script.h"

namespace qf {

QF_COMPONENT(RewardView);
QF_COMPONENT(UIReward);

void RewardView::Describe(Fields& fields) {
    fields("container", container);
    fields("slotTemplate", slotTemplate);
}

void RewardView::Setup(const Database& database, const wire::RewardResult& rewardData) {
    SetData(Utility::CreateRewardDataFromRewardResult(rewardData, database));
}

// The database argument is not used; the conversion takes the current one.
void RewardView::Setup(const Database&, const std::vector<Reward>& rewardData) {
    SetData(Utility::CreateRewardDataFromRewardDetail(rewardData));
}

void RewardView::SetData(const std::vector<RewardData>& added) {
    // Not on creation: a view may be filled while it is still hidden.
    if (!std::exchange(isBound, true)) {
        rows.Bind(container, slotTemplate, Utility::SetSlotFromStageRewardList);
    }
    // Each row is copied, so it can be changed and moved while the caller's list stays as it was.
    for (RewardData row : added) {
        switch (row.Type) {
            case RewardType::Item:
            case RewardType::Currency:
            case RewardType::Unique:
                // Rank has no meaning for these kinds and is cleared; equipment, furniture and
                // cats keep theirs.
                row.Rank = 0;
                [[fallthrough]];
            case RewardType::Equipment:
            case RewardType::Furniture:
            case RewardType::Cat:
                rows.Add(std::move(row));
                break;
            default:
                // Nothing to show, or a kind this version does not know.
                break;
        }
    }
}

void UIReward::Create(const ResourceLoader& resourceLoader, Owner owner,
                      std::function<void(Handle<UIReward>)> callback) {
    // The callback is held by value because the load may finish after Create has returned.
    resourceLoader.LoadAndNewUI("GetRewardTemplate", std::move(owner), [callback](const Handle<Node>& popup) {
        callback(popup->GetComponent<UIReward>());
    });
}

void UIReward::Describe(Fields& fields) {
    UICloseable::Describe(fields);
    fields("text", text);
    fields("rewardView", rewardView);
}

}  // namespace qf
