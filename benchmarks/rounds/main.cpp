// How much the game's memory grows over rounds of lobby and story match against the local server, from the
// end of the 2nd round to the end of the 20th. A frame a second is drawn, so that what the screen shows is
// uploaded and let go as in a window; drawing every one would take the software renderer many minutes.
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "engine/host/host.h"
#include "match/play/match_controller.h"
#include "match/scene/scene_simulation.h"
#include "tests/support/journey/journey.h"

namespace {

constexpr int ROUNDS = 20;
constexpr int FIRST_COUNTED = 2;
/// Game time in which a skipped half surely ends, goal celebrations included.
constexpr float HALF_SECONDS = 300;
/// How long the result stays without a new reward before it is left.
constexpr int REWARD_PAUSE_FRAMES = 90;
constexpr int FRAMES_A_DRAWING = 30;
/// Lets the lobby finish loading and letting go before its memory is read.
constexpr float SETTLE_SECONDS = 3;

/// What the process holds in memory now.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void SkipHalf(qf::Journey& journey) {
    using namespace qf;
    journey->StepUntil([] {
        const auto match = World::Current().FindComponent<MatchController>();
        return match && match->GetState() == MatchController::GameState::PLAYING;
    });
    journey->WaitFor<SceneSimulation>()->Skip();
}

/// From the lobby through a story stage's two halves and its result, back to the lobby.
void PlayRound(qf::Journey& journey) {
    // Tickets and the cats' energy run out over many rounds.
    journey.Command("story_ticket 5");
    journey.Command("energy 100");
    journey->Click("MainMenu/SinglePlayer");
    journey->Click("KickOff");
    journey->WaitFor("SetupTeam");
    journey->Click("BtnStartMatch");
    SkipHalf(journey);
    journey->WaitFor("MatchReport", HALF_SECONDS);
    journey->Click("MatchReport/Continue");
    SkipHalf(journey);
    // A lost match has no reward to collect; a win can bring more than one, each after the last.
    journey->WaitFor("MatchReport", HALF_SECONDS);
    for (int quiet = 0; quiet < REWARD_PAUSE_FRAMES;) {
        if (journey->Find("Collect")) {
            journey->Click("Collect");
            quiet = 0;
        }
        journey->Step();
        ++quiet;
    }
    journey->Click("MatchReport/Continue");
    // After a loss, advice comes first.
    journey->StepUntil([&] { return journey->Find("MatchSuggest") || journey->Find("Singleplayer"); });
    if (journey->Find("MatchSuggest")) {
        journey->Click("MatchSuggest/Continue");
    }
    journey->WaitFor("Singleplayer");
    journey->Click("HeaderBackBtn");
    journey->WaitFor("MainMenu");
    journey->StepSeconds(SETTLE_SECONDS);
    // A window draws every frame, and what was drawn for things that are gone is let go in the next.
    qf::Host::Current().Capture();
}

}  // namespace

int main() {
    qf::Journey journey;
    journey.StartAsNewGuest();
    int frame = 0;
    qf::World::Current().frameBegan.Add(qf::Owner::Forever(), [&frame] {
        if (++frame % FRAMES_A_DRAWING == 0) {
            qf::Host::Current().Capture();
        }
    });
    double counted = 0;
    for (int round = 1; round <= ROUNDS; ++round) {
        PlayRound(journey);
        if (round == FIRST_COUNTED) {
            counted = ResidentMegabytes();
        }
    }
    fmt::print("rss_growth_percent {:.1f} %\n", (ResidentMegabytes() - counted) / counted * 100);
}
