/*
 * Sends a client that logs in the whole state of its account as a run of replies. SendSnapshot
 * first settles what has changed since the last visit, then discards the pushes this caused, and
 * only then reads the account. The run ends with the scene to enter, which is a match in progress
 * if there is one.
 */
#include "server/features/features.h"
#include "server/game/wallet.h"
#include "server/login/logins.h"

namespace qf::server {
namespace {

// Not a plain read: TakeDailyOffer marks the offer as shown, so a second call on the same day
// would send none.
void SendUserData(Call& call) {
    const Account& account = call.account;
    call.Send(reply::UserData{.user_id = call.userId,
                              .user_info = {.display_name = account.name, .level = 1},
                              .currency = account.currency,
                              .inventory = account.inventory,
                              .outfit = account.outfit,
                              .badge = account.badge,
                              .teams = account.teams,
                              .mission_daily = CurrentMissions(call, 0),
                              .mission_weekly = CurrentMissions(call, 1),
                              .shop_promotion = TakeDailyOffer(call)});
    // The client takes the badge from this reply only.
    call.Send(reply::UpdateUserBadge{account.badge});
}

void SendTimers(Call& call) {
    call.Send(reply::UpdateRegenTicketSingleMax{call.rules.storyTicket.seconds});
    call.Send(reply::UpdateRegenTicketMultiMax{call.rules.arenaTicket.seconds});
    SendTicketCountdown(call, Purse::StoryTicket);
    SendTicketCountdown(call, Purse::ArenaTicket);
}

}  // namespace

void SendSnapshot(Call& call) {
    // These three change the account, so they must run before any reply is built from it.
    PassTime(call);
    CountLogin(call);
    ResumeTutorial(call);
    // The client has nothing yet to apply those pushes to; the snapshot includes them.
    call.TakeFrames();

    SendUserData(call);
    call.Send(reply::Setting{call.account.setting});
    SendBindings(call);
    call.Send(reply::SetHome{call.account.activeHome, call.account.homes});
    SendHomeGens(call);
    SendStoryProgress(call);
    SendTimers(call);
    SendGachas(call);
    SendInboxUnread(call);
    call.Send(reply::TutorialClientData{call.account.seenTutorials});
    for (const uint32_t feature : call.rules.features) {
        call.Send(reply::EnableFeature{feature});
    }
    // ResumeTutorial moves the step without telling the client whether the tutorial gacha is open,
    // so that is done here.
    if (TutorialGachaOpen(call)) {
        call.Send(reply::EnableFeature{TUTORIAL_GACHA_FEATURE});
    }
    SendArenaFeature(call);
    // The client chooses its first scene by the step.
    SendTutorial(call);
    // ResumeStoryMatch sends the match itself and returns true, in which case the arena is not
    // asked and the plain game scene is not sent.
    if (!ResumeStoryMatch(call) && !ResumeArenaMatch(call)) {
        call.Send(reply::EnterSceneGame{});
    }
}

}  // namespace qf::server
