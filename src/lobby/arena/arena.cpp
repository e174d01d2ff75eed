/*
 * Fills the arena window and its ranking, history and reward panels. UIArena::Setup stores what it
 * is given, subscribes to three receiver events and only then sends the first request. The
 * refresh, ranking and history buttons send further requests, and the event that answers redraws
 * the window or loads a panel; the reward panel needs no request, because its data comes from the
 * database. Opponent rows are reused from one reply to the next, while the lists inside the panels
 * are destroyed and built again. OnDestroyed drops the subscriptions, which are keyed by the
 * window itself.
 */
#include "lobby/arena/arena.h"

#include <algorithm>

#include "core/loading/format.h"
#include "core/loading/resource_loader.h"
#include "core/state/loads.h"
#include "data/store/player_cats.h"
#include "data/tables/const_tables.h"
#include "lobby/rewards/reward_view.h"
#include "net/client/delegate_receiver.h"
#include "net/client/network_helper.h"

namespace qf {

QF_COMPONENT(UIOpponentListItem);
QF_COMPONENT(UIRankingListItem);
QF_COMPONENT(UIRanking);
QF_COMPONENT(UIArenaHsitoryListItem);
QF_COMPONENT(UIArenaHistory);
QF_COMPONENT(UIArenaRewardListItem);
QF_COMPONENT(UIArenaReward);
QF_COMPONENT(UIArena);

namespace {

// Ranks travel as unsigned numbers but the lookup takes an int, so larger values are capped first:
// 3,000,000,000 becomes 2,147,483,647 instead of turning negative in the cast.
ArenaRankingType RankingTypeOf(uint32_t rank) {
    return Utility::GetArenaRankingTypeFromRank(static_cast<int>(std::min<uint32_t>(rank, INT32_MAX)));
}

}  // namespace

void ShowBadge(const Handle<BadgeCombiner>& badge, const wire::UserBadge& parts) {
    if (!badge) {
        return;
    }
    // Parts are added one at a time by the callback below, so the old ones have to go first or a
    // reused row would show two badges mixed. The callback holds its own copy of the handle and
    // does not depend on the caller's reference.
    badge->ClearBadgePart();
    Utility::LoadBadgeV2(
        parts, badge, [badge](Ref<Sprite> part, Color tint) { badge->AddBadgePart(std::move(part), tint); });
}

void UIOpponentListItem::Describe(Fields& fields) {
    fields("displayName", displayName);
    fields("rank", rank);
    fields("power", power);
    fields("badgeImg", badgeImg);
    fields("button", button);
    fields("status", status);
    fields("rankBg", rankBg);
}

void UIOpponentListItem::Setup(const std::string& name, uint32_t rankNumber, const wire::UserBadge& badge,
                               uint32_t powerNumber, uint32_t statusPage, Action onClick) {
    displayName->SetPlayerText(name);
    rank->SetNonLocalizedText(Utility::NumberFormat(rankNumber));
    power->SetNonLocalizedText(Utility::NumberFormat(powerNumber));
    ShowBadge(badgeImg, badge);
    status->SetSelectPage(static_cast<int>(statusPage));
    // Rows are set up again with each new match list, so the listener is replaced; otherwise a
    // click could still start a match against the opponent shown before.
    button->AddAndReplaceListener(std::move(onClick));
    button->Interatable(statusPage == 0);
    rankBg->Setup(RankingTypeOf(rankNumber));
    // The label holds only formatted text, so the number is kept apart for
    // SetLowestPowerFirstSibling to compare. It is capped like the rank to stay positive as an
    // int.
    powerNum = static_cast<int>(std::min<uint32_t>(powerNumber, INT32_MAX));
}

void UIRankingListItem::Describe(Fields& fields) {
    fields("displayName", displayName);
    fields("badgeImg", badgeImg);
    fields("rank", rank);
    fields("power", power);
    fields("rankBg", rankBg);
}

void UIRankingListItem::Setup(const std::string& name, const wire::UserBadge& badge, uint32_t rankNumber,
                              uint32_t powerNumber) {
    displayName->SetPlayerText(name);
    ShowBadge(badgeImg, badge);
    rank->SetNonLocalizedText(Utility::NumberFormat(rankNumber));
    power->SetNonLocalizedText(Utility::NumberFormat(powerNumber));
    rankBg->Setup(RankingTypeOf(rankNumber));
}

void UIRanking::Describe(Fields& fields) {
    fields("listItemTemplate", listItemTemplate);
    fields("listContent", listContent);
    fields("me", me);
}

void UIRanking::Setup(const std::vector<wire::PlayerInfo>& playerList, const wire::PlayerInfo& player) {
    // The player's own row is a fixed part of the panel and is filled in place with the real
    // badge; the rows of the list below are instantiated and get the default badge.
    me->Setup(player.display_name, player.badge, player.rank, player.power);
    listContent->DestroyChildren();
    for (const wire::PlayerInfo& row : playerList) {
        listItemTemplate.Instantiate(listContent)
            ->Setup(row.display_name, Qen::Const::DEFAULT_PLAYER_BADGE, row.rank, row.power);
    }
}

void UIArenaHsitoryListItem::Describe(Fields& fields) {
    fields("time", time);
    fields("type", type);
    fields("player", player);
    fields("badge", badge);
    fields("result", result);
    fields("revenge", revenge);
}

void UIArenaHsitoryListItem::Setup(const wire::ArenaHistory& data,
                                   const std::function<void(uint32_t historyId)>& onRevenge) {
    ShowBadge(badge, data.badge);
    time->SetNonLocalizedText(Utility::ConvertSecondToTimeFormat(data.time));
    type->SetSelectPage(static_cast<int>(data.type));
    player->SetPlayerText(data.display_name);
    // States count from 1 and pages from 0, so state 1 selects page 0 and state 2 selects page 1.
    result->SetSelectPage(static_cast<int>(data.state) - 1);
    // The button is optional in the row's layout. Where it exists, it shows only for a record
    // whose revenge value is not zero.
    if (revenge) {
        revenge->SetActive(data.revenge != 0);
        // The id and the callback are captured by value, because the button can be pressed long
        // after the reference to the record has gone.
        revenge->AddAndReplaceListener([onRevenge, id = data.history_id] { CallIfSet(onRevenge, id); });
    }
}

void UIArenaHistory::Describe(Fields& fields) {
    fields("listItemTemplate", listItemTemplate);
    fields("listContent", listContent);
    fields("empty", empty);
}

void UIArenaHistory::Setup(const std::vector<wire::ArenaHistory>& data,
                           const std::function<void(uint32_t)>& onRevenge) {
    listContent->DestroyChildren();
    for (const wire::ArenaHistory& row : data) {
        listItemTemplate.Instantiate(listContent)->Setup(row, onRevenge);
    }
    // The placeholder node and the rows exclude each other: it is switched on for an empty list
    // and off again otherwise.
    empty->SetActive(data.empty());
}

void UIArenaRewardListItem::Describe(Fields& fields) {
    fields("text", text);
    fields("rewardView", rewardView);
    fields("rankBg", rankBg);
}

void UIArenaRewardListItem::Setup(const std::string& name, ArenaRankingType rankingType,
                                  const std::vector<Reward>& rewards, const Database& database) {
    // The reward key doubles as the end of the text key, so "top10" shows the text
    // "arena_reward_top10". A new key in the table therefore needs a text of that form.
    text->SetText("arena_reward_" + name);
    rankBg->Setup(rankingType);
    rewardView->Setup(database, rewards);
}

// Searches a short fixed list for an exact match, so "top10" and "top10percent" cannot be
// confused. A key that is not listed gets RANK_DEFAULT, and its row is still shown.
ArenaRankingType UIArenaReward::GetArenaRankingTypeByArenaRewardKey(const std::string& key) {
    using enum ArenaRankingType;
    static const std::pair<std::string_view, ArenaRankingType> KEYS[]{{"first_place", RANK_1},
                                                                      {"second_place", RANK_2},
                                                                      {"third_place", RANK_3},
                                                                      {"top10", RANK_TOP_10},
                                                                      {"top50", RANK_TOP_50},
                                                                      {"top100", RANK_TOP_100},
                                                                      {"top10percent", RANK_TOP_10_PERCENT}};
    for (const auto& [name, type] : KEYS) {
        if (key == name) {
            return type;
        }
    }
    return RANK_DEFAULT;
}

void UIArenaReward::Describe(Fields& fields) {
    fields("listItemTemplate", listItemTemplate);
    fields("listContent", listContent);
}

void UIArenaReward::Setup(const Database& database, const table::Arena& arena) {
    listContent->DestroyChildren();
    // Rows appear in the order in which the table's container yields its entries; nothing sorts
    // them here.
    for (const auto& [key, rewards] : arena.Reward) {
        listItemTemplate.Instantiate(listContent)
            ->Setup(key, GetArenaRankingTypeByArenaRewardKey(key), rewards, database);
    }
}

void UIArena::Describe(Fields& fields) {
    fields("opponentListItem", opponentListItem);
    fields("opponentList", opponentList);
    fields("refreshButton", refreshButton);
    fields("rankingButton", rankingButton);
    fields("historyButton", historyButton);
    fields("rewardButton", rewardButton);
    fields("manageButton", manageButton);
    fields("rank", rank);
    fields("player", player);
    fields("power", power);
    fields("refreshCost", refreshCost);
    fields("season", season);
    fields("rankBg", rankBg);
    fields("badgeImg", badgeImg);
}

void UIArena::Setup(const Param& param) {
    // Only addresses are kept for these three, while the name, badge and callbacks are copied. The
    // listeners and replies below use the pointers long after `param` is gone.
    resourceLoader = &param.ResourceLoader;
    database = &param.Database;
    receiver = &param.Receiver;
    slot = param.Slot;
    playerName = param.PlayerName;
    badgeData = param.BadgeData;
    onPlay = param.OnPlay;
    onRevenge = param.OnRevenge;

    // The place is not known until the first match list arrives, so the label is blanked rather
    // than left with its layout text.
    rank->SetNonLocalizedText("");
    player->SetPlayerText(playerName);
    ShowBadge(badgeImg, badgeData);
    power->SetNonLocalizedText(Utility::NumberFormat(Utility::GetTeamPower(static_cast<int>(slot))));
    refreshCost->SetNonLocalizedText(std::to_string(database->GetConst().ArenaRefreshCost));

    manageButton->AddListener(param.OnManageTeam);
    refreshButton->AddListener([this] { RequestRefresh(); });
    rankingButton->AddListener([this] { RequestRank(); });
    historyButton->AddListener([this] { RequestHistory(); });
    rewardButton->AddListener([this] { CreatePanelArenaReward(*database, database->GetArena()); });

    // The handlers must be in place before the request at the end of this method, so that its
    // answer finds them. `this` is the key by which OnDestroyed removes them.
    receiver->OnMultiPlayerMatchList.Add(this, [this](uint32_t round, uint32_t place, const auto& players) {
        OnMultiPlayerMatchList(round, place, players);
    });
    receiver->OnLeaderboardResult.Add(this, [this](uint32_t place, const auto& players, uint32_t updated) {
        OnLeaderboardResult(place, players, updated);
    });
    receiver->OnArenaHistoryData.Add(this, [this](const auto& data) { OnArenaHistoryData(data); });
    // This first request bypasses WaitForReply, so the refresh button stays usable while it is on
    // its way.
    NetworkHelper::SendMultiPlayerRequest();
}

void UIArena::OnDestroyed() {
    // The receiver is null if the window is destroyed before Setup has run. Without the removals
    // the receiver would go on calling lambdas that hold a dangling `this`.
    if (receiver != nullptr) {
        receiver->OnMultiPlayerMatchList.Remove(this);
        receiver->OnLeaderboardResult.Remove(this);
        receiver->OnArenaHistoryData.Remove(this);
    }
}

// One lambda serves as the listener for the reply, a dialog code and an error; its variadic
// parameter lets it fit events with different arguments. It is registered before `send` runs, so
// an answer cannot arrive unheard. Without a button there is nothing to lock, and the request is
// simply sent.
template <class Reply>
void UIArena::WaitForReply(const Handle<ButtonManager>& button, Reply& reply, void (*send)()) {
    if (button) {
        button->Interatable(false);
        // The reply or a refusal in its place gives the button back; whichever comes first takes the other.
        const Owner waiting = button;
        // The receiver pointer is copied out of the window, so the lambda never touches `this` and
        // can still run after the window is gone. The button may be gone by then as well, hence
        // the check before it is enabled.
        const auto done = [receiver = receiver, &reply, button, waiting](const auto&...) {
            reply.Remove(waiting);
            receiver->OnDialogCode.Remove(waiting);
            receiver->OnError.Remove(waiting);
            if (button) {
                button->Interatable(true);
            }
        };
        reply.Add(waiting, done);
        receiver->OnDialogCode.Add(waiting, done);
        receiver->OnError.Add(waiting, done);
    }
    send();
}

void UIArena::RequestRefresh() {
    WaitForReply(refreshButton, receiver->OnMultiPlayerMatchList, NetworkHelper::SendMultiPlayerRefresh);
}

void UIArena::RequestRank() {
    WaitForReply(rankingButton, receiver->OnLeaderboardResult, NetworkHelper::SendLeaderboardRequest);
}

void UIArena::RequestHistory() {
    WaitForReply(historyButton, receiver->OnArenaHistoryData, NetworkHelper::SendRequestArenaHistory);
}

void UIArena::OnMultiPlayerMatchList(uint32_t round, uint32_t place,
                                     const std::vector<wire::PlayerInfoArena>& players) {
    season->SetText("arena_season", {std::to_string(round)});
    rank->SetNonLocalizedText(std::to_string(place));
    rankBg->Setup(RankingTypeOf(place));
    UpdateOpponent(players);
}

// Refills existing rows and creates new ones only when the list outgrows them. With 5 rows and 3
// opponents, rows 0 to 2 are refilled and rows 3 and 4 hidden; a later list of 6 shows those two
// again and instantiates one more.
void UIArena::UpdateOpponent(const std::vector<wire::PlayerInfoArena>& data) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Since `i` rises by one and a row is added whenever it reaches the end, `opponents[i]`
        // exists on each pass.
        if (i == opponents.size()) {
            opponents.push_back(opponentListItem.Instantiate(opponentList));
        }
        const wire::PlayerInfoArena& opponent = data[i];
        opponents[i]->SetActive(true);
        // The click reports the opponent's position in the received list, not its rank. Index and
        // name are copied, because `data` is valid only during this call.
        opponents[i]->Setup(opponent.display_name, opponent.rank, Qen::Const::DEFAULT_PLAYER_BADGE,
                            opponent.power, opponent.state,
                            [this, index = static_cast<uint32_t>(i), name = opponent.display_name] {
                                CallIfSet(onPlay, index, name);
                            });
    }
    // A shorter list hides the rows that are left over.
    for (std::size_t i = data.size(); i < opponents.size(); ++i) {
        opponents[i]->SetActive(false);
    }
}

