/*
 * Fills the daily and weekly mission lists and a single point track with reward chests that
 * follows the selected tab. Mission data enters through UpdateData, called by the subscription and
 * once by Setup, and a copy stays in missionData for the track, the timer and the notification
 * dots. GetPointProgress does the arithmetic for both the track and the dots. Pressing claim only
 * sends a request; the chests change when the next update arrives. Setup relies on the timer that
 * OnCreated provides, while a tab change may come before Setup.
 */
#include "lobby/missions/mission.h"

#include "core/loading/format.h"
#include "core/loading/main_canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "lobby/rewards/reward_view.h"
#include "net/client/network_helper.h"

namespace qf {

QF_COMPONENT(UIMissionList);
QF_COMPONENT(MissionDataView);
QF_COMPONENT(UIMission);

void UIMissionList::Describe(Fields& fields) {
    fields("nameText", nameText);
    fields("progressText", progressText);
    fields("progressBar", progressBar);
    fields("pointText", pointText);
}

// The name goes in as a localization key, the numbers as literal text. Progress 3 of 12 puts the
// bar at 0.25.
void UIMissionList::Setup(const std::string& name, uint32_t progress, uint32_t progressMax, int point) {
    nameText->SetText(name);
    progressText->SetNonLocalizedText(Utility::NumberFormat(progress) + "/" +
                                      Utility::NumberFormat(progressMax));
    // A mission without a goal counts as done.
    progressBar->SetValueWithoutNotify(
        progressMax == 0 ? 1 : static_cast<float>(progress) / static_cast<float>(progressMax));
    pointText->SetNonLocalizedText(std::to_string(point));
}

void MissionDataView::Setup(Template<UIMissionList> rowTemplate, const Database& database) {
    // Only the first call binds. Later calls keep the first template and database, so the window's
    // Setup can run again without binding the rows twice.
    if (std::exchange(isBound, true)) {
        return;
    }
    // The row filler holds the database by reference and runs whenever rows are shown, so the
    // database must outlive this view.
    rows.Bind(GetNode(), std::move(rowTemplate),
              [&database](UIMissionList& row, const MissionDetail& mission) {
                  row.Setup("mission_" + database.GetMissionNameFromId(mission.MissionId), mission.Progress,
                            mission.ProgressMax, database.GetMissionPointFromId(mission.MissionId));
              });
}

// Each tier's Point is the step from the tier before, not a total, and each tier takes an equal
// share of the bar whatever its size. With steps 10, 20, 30 and 25 points, the totals are 10, 30,
// 60 and the fill is 1/3 + (15/20)/3, about 0.58.
PointProgress GetPointProgress(const std::vector<table::MissionReward>& tiers, uint32_t points,
                               uint32_t claimed) {
    PointProgress shown;
    // With no tiers the loop below never runs, so nothing is divided by this zero.
    const auto count = static_cast<float>(tiers.size());
    uint32_t total = 0;
    for (const table::MissionReward& tier : tiers) {
        const uint32_t before = total;
        // A negative step counts as 0, which keeps the totals from ever falling.
        const auto needed = static_cast<uint32_t>(std::max(tier.Point, 0));
        // Sums that would pass the largest number stay there.
        total = needed > UINT32_MAX - total ? UINT32_MAX : total + needed;
        shown.totals.push_back(total);
        if (points >= total) {
            shown.fill += 1 / count;
        } else if (points > before && needed > 0) {
            shown.fill += static_cast<float>(points - before) / static_cast<float>(needed) / count;
            // Tiers further on add nothing.
            for (std::size_t i = shown.totals.size(); i < tiers.size(); ++i) {
                const auto more = static_cast<uint32_t>(std::max(tiers[i].Point, 0));
                total = more > UINT32_MAX - total ? UINT32_MAX : total + more;
                shown.totals.push_back(total);
            }
            break;
        }
    }
    // `claimed` is a number of tiers, so it is also the index of the next one. With totals 10, 30,
    // 60 and 25 points, one claimed tier gives threshold 30 and no claim; none claimed gives
    // threshold 10 and a claim. Once all are claimed, the threshold rests at the last total and
    // canClaim is false.
    shown.threshold = claimed < shown.totals.size() ? shown.totals[claimed] : total;
    shown.canClaim = points >= shown.threshold && claimed < tiers.size();
    return shown;
}

void UIMission::Describe(Fields& fields) {
    fields("missionTemplate", missionTemplate);
    fields("chestTemplate", chestTemplate);
    fields("separatorTemplate", separatorTemplate);
    fields("conditionTemplate", conditionTemplate);
    fields("rewardPreviewTemplate", rewardPreviewTemplate);
    fields("dailyList", dailyList);
    fields("weeklyList", weeklyList);
    fields("chestParent", chestParent);
    fields("separatorParent", separatorParent);
    fields("conditionParent", conditionParent);
    fields("dailyToggle", dailyToggle);
    fields("weeklyToggle", weeklyToggle);
    fields("notificationEntries", notificationEntries);
    fields("progressText", progressText);
    fields("timerText", timerText);
    fields("progressBar", progressBar);
    fields("claimBtn", claimBtn);
    fields("boxOpenSprite", boxOpenSprite);
}

void UIMission::OnCreated() {
    // Uses the timer already on the text's node, if there is one, and adds one otherwise.
    timer = timerText->GetComponent<CountdownTimerUI>();
    if (!timer) {
        timer = timerText->GetNode().AddComponent<CountdownTimerUI>();
    }
}

void UIMission::Start() {
    // Each listener reacts only to its own toggle turning on, so a switch between tabs redraws
    // once and not twice.
    dailyToggle->onValueChanged.Add(this, [this](bool isOn) {
        if (isOn) {
            ChangeToggleView(true);
        }
    });
    weeklyToggle->onValueChanged.Add(this, [this](bool isOn) {
        if (isOn) {
            ChangeToggleView(false);
        }
    });
    dailyToggle->SetIsOn(true);
}

void UIMission::OnDestroyed() {
    // Empty if the window is destroyed before Setup.
    CallIfSet(unsubscribe, this);
}

void UIMission::Setup(const Param& param) {
    param.SubscribeUpdateData(this, [this](const UserData::Missions& data) { UpdateData(data); });
    database = &param.Database;
    unsubscribe = param.UnsubscribeUpdateData;
    checkFeature = param.OnCheckActiveFeature;
    claimBtn->AddAndReplaceListener([this] {
        // The tab is captured at the press, so the request names the tab the player saw even if
        // the feature check runs its action later.
        CallIfSet(checkFeature, ActiveFeature::INV_CAT_EQUIPMENT_ITEM, Guard([this, tab = currentTab] {
                      // One claim takes every tier reached; a second press before the missions come back
                      // would only be refused. The next mission update sets the button again.
                      claimBtn->Interatable(false);
                      NetworkHelper::SendMissionGetReward(static_cast<uint32_t>(tab));
                  }),
                  Action{});
    });
    // UpdateData fetches these views without a check, so they must exist before the call at the
    // end of Setup.
    for (const Handle<Node>& list : {dailyList, weeklyList}) {
        Handle<MissionDataView> view = list->GetComponent<MissionDataView>();
        if (!view) {
            view = list->AddComponent<MissionDataView>();
        }
        view->Setup(missionTemplate, *database);
    }
    // EndOfPeriod reads missionData, so the copy has to come before the timer is set up.
    missionData = param.MissionData;
    timer->SetupTimer(CountdownTimerUI::TimerType::Full, EndOfPeriod(), timerText, "--");
    UpdateData(param.MissionData);
}

std::optional<WallTime> UIMission::EndOfPeriod() const {
    const auto& period = missionData.at(static_cast<std::size_t>(currentTab));
    const uint64_t left = period ? period->GetDurationRemaing() : 0;
    // No period, or one with no time left, gives the timer no end instead of the present moment.
    if (left == 0) {
        return std::nullopt;
    }
    return Time::Utc() + std::chrono::seconds(left);
}

const table::MissionStruct& UIMission::Table(int tab) const {
    return database->GetMissionByMissionType(tab);
}

void UIMission::ChangeToggleView(bool isDailyOn) {
    // The node two levels above each list is switched, not the list itself.
    dailyList->Parent()->Parent()->SetActive(isDailyOn);
    weeklyList->Parent()->Parent()->SetActive(!isDailyOn);
    currentTab = isDailyOn ? 0 : 1;
    // The toggles can fire before Setup. The tab is then only remembered, and Setup draws the
    // track for it.
    if (database != nullptr) {
        SetupPointProgress();
    }
}

void UIMission::UpdateData(const UserData::Missions& data) {
    missionData = data;
    // Type 0 fills the daily list and any other type the weekly one. A type without a period gets
    // an empty list, which clears its old rows.
    for (std::size_t type = 0; type < data.size(); ++type) {
        std::vector<MissionDetail> missions;
        if (data[type]) {
            for (const auto& [id, mission] : data[type]->Missions) {
                missions.push_back(mission);
            }
        }
        (type == 0 ? dailyList : weeklyList)->GetComponent<MissionDataView>()->Show(std::move(missions));
    }
    SetupPointProgress();
    UpdateNotification();
}

void UIMission::SetupPointProgress() {
    const auto& period = missionData.at(static_cast<std::size_t>(currentTab));
    const uint32_t points = period ? period->Point : 0;
    const uint32_t claimed = period ? period->ReceivedReward : 0;
    const std::vector<table::MissionReward>& tiers = Table(currentTab).Reward;
    const PointProgress shown = GetPointProgress(tiers, points, claimed);

    progressBar->SetValueWithoutNotify(shown.fill);
    progressText->SetNonLocalizedText(Utility::NumberFormat(points) + "/" +
                                      Utility::NumberFormat(shown.totals.empty() ? 0 : shown.totals.back()));
    claimBtn->Interatable(shown.canClaim);

    // The track is rebuilt from nothing on every update and tab change, so no chest keeps a state
    // or an index from the other tab.
    chestParent->DestroyChildren();
    separatorParent->DestroyChildren();
    conditionParent->DestroyChildren();
    Handle<Node> lastSeparator;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        lastSeparator = separatorTemplate.Instantiate(separatorParent);
        const Handle<Node> condition = conditionTemplate.Instantiate(conditionParent);
        condition->FindDeep("Label")->GetComponent<LocalizedTextBase>()->SetNonLocalizedText(
            std::to_string(shown.totals[i]));
        const Handle<ButtonManager> chest = chestTemplate.Instantiate(chestParent);
        chest->GetNode().name += std::to_string(i);
        chest->AddAndReplaceListener([this, i] { CheckReward(i); });
        const Handle<Node> notify = chest->GetNode().FindDeep("Notify");
        // With totals 10, 30, 60, 35 points and one claimed tier, chest 0 is open, chest 1 shows
        // its mark and chest 2 shows neither.
        if (i < claimed) {
            if (const Handle<Image> box = chest->GetNode().FindDeep("Box")->GetComponent<Image>()) {
                box->sprite = boxOpenSprite;
            }
        }
        if (notify) {
            notify->SetActive(i >= claimed && points >= shown.totals[i]);
        }
    }
    // Separators belong between chests, so the last one is made invisible. Its node stays, which
    // keeps as many separators as chests.
    if (lastSeparator) {
        if (const Handle<Image> image = lastSeparator->GetComponentInChildren<Image>()) {
            image->SetEnabled(false);
        }
    }
    // The two tabs end at different times, so the end is worked out again here.
    timer->UpdateTimer(EndOfPeriod());
}

void UIMission::UpdateNotification() {
    for (std::size_t type = 0; type < notificationEntries.size() && type < missionData.size(); ++type) {
        const auto& period = missionData[type];
        if (!notificationEntries[type] || !period) {
            continue;
        }
        // Only the totals are used, and they do not depend on `claimed`, hence the 0.
        const PointProgress shown = GetPointProgress(Table(static_cast<int>(type)).Reward, period->Point, 0);
        const auto reached =
            std::ranges::count_if(shown.totals, [&](uint32_t total) { return total <= period->Point; });
        // Reached tiers less claimed ones: totals 10, 30, 60 with 35 points and one claimed give 2
        // - 1 = 1.
        notificationEntries[type]->SetNotiNumber(static_cast<int>(reached) -
                                                 static_cast<int>(period->ReceivedReward));
    }
}

void UIMission::CheckReward(std::size_t index) {
    const std::vector<table::MissionReward>& tiers = Table(currentTab).Reward;
    if (index >= tiers.size()) {
        return;
    }
    const Handle<UIReward> preview = rewardPreviewTemplate.Instantiate();
    Utility::MoveUIToMainCanvas(preview->GetNode());
    preview->Setup(*database, tiers[index].Reward);
}

}  // namespace qf
