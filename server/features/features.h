/// The features of the game, one file each, and what they offer one another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/game/call.h"

namespace qf::server {

void AddArena(Handlers& handlers);
void AddCatCare(Handlers& handlers);
void AddCommands(Handlers& handlers);
void AddGacha(Handlers& handlers);
void AddGrowth(Handlers& handlers);
void AddHouse(Handlers& handlers);
void AddInbox(Handlers& handlers);
void AddMissions(Handlers& handlers);
void AddProfile(Handlers& handlers);
void AddPurchases(Handlers& handlers);
void AddRegeneration(Handlers& handlers);
void AddShop(Handlers& handlers);
void AddStory(Handlers& handlers);
void AddTeams(Handlers& handlers);
void AddTutorial(Handlers& handlers);

inline void AddFeatures(Handlers& handlers) {
    AddArena(handlers);
    AddCatCare(handlers);
    AddCommands(handlers);
    AddGacha(handlers);
    AddGrowth(handlers);
    AddHouse(handlers);
    AddInbox(handlers);
    AddMissions(handlers);
    AddProfile(handlers);
    AddPurchases(handlers);
    AddRegeneration(handlers);
    AddShop(handlers);
    AddStory(handlers);
    AddTeams(handlers);
    AddTutorial(handlers);
}

/// Everything a client needs after it has logged in, ending with the lobby or its unfinished match.
void SendSnapshot(Call& call);

/// Gives what time has brought since the last request. Runs before every handler.
void PassTime(Call& call);

/// Adds the home generators' rounds that are due, and collects what collects itself.
void GrowHomeGens(Call& call);

/// The home generators as they stand, with the time left in the round.
void SendHomeGens(Call& call);

/// Type 0 is the day's set and 1 the week's.
wire::GameMission CurrentMissions(Call& call, uint32_t type);

/// Counts once a day, however often the player connects.
void CountLogin(Call& call);

/// The current world with its next stage, and the worlds that are open.
void SendStoryProgress(Call& call);

/// Puts the client back into its unfinished match; false if there is none.
bool ResumeStoryMatch(Call& call);

/// Gives what a store product holds, on a receipt that has been checked.
void CreditPurchase(Call& call, const Rules::Product& product);

/// Opens the arena once the defence team has been saved, and tells the client.
void EnableArena(Call& call);
/// Tells a client that logs in whether its arena is open.
void SendArenaFeature(Call& call);
/// Puts the client back into its unfinished arena match; false if there is none.
bool ResumeArenaMatch(Call& call);
bool InArenaMatch(Call& call);

/// The kinds of inbox entries.
inline constexpr uint32_t INBOX_PURCHASE = 0;
inline constexpr uint32_t INBOX_REWARD = 1;
inline constexpr uint32_t INBOX_GACHA = 2;
/// Keeps what was given in the inbox, and tells the client of one more unread entry.
void AddToInbox(Call& call, uint32_t type, const wire::RewardResult& result);
/// One entry for all of them.
void AddToInbox(Call& call, uint32_t type, const std::vector<wire::RewardResult>& results);
void SendInboxUnread(Call& call);
/// How often an account may still buy a store row that has a limit.
uint64_t StorePurchasesLeft(Call& call, const table::ShopEntry& row);

/// The day's offer, once a day from a team's second day on: the first promotion that the player may still
/// buy.
std::vector<wire::ShopPromotion> TakeDailyOffer(Call& call);

/// The gachas that are open.
void SendGachas(Call& call);

/// The gacha that only the tutorial opens, and the feature that shows it alone.
inline constexpr auto TUTORIAL_GACHA = "tutorial";
inline constexpr uint32_t TUTORIAL_GACHA_FEATURE = 3;
/// From the tutorial's gacha step until the tutorial that holds it is over.
bool TutorialGachaOpen(Call& call);
/// At the gacha step only.
bool TutorialGachaDrawable(Call& call);
/// Ends the step that waits for the draw.
void DrewTutorialGacha(Call& call);

/// At login: goes back to a step that a client coming in afresh can play, and does what that step needs.
void ResumeTutorial(Call& call);
/// Names the current step of the tutorial, unless it is over.
void SendTutorial(Call& call);
/// An empty id ends the tutorial. Refuses a step that the tutorials of the road do not have.
void SetTutorial(Call& call, const std::string& id, uint32_t step);

/// A developer's command, whether or not clients may use them.
void RunCommand(Call& call, const std::string& command);

}  // namespace qf::server