void UIArena::SetLowestPowerFirstSibling() {
    Handle<UIOpponentListItem> lowest;
    for (const Handle<UIOpponentListItem>& row : opponents) {
        // Rows left over from a longer list are hidden, and count for nothing.
        if (row->GetNode().ActiveSelf() && (!lowest || row->GetPower() < lowest->GetPower())) {
            lowest = row;
        }
    }
    if (lowest) {
        // Only the order on screen changes. `opponents` keeps its order, so the indices passed to
        // onPlay still match the received list.
        lowest->GetNode().SetAsFirstSibling();
    }
}

void UIArena::OnLeaderboardResult(uint32_t place, const std::vector<wire::PlayerInfo>& players, uint32_t) {
    // A negative power would wrap to a huge number when made unsigned, so it is raised to 0 first.
    const auto teamPower = static_cast<uint32_t>(std::max(Utility::GetTeamPower(static_cast<int>(slot)), 0));
    // The reply gives only the player's place; the rest of the row comes from values stored in
    // Setup. The braces fill wire::PlayerInfo by position, so they depend on the order of its
    // fields.
    UpdateRanking({place, teamPower, playerName, badgeData}, players);
}

void UIArena::UpdateRanking(const wire::PlayerInfo& me, const std::vector<wire::PlayerInfo>& players) {
    // Both values are copied into the callback, so it does not matter how late the panel is ready.
    // A panel without the component is left as it is.
    resourceLoader->LoadAndNewUI("ArenaRanking", this, [me, players](const Handle<Node>& panel) {
        if (const Handle<UIRanking> ranking = panel->GetComponent<UIRanking>()) {
            ranking->Setup(players, me);
        }
    });
}

