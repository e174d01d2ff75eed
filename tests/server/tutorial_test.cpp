/*
 * Walks a new account through the tutorial that the server keeps track of. Tests jump to a step
 * with a server command, report it as completed, and read from the replies which step, features
 * and gacha boxes follow. A login may set the account back to a step where the client can begin
 * afresh, so logging in between a jump and a completion changes which step is completed. Several
 * tests repeat a step to show that its gift is given once.
 */
#include <algorithm>
#include <string>
#include <tuple>

#include "match_engine/const.h"
#include "tests/server/served.h"

namespace qf::server {
namespace {

using testing::Pair;

constexpr uint32_t ARENA = 2;
constexpr uint32_t TUTORIAL_GACHA_FEATURE = 3;

std::pair<std::string, uint32_t> Step(const Replies& replies) {
    // Expects a Tutorial reply to be there; where none may come, Has is the check to use.
    const auto tutorial = replies.Get<reply::Tutorial>();
    return {tutorial.id, tutorial.step};
}

bool Has(const Replies& replies, uint32_t id) {
    return std::ranges::count(replies.ids, id) > 0;
}

bool Enabled(const Replies& replies, uint32_t feature) {
    // A login brings several EnableFeature replies, so all of them are decoded in turn until one
    // names the feature. The ids and payloads run in parallel, one pair for each reply.
    for (size_t i = 0; i < replies.ids.size(); ++i) {
        if (replies.ids[i] == reply::EnableFeature::KIND.id) {
            Vusk::PacketReader reader(replies.payloads[i]);
            if (wire::Read<reply::EnableFeature>(reader).value == feature) {
                return true;
            }
        }
    }
    return false;
}

std::vector<std::string> Gachas(const Replies& replies) {
    std::vector<std::string> ids;
    for (const wire::GachaActive& gacha : replies.Get<reply::GachaActiveList>().list) {
        ids.push_back(gacha.gacha_id);
    }
    return ids;
}

class ServedTutorial : public Served {
protected:
    ServedTutorial() : Served(/*tutorial=*/true) {}

    // Sends the same kind of command as Served::Command, but hands back the replies, since the
    // step that the server announces is among them.
    Replies Go(const std::string& id, uint32_t step) {
        server.Command(token.user_id, "tutorial " + id + " " + std::to_string(step));
        return client->Poll();
    }
    // Names no step: the server completes the one that it has on record for the account.
    Replies Complete() { return Ask(request::TutorialComplete{}); }

