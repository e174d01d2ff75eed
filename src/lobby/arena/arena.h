/// The arena's window: the player's place in the season, the opponents to challenge, and the panels of the
/// ranking, the past matches and the season's prizes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/formulas/cat_classes.h"
#include "data/tables/database.h"
#include "engine/scene/template.h"
#include "net/wire/records.h"
#include "ui/game/rank.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/images/badge_combiner.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

struct DelegateReceiver;
class ResourceLoader;
class RewardView;

/// Clears the badge and builds it again from its parts.
void ShowBadge(const Handle<BadgeCombiner>& badge, const wire::UserBadge& parts);

// One row of the opponent list. It knows nothing of its index: the window puts that into the click
// action it passes to Setup.
class UIOpponentListItem : public Component {
public:
    void Describe(Fields& fields) override;
    /// Only an opponent whose status is 0 can be challenged.
    void Setup(const std::string& name, uint32_t rank, const wire::UserBadge& badge, uint32_t power,
               uint32_t status, Action onClick);
    // The power from the last Setup, capped at INT32_MAX, or 0 before the first one.
    int GetPower() const { return powerNum; }

private:
    Handle<LocalizedTextBase> displayName;
    Handle<LocalizedTextBase> rank;
    Handle<LocalizedTextBase> power;
    Handle<BadgeCombiner> badgeImg;
    Handle<ButtonManager> button;
    // Its page number is the opponent's state as received, and the same number decides whether the
    // button works.
    Handle<PageSelecter> status;
    Handle<UIRankBg> rankBg;
    int powerNum = 0;
};

// A ranking row, used both for the instantiated list and for the player's own fixed row.
class UIRankingListItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const std::string& name, const wire::UserBadge& badge, uint32_t rank, uint32_t power);

private:
    Handle<LocalizedTextBase> displayName;
    Handle<BadgeCombiner> badgeImg;
    Handle<LocalizedTextBase> rank;
    Handle<LocalizedTextBase> power;
    Handle<UIRankBg> rankBg;
};

class UIRanking : public Component {
public:
    void Describe(Fields& fields) override;
    // `playerList` replaces the rows of the list, and `player` fills the separate row `me`,
    // whether or not the player is also in the list.
    void Setup(const std::vector<wire::PlayerInfo>& playerList, const wire::PlayerInfo& player);

private:
    Template<UIRankingListItem> listItemTemplate;
    Handle<Node> listContent;
    Handle<UIRankingListItem> me;
};

// One past match. The row only reports its history id when revenge is pressed; the opponent's name
// can then be found with UIArena::HistoryName.
class UIArenaHsitoryListItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const wire::ArenaHistory& data, const std::function<void(uint32_t historyId)>& onRevenge);

private:
    Handle<LocalizedTextBase> time;
    Handle<PageSelecter> type;
    Handle<LocalizedTextBase> player;
    Handle<BadgeCombiner> badge;
    Handle<PageSelecter> result;
    // May be missing from the layout; Setup checks it before use.
    Handle<ButtonManager> revenge;
};

class UIArenaHistory : public Component {
public:
    void Describe(Fields& fields) override;
    // The same callback is handed to each row, which calls it with its own id.
    void Setup(const std::vector<wire::ArenaHistory>& data, const std::function<void(uint32_t)>& onRevenge);

private:
    Template<UIArenaHsitoryListItem> listItemTemplate;
    Handle<Node> listContent;
    Handle<Node> empty;
};

class UIArenaRewardListItem : public Component {
public:
    void Describe(Fields& fields) override;
    // `name` is the raw key from the reward table, not a text to display.
    void Setup(const std::string& name, ArenaRankingType rankingType, const std::vector<Reward>& rewards,
               const Database& database);

private:
    Handle<LocalizedTextBase> text;
    Handle<RewardView> rewardView;
    Handle<UIRankBg> rankBg;
};

class UIArenaReward : public Component {
public:
    // Static, because it depends on nothing but the key.
    static ArenaRankingType GetArenaRankingTypeByArenaRewardKey(const std::string& key);