void UIArena::OnArenaHistoryData(const std::vector<wire::ArenaHistory>& data) {
    UpdateHistory(data);
}

std::string UIArena::HistoryName(uint32_t historyId) const {
    // Compares by the history_id member and takes the first match.
    const auto found = std::ranges::find(history, historyId, &wire::ArenaHistory::history_id);
    return found == history.end() ? "" : found->display_name;
}

void UIArena::UpdateHistory(const std::vector<wire::ArenaHistory>& data) {
    // Stored before the panel is loaded, so that HistoryName can already answer when a revenge
    // button reports its id.
    history = data;
    resourceLoader->LoadAndNewUI(
        "ArenaHistory", this, [data, revenge = onRevenge](const Handle<Node>& panel) {
            if (const Handle<UIArenaHistory> history = panel->GetComponent<UIArenaHistory>()) {
                history->Setup(data, revenge);
            }
        });
}

void UIArena::CreatePanelArenaReward(const Database& data, const table::Arena& arena) {
    // The tables are captured by reference rather than copied, so both must stay alive until the
    // panel has loaded.
    resourceLoader->LoadAndNewUI("ArenaReward", this, [&data, &arena](const Handle<Node>& panel) {
        if (const Handle<UIArenaReward> rewards = panel->GetComponent<UIArenaReward>()) {
            rewards->Setup(data, arena);
        }
    });
}

}  // namespace qf