    // Logs in again to read the list, which can move the tutorial back. Tests therefore call Go
    // once more before they complete a step.
    std::vector<wire::Cat> Cats() { return Reconnect().Get<reply::UserData>().inventory.cats; }
    size_t CatsNamed(const std::string& name) { return std::ranges::count(Cats(), name, &wire::Cat::name); }
};

TEST_F(ServedTutorial, AFinishedClientTutorialIsListedOnceAtEachLogin) {
    for (const char* id : {"tutorial_mission", "tutorial_mission", "no_such_tutorial", "tutorial_badge"}) {
        Ask(request::TutorialClientComplete{id});
    }
    // The repeated name is kept once, the unknown one is dropped, and the rest stay in the order
    // in which they were finished.
    EXPECT_THAT(Reconnect().Get<reply::TutorialClientData>().data,
                ElementsAre("tutorial_mission", "tutorial_badge"));
}

TEST_F(ServedTutorial, ANewAccountIsToldItsFirstStepBeforeTheLobby) {
    EXPECT_THAT(Step(snapshot), Pair("start", 0));
    EXPECT_THAT(snapshot.Get<reply::TutorialClientData>().data, IsEmpty());
    const auto tutorial = std::ranges::find(snapshot.ids, reply::Tutorial::KIND.id);
    const auto lobby = std::ranges::find(snapshot.ids, reply::EnterSceneGame::KIND.id);
    // If no Tutorial reply came, its iterator is the end of the list and this check fails too.
    EXPECT_LT(tutorial, lobby);
    EXPECT_EQ(lobby, snapshot.ids.end() - 1);
}

TEST_F(ServedTutorial, EachCompletedStepNamesTheNextAcrossTutorialsToTheEnd) {
    EXPECT_THAT(Step(Complete()), Pair("start", 1));
    EXPECT_THAT(Step(Go("start", 20)), Pair("start", 20));
    // Completing the last step of one tutorial leads to step 0 of the next.
    EXPECT_THAT(Step(Complete()), Pair("beginning_1_1", 0));

    Go("after_1_5", 3);
    // This is the last step of all, so the answer names no further one, and later logins stay
    // silent as well.
    const Replies last = Complete();
    EXPECT_FALSE(Has(last, reply::Tutorial::KIND.id));
    EXPECT_FALSE(Has(Reconnect(), reply::Tutorial::KIND.id));
    // Past the end, a late completion changes nothing.
    EXPECT_FALSE(Has(Complete(), reply::Tutorial::KIND.id));
}

TEST_F(ServedTutorial, ALoginResumesAtAStepThatTheClientCanBeginAfresh) {
    // The demo match is joined at the half its step belongs to; in the lobby, a lesson begins again with
    // the lines that lead into it unless they were heard; a step that only follows another one's screen goes
    // back to where that screen opens, or on to the next lesson.
    const std::vector<std::tuple<std::string, uint32_t, std::string, uint32_t>> cases{
        {"start", 0, "start", 0},
        {"start", 5, "start", 0},
        {"start", 7, "start", 0},
        {"start", 11, "start", 8},
        {"start", 15, "start", 8},
        {"start", 20, "start", 16},
        {"beginning_1_1", 7, "beginning_1_1", 0},
        {"beginning_1_1", 15, "beginning_1_1", 10},
        {"beginning_1_2_1", 2, "beginning_1_2_1", 0},
        {"tutorial_gacha", 2, "tutorial_gacha", 0},
        {"tutorial_gacha", 3, "tutorial_gacha", 3},
        {"beginning_1_2_2", 0, "beginning_1_2_2", 1},
        {"beginning_1_2_2", 16, "beginning_1_2_2", 1},
        {"tutorial_cat_room", 11, "tutorial_cat_room", 0},
        {"tutorial_cat_room", 21, "tutorial_cat_room", 21},
        {"beginning_1_5", 9, "beginning_1_5", 0},
        {"after_1_5", 3, "after_1_5", 0},
    };
    for (const auto& [id, step, resumedId, resumedStep] : cases) {
        // Go sets the step outright, so all cases can use one account whatever the case before
        // left behind. For example, a login at step 11 of "start" resumes at 8, and one at step 20
        // resumes at 16.
        Go(id, step);
        EXPECT_THAT(Step(Reconnect()), Pair(resumedId, resumedStep)) << id << " " << step;
    }
}

TEST_F(ServedTutorial, ATalkCutOffByALogoutIsSaidAgainFromItsFirstLine) {
    // Its lines are all handed over at once, so none of them counts as heard before the talk closes.
    Go("tutorial_cat_room", 5);
    EXPECT_THAT(Step(Reconnect()), Pair("tutorial_cat_room", 0));
    // The talk before the room's first piece was heard to its end.
    EXPECT_THAT(Step(Complete()), Pair("tutorial_cat_room", 3));
    EXPECT_THAT(Step(Complete()), Pair("tutorial_cat_room", 4));
}

TEST_F(ServedTutorial, TheCatOfTheHalfTimeSwapJoinsTheClubOnce) {
    EXPECT_EQ(CatsNamed("Leo"), 0U);
    Go("start", 12);
    // The cat arrives with the completion, ahead of the reply that names the next step.
    const Replies joined = Complete();
    EXPECT_EQ(joined.Get<reply::UpdateInventoryCat>().cat.name, "Leo");
    EXPECT_EQ(joined.ids.back(), reply::Tutorial::KIND.id);
    Go("start", 13);
    Reconnect();  // and back to the half-time
    Go("start", 12);
    // Completes the same step a second time, as a player does who was put back to the half-time;
    // the cat must not join twice.
    Complete();
    EXPECT_EQ(CatsNamed("Leo"), 1U);
}

TEST_F(ServedTutorial, TheTeamIsRestedForTheEnergyLesson) {
    // Tires the cats first, so that full energy afterwards can only come from the lesson.
    Command("energy 1");
    Go("beginning_1_3_2", 0);
    for (const wire::Cat& cat : Cats()) {
        EXPECT_EQ(cat.energy, Qen::Const::CAT_MAX_ENERGY);
    }
}

TEST_F(ServedTutorial, TheRoomLessonAlwaysHasItsFurnitureToPlace) {
    // Logs in at each call to count what is stored. A piece that is not in the list counts as 0,
    // written as 0U because both returns of the lambda need the same type.
    const auto owned = [this](uint32_t id) {
        for (const wire::Furniture& piece : Reconnect().Get<reply::UserData>().inventory.furnitures) {
            if (piece.id == id) {
                return piece.quantity;
            }
        }
        return 0U;
    };
    // A new account has one bed and one ball to spare.
    Go("tutorial_cat_room", 3);
    EXPECT_EQ(owned(10001), 2U);
    EXPECT_EQ(owned(10016), 2U);

    // Once the spare bed is placed, the lesson brings another when it begins again.
    wire::HomeData home = Reconnect().Get<reply::SetHome>().homes.at(0);
    const auto& pieces = Reconnect().Get<reply::UserData>().inventory.furnitures;
    const auto bed =
        static_cast<uint32_t>(std::ranges::find(pieces, 10001U, &wire::Furniture::id) - pieces.begin());
    // A placed piece is named by its position in the furniture list and by its cell: six full rows
    // of the room's width, plus 10.
    home.prop.push_back({bed, 10 + Qen::Const::ROOM_WIDHT * 6});
    // The request carries the whole home, so the theme, the cats and the pieces already placed are
    // sent along with the new bed.
    Ask(request::UpdateHome{0, {home.theme_slot, home.prop, home.cats_slot}});
    Go("tutorial_cat_room", 11);
    EXPECT_THAT(Step(Reconnect()), Pair("tutorial_cat_room", 0));
    // Resuming the lesson alone brings nothing; the beds are counted again when step 3 is reached.
    // There the bed rises to 3, while the ball, still unplaced, stays at 2.
    EXPECT_EQ(owned(10001), 2U);
    Go("tutorial_cat_room", 3);
    EXPECT_EQ(owned(10001), 3U);
    EXPECT_EQ(owned(10016), 2U);
}

TEST_F(ServedTutorial, TheTutorialGachaOpensForItsStepAndItsDrawMovesOn) {
    // The box exists but is refused until its step comes.
    EXPECT_EQ(Ask(request::GachaOpen{"tutorial", 1}).Get<reply::DialogCode>().code, Refusal::INVALID);
    EXPECT_THAT(Gachas(snapshot), Not(Contains("tutorial")));

    const uint32_t gold = Balance(Purse::Gold);
    Go("tutorial_gacha", 2);
    const Replies opened = Complete();
    EXPECT_TRUE(Enabled(opened, TUTORIAL_GACHA_FEATURE));
    EXPECT_THAT(Gachas(opened), Contains("tutorial"));
    EXPECT_THAT(Step(opened), Pair("tutorial_gacha", 3));

    const Replies drawn = Ask(request::GachaOpen{"tutorial", 1});
    EXPECT_EQ(drawn.Get<reply::GachaResult>().data.size(), 10U);
    // The draw itself completes the step, with no TutorialComplete sent. The next attempt is
    // refused because the step has passed.
    EXPECT_THAT(Step(drawn), Pair("tutorial_gacha", 4));
    EXPECT_EQ(Ask(request::GachaOpen{"tutorial", 1}).Get<reply::DialogCode>().code, Refusal::INVALID);

    const Replies after = Complete();
    EXPECT_THAT(Step(after), Pair("beginning_1_2_2", 0));
    EXPECT_EQ(after.Get<reply::DisableFeature>().value, TUTORIAL_GACHA_FEATURE);
    // No new list of gachas, which would take the drawn cats off the screen.
    EXPECT_FALSE(Has(after, reply::GachaActiveList::KIND.id));
    EXPECT_THAT(Gachas(Ask(request::GachaReload{})), Not(Contains("tutorial")));
    // The league paid for the ten-draw, and pays once.
    EXPECT_EQ(Balance(Purse::Gold), gold);
    // Going back to the step of the draw must not grant the gold a second time.
    Go("tutorial_gacha", 3);
    EXPECT_EQ(Balance(Purse::Gold), gold);
}

TEST_F(ServedTutorial, ALoginAfterTheDrawGoesOnToTheNextLessonWithTheGachaClosed) {
    Go("tutorial_gacha", 3);
    Ask(request::GachaOpen{"tutorial", 1});
    const Replies login = Reconnect();
    // A login cannot resume on the screen of drawn cats, so it goes on to the next lesson, and
    // there to step 1. Without a login the same lesson is announced at step 0.
    EXPECT_THAT(Step(login), Pair("beginning_1_2_2", 1));
    EXPECT_FALSE(Enabled(login, TUTORIAL_GACHA_FEATURE));
    EXPECT_THAT(Gachas(login), Not(Contains("tutorial")));
}

TEST_F(ServedTutorial, TheArenaOpensWhenTheTutorialLeadsThere) {
    EXPECT_FALSE(Enabled(snapshot, ARENA));
    Go("after_1_5", 2);
    const Replies arena = Complete();
    EXPECT_TRUE(Enabled(arena, ARENA));
    EXPECT_THAT(Step(arena), Pair("after_1_5", 3));
    // The feature stays open at later logins, not only in the reply to the completed step.
    EXPECT_TRUE(Enabled(Reconnect(), ARENA));
}

// Uses the plain fixture, whose accounts start past the tutorial: the client's lessons are already
// listed as finished, and a stray completion starts none.
TEST_F(Served, AnAccountPastTheTutorialHearsNothingOfIt) {
    EXPECT_FALSE(Has(snapshot, reply::Tutorial::KIND.id));
    EXPECT_THAT(snapshot.Get<reply::TutorialClientData>().data, Contains("tutorial_arena"));
    EXPECT_FALSE(Has(Ask(request::TutorialComplete{}), reply::Tutorial::KIND.id));
    EXPECT_FALSE(Has(Reconnect(), reply::Tutorial::KIND.id));
}

}  // namespace
}  // namespace qf::server
