/// The window of the daily and weekly missions, with the point track and its reward chests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "data/store/user_data.h"
#include "engine/scene/template.h"
#include "ui/game/dialog_builder.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/countdown/countdown_timer_ui.h"
#include "ui/kit/lists/data_view.h"
#include "ui/kit/localization/localized_text.h"
#include "ui/kit/widgets/notification_dot.h"

namespace qf {

class Image;
class Slider;
class Toggle;
class UIReward;

using MissionDetail = UserData::MissionData::MissionDetail;

/// One mission: its name, its progress and the points it gives.
class UIMissionList : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const std::string& name, uint32_t progress, uint32_t progressMax, int point);

private:
    Handle<LocalizedTextBase> nameText;
    Handle<LocalizedTextBase> progressText;
    Handle<Slider> progressBar;
    Handle<LocalizedTextBase> pointText;
};

/// The rows of one period's missions, on its own container.
class MissionDataView : public Component {
public:
    void Describe(Fields&) override {}
    void Setup(Template<UIMissionList> rowTemplate, const Database& database);
    void Show(std::vector<MissionDetail> missions) { rows.Show(std::move(missions)); }

private:
    DataView<MissionDetail> rows;
    bool isBound = false;
};

/// Where the point track stands for some points and tiers.
struct PointProgress {
    /// From 0 to 1.
    float fill = 0;
    /// The running total of points that each tier needs.
    std::vector<uint32_t> totals;
    /// The points at which the next tier can be claimed.
    uint32_t threshold = 0;
    bool canClaim = false;
};

PointProgress GetPointProgress(const std::vector<table::MissionReward>& tiers, uint32_t points,
                               uint32_t claimed);

class UIMission : public Component {
public:
    struct Param {
        const UserData::Missions& MissionData;
        const qf::Database& Database;
        const qf::DialogBuilder& DialogBuilder;
        std::function<void(const Owner&, UserData::Subscriber<UserData::Missions>)> SubscribeUpdateData;
        std::function<void(const Owner&)> UnsubscribeUpdateData;
        std::function<void(ActiveFeature, Action run, Action onClose)> OnCheckActiveFeature;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);
    void UpdateData(const UserData::Missions& data);
    void ChangeToggleView(bool isDailyOn);
    /// Shows the rewards of tier `index` of the current tab.
    void CheckReward(std::size_t index);

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;

private:
    const table::MissionStruct& Table(int tab) const;
    void SetupPointProgress();
    void UpdateNotification();
    std::optional<WallTime> EndOfPeriod() const;

    Template<UIMissionList> missionTemplate;
    Template<ButtonManager> chestTemplate;
    Template<> separatorTemplate;
    /// Holds its label in "Label".
    Template<> conditionTemplate;
    Template<UIReward> rewardPreviewTemplate;
    Handle<Node> dailyList;
    Handle<Node> weeklyList;
    Handle<Node> chestParent;
    Handle<Node> separatorParent;
    Handle<Node> conditionParent;
    Handle<Toggle> dailyToggle;
    Handle<Toggle> weeklyToggle;
    /// By mission type.
    std::vector<Handle<NotificationDot>> notificationEntries;
    Handle<LocalizedTextBase> progressText;
    Handle<LocalizedTextBase> timerText;
    Handle<Slider> progressBar;
    Handle<ButtonManager> claimBtn;
    Ref<Sprite> boxOpenSprite;

    Handle<CountdownTimerUI> timer;
    int currentTab = 0;
    UserData::Missions missionData;
    const Database* database = nullptr;
    std::function<void(const Owner&)> unsubscribe;
    std::function<void(ActiveFeature, Action, Action)> checkFeature;
};

}  // namespace qf
