/// A list of reward slots, and the popup that shows one whenever the player receives something.
#pragma once

#include "engine/scene/template.h"
#include "lobby/rewards/reward_data.h"
#include "ui/kit/dialogs/dialog.h"
#include "ui/kit/lists/data_view.h"

namespace qf {

/// `Setup` and `SetData` add to what is shown.
class RewardView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const Database& database, const wire::RewardResult& rewardData);
    void Setup(const Database& database, const std::vector<Reward>& rewardData);
    void SetData(const std::vector<RewardData>& added);
    void ClearData() { rows.Clear(); }

private:
    Handle<Node> container;
    Template<SlotScript> slotTemplate;
    DataView<RewardData> rows;
    bool isBound = false;
};

class UIReward : public UICloseable {
public:
    static void Create(const ResourceLoader& resourceLoader, Owner owner,
                       std::function<void(Handle<UIReward>)> callback);

    void Describe(Fields& fields) override;

    /// `rewardData` is a `RewardResult` or a list of `Reward`; without a title key the template's stays.
    template <class Rewards>
    void Setup(const Database& database, const Rewards& rewardData, Action onClose = {},
               const std::string& title = {}) {
        rewardView->Setup(database, rewardData);
        AddCloseEvent(std::move(onClose));
        if (!title.empty()) {
            text->SetText(title);
        }
    }

private:
    Handle<LocalizedTextBase> text;
    Handle<RewardView> rewardView;
};

}  // namespace qf