    void Describe(Fields& fields) override;
    void Setup(const Database& database, const table::Arena& arena);

private:
    Template<UIArenaRewardListItem> listItemTemplate;
    Handle<Node> listContent;
};

// Setup has to run before any of the other methods that send requests or load panels, since the
// loader, database and receiver are null until then.
class UIArena : public Component {
public:
    // The types are written with qf:: because the members bear the same names as their types.
    struct Param {
        // The loader, the database and the receiver are kept by address and must outlive the
        // window.
        const qf::ResourceLoader& ResourceLoader;
        const qf::Database& Database;
        DelegateReceiver& Receiver;
        /// The defence team's preset.
        uint32_t Slot = 0;
        std::string PlayerName;
        wire::UserBadge BadgeData{};
        /// The opponent's place in the list, and its name.
        std::function<void(uint32_t index, const std::string& name)> OnPlay;
        Action OnManageTeam;
        // Receives the id of the record, not its position in the history list.
        std::function<void(uint32_t historyId)> OnRevenge;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

    // The three requests lock their own button until an answer or a refusal comes; the results
    // arrive through the handlers below.
    void RequestRefresh();
    void RequestRank();
    void RequestHistory();

    // Sets the season, the place and its background, then passes the players on to UpdateOpponent.
    void OnMultiPlayerMatchList(uint32_t round, uint32_t rank,
                                const std::vector<wire::PlayerInfoArena>& players);
    void UpdateOpponent(const std::vector<wire::PlayerInfoArena>& data);
    // `lastUpdated` is part of the event but is not used.
    void OnLeaderboardResult(uint32_t rank, const std::vector<wire::PlayerInfo>& players,
                             uint32_t lastUpdated);
    void UpdateRanking(const wire::PlayerInfo& me, const std::vector<wire::PlayerInfo>& players);
    void OnArenaHistoryData(const std::vector<wire::ArenaHistory>& data);
    // Replaces the stored history as well as showing it, so HistoryName forgets matches that are
    // not in `data`.
    void UpdateHistory(const std::vector<wire::ArenaHistory>& data);
    /// Moves the first of the weakest opponents to the top of the list.
    void SetLowestPowerFirstSibling();
    void CreatePanelArenaReward(const Database& database, const table::Arena& arena);

    // Can hold more rows than there are opponents: leftovers from a longer list stay at the end,
    // inactive.
    const std::vector<Handle<UIOpponentListItem>>& Opponents() const { return opponents; }
    /// The opponent of a past match in the history last shown; empty when there is none.
    std::string HistoryName(uint32_t historyId) const;

protected:
    void OnDestroyed() override;

private:
    /// Disables `button` until the next reply of `reply`, then sends the request.
    template <class Reply>
    void WaitForReply(const Handle<ButtonManager>& button, Reply& reply, void (*send)());

    Template<UIOpponentListItem> opponentListItem;
    Handle<Node> opponentList;
    Handle<ButtonManager> refreshButton;
    Handle<ButtonManager> rankingButton;
    Handle<ButtonManager> historyButton;
    Handle<ButtonManager> rewardButton;
    Handle<ButtonManager> manageButton;
    Handle<LocalizedTextBase> rank;
    Handle<LocalizedTextBase> player;
    Handle<LocalizedTextBase> power;
    Handle<LocalizedTextBase> refreshCost;
    Handle<LocalizedTextBase> season;
    Handle<UIRankBg> rankBg;
    Handle<BadgeCombiner> badgeImg;

    const ResourceLoader* resourceLoader = nullptr;
    const Database* database = nullptr;
    DelegateReceiver* receiver = nullptr;
    // Grows to the longest list received so far and never shrinks. The index of a row equals the
    // index of its opponent in the last match list.
    std::vector<Handle<UIOpponentListItem>> opponents;
    std::function<void(uint32_t, const std::string&)> onPlay;
    std::function<void(uint32_t)> onRevenge;
    uint32_t slot = 0;
    std::string playerName;
    // Kept, like the name and the slot, to build the player's own ranking row when a leaderboard
    // reply comes.
    wire::UserBadge badgeData{};
    std::vector<wire::ArenaHistory> history;
};

}  // namespace qf
