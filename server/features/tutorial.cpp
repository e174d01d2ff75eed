// The new player's tutorial: the server names one step at a time, and the client asks for the next one when
// it has played it. The steps come from the game's tutorial table; those without a condition are the road.
#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "match_engine/const.h"
#include "server/features/features.h"
#include "server/game/cats.h"
#include "server/game/inventory.h"
#include "server/game/wallet.h"

namespace qf::server {
namespace {

using table::Tutorial;
using table::TutorialAction;

/// What the tutorial has given, so that it gives it once however often its step is played.
struct TutorialRecord {
    static constexpr auto NAME = "Tutorial";

    uint32_t catAdopted = 0;
    uint32_t gachaPaid = 0;
    /// The lesson whose talk the player has heard up to `heardStep`: a lesson begun again after a restart
    /// leaves those lines out.
    std::string heardTutorial;
    uint32_t heardStep = 0;

    static void Describe(auto& self, auto& fields) {
        fields(wire::U8(self.catAdopted), wire::U8(self.gachaPaid), self.heardTutorial,
               wire::U8(self.heardStep));
    }
};

bool IsTalk(const TutorialAction& action) {
    return action.Type == "message" || action.Type == "message_special";
}

/// Drawing the tutorial gacha ends the step that has this, instead of the client.
constexpr auto GACHA_STEP = "tutorial_gacha";

/// The actions that the client can begin right after a login, which lands in the lobby's main menu (or, for
/// the demo match, in the half that the action names). A login resumes the tutorial at one of them.
const std::set<std::string> FRESH_STARTS{"play_match_firsthalf_1",
                                         "play_match_halftime",
                                         "play_match_secondhalf",
                                         "mainmenu",
                                         "mainmenu_lobby",
                                         "hilight_shop",
                                         "begin_match",
                                         "tutorial_end_match_result_1_1",
                                         "tutorial_gacha",
                                         "tutorial_buy_furniture",
                                         "tutorial_edit_room",
                                         "tutorial_capture",
                                         "tutorial_open_setup_team",
                                         "tutorial_open_singleplayer",
                                         "tutorial_cat_detail",
                                         "tutorial_arena",
                                         "tutorial_stage_condition_1",
                                         "tutorial_stage_condition_2",
                                         "tutorial_stage_condition_4",
                                         "tutorial_stage_condition_5",
                                         "empty"};

/// Those of them that only wait for a screen or for the story's progress.
const std::set<std::string> WAITS{"mainmenu",
                                  "mainmenu_lobby",
                                  "tutorial_stage_condition_1",
                                  "tutorial_stage_condition_2",
                                  "tutorial_stage_condition_4",
                                  "tutorial_stage_condition_5"};

bool OnTheRoad(const Tutorial& tutorial) {
    return tutorial.Condition.empty();
}

const Tutorial* Current(const Call& call) {
    const Tutorial* tutorial = call.database.GetTutorialEntries().Find(call.account.tutorial);
    return tutorial != nullptr && OnTheRoad(*tutorial) ? tutorial : nullptr;
}

/// The tutorial of the road that follows this one, or none.
const Tutorial* After(const Call& call, const Tutorial& tutorial) {
    const std::vector<Tutorial>& all = call.database.GetTutorials();
    auto next = std::ranges::find(all, tutorial.Id, &Tutorial::Id);
    if (next != all.end()) {
        next = std::find_if(next + 1, all.end(), OnTheRoad);
    }
    return next != all.end() ? &*next : nullptr;
}

/// Where the gacha step of a tutorial is, if it has one.
std::optional<uint32_t> GachaStep(const Tutorial& tutorial) {
    const auto found = std::ranges::find(tutorial.Action, GACHA_STEP, &TutorialAction::ServerAction);
    if (found == tutorial.Action.end()) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(found - tutorial.Action.begin());
}

/// Moves on to the step, or past the end to the next tutorial, or, after the last, out of the tutorial.
void GoTo(Call& call, const Tutorial* tutorial, uint32_t step) {
    while (tutorial != nullptr && step >= tutorial->Action.size()) {
        tutorial = After(call, *tutorial);
        step = 0;
    }
    if (tutorial != nullptr) {
        // Lines that were heard before the restart are not said again.
        const TutorialRecord& record = call.Record<TutorialRecord>();
        if (record.heardTutorial == tutorial->Id) {
            while (step < record.heardStep && step + 1 < tutorial->Action.size() &&
                   IsTalk(tutorial->Action[step])) {
                ++step;
            }
        }
    }
    call.account.tutorial = tutorial != nullptr ? tutorial->Id : "";
    call.account.tutorialStep = tutorial != nullptr ? step : 0;
}

/// Remembers how far the talk of the current lesson was heard, before a login begins the lesson again at an
/// earlier step. The lines of a talk are handed over at once and heard when it closes, so a step inside a
/// talk counts from the talk's first line.
void RememberHeard(Call& call, const Tutorial& tutorial, uint32_t step) {
    while (step > 0 && step < tutorial.Action.size() && tutorial.Action[step].Type == "message" &&
           tutorial.Action[step - 1].Type == "message") {
        --step;
    }
    TutorialRecord& record = call.Record<TutorialRecord>();
    if (record.heardTutorial != tutorial.Id) {
        record.heardTutorial = tutorial.Id;
        record.heardStep = step;
    } else {
        record.heardStep = std::max(record.heardStep, step);
    }
}

void AdoptCat(Call& call) {
    TutorialRecord& record = call.Record<TutorialRecord>();
    if (record.catAdopted != 0) {
        return;
    }
    record.catAdopted = 1;
    const Rules::StarterCat& joining = call.rules.tutorial.cat;
    wire::Cat cat = NewCat(call, joining.id, joining.rank);
    cat.name = joining.name;
    cat.appearance = joining.appearance;
    cat.stats[static_cast<size_t>(CatStatType::SIDE_PROF)] = joining.side;
    Adopt(call, std::move(cat));
}

void RestTeam(Call& call) {
    for (uint32_t slot = 0; slot < call.account.inventory.cats.size(); ++slot) {
        const uint32_t energy = call.account.inventory.cats[slot].energy;
        if (energy < Qen::Const::CAT_MAX_ENERGY) {
            ChangeEnergy(call, slot, int64_t{Qen::Const::CAT_MAX_ENERGY} - energy);
        }
    }
}

/// Each piece that the room lesson places is there to be placed, even after the lesson has begun again.
void FreeFurniture(Call& call) {
    for (const uint32_t id : call.rules.tutorial.furniture) {
        const std::vector<wire::Furniture>& owned = call.account.inventory.furnitures;
        const auto found = std::ranges::find(owned, id, &wire::Furniture::id);
        uint32_t free = 0;
        if (found != owned.end()) {
            const auto slot = static_cast<uint32_t>(found - owned.begin());
            uint32_t placed = 0;
            for (const wire::HomeData& home : call.account.homes) {
                placed +=
                    static_cast<uint32_t>(std::ranges::count(home.prop, slot, &wire::HomeProp::item_slot));
            }
            free = found->quantity > placed ? found->quantity - placed : 0;
        }
        if (free == 0) {
            Grant(call, {{.Type = RewardTypeRaw::FURNITURE, .Id = std::to_string(id), .Quantity = 1}});
        }
    }
}

/// The league pays for the tutorial's ten-draw, once.
void PayForGacha(Call& call) {
    TutorialRecord& record = call.Record<TutorialRecord>();
    if (record.gachaPaid != 0 || !call.database.GetGachaEntry().Contains(TUTORIAL_GACHA)) {
        return;
    }
    record.gachaPaid = 1;
    const std::vector<table::GachaCost>& costs = call.database.GetGacha(TUTORIAL_GACHA).Costs;
    const auto most = std::ranges::max_element(costs, {}, &table::GachaCost::Roll);
    if (most != costs.end() && most->Cost.Cost > 0) {
        Earn(call, most->Cost.CurrencyType == CurrencyType::Silver ? Purse::Silver : Purse::Gold,
             static_cast<uint32_t>(most->Cost.Cost));
    }
}

/// What the server does itself when the tutorial reaches the current step.
void Act(Call& call) {
    const Tutorial* tutorial = Current(call);
    if (tutorial == nullptr) {
        return;
    }
    const std::string& action = tutorial->Action[call.account.tutorialStep].ServerAction;
    if (action == "adopt_cat") {
        AdoptCat(call);
    } else if (action == "rest_team") {
        RestTeam(call);
    } else if (action == "free_furniture") {
        FreeFurniture(call);
    } else if (action == GACHA_STEP) {
        PayForGacha(call);
    } else if (action == "enable_arena") {
        EnableArena(call);
    }
}

/// Moves the tutorial as `change` says, tells the client of a gacha that opens or closes, does what the new
/// step needs, and names it. The gacha closes as its ten cats come on screen: a new list of gachas would
/// put the gacha window back over them, and the game leaves out a closed tutorial gacha by itself.
void Move(Call& call, const std::function<void()>& change) {
    const bool wasOpen = TutorialGachaOpen(call);
    change();
    if (TutorialGachaOpen(call) != wasOpen) {
        if (wasOpen) {
            call.Send(reply::DisableFeature{TUTORIAL_GACHA_FEATURE});
        } else {
            call.Send(reply::EnableFeature{TUTORIAL_GACHA_FEATURE});
            SendGachas(call);
        }
    }
    Act(call);
    SendTutorial(call);
}

void CompleteStep(Call& call, const request::TutorialComplete& /*complete*/) {
    if (const Tutorial* tutorial = Current(call)) {
        Move(call, [&] { GoTo(call, tutorial, call.account.tutorialStep + 1); });
    }
}

/// The step at or before `step` that a fresh client can begin. It never goes back over a step that the
/// server has ended. None if there is no such step.
std::optional<uint32_t> StartBefore(const Tutorial& tutorial, uint32_t step) {
    for (uint32_t at = step + 1; at-- > 0;) {
        const TutorialAction& action = tutorial.Action[at];
        if (at < step && action.ServerAction == GACHA_STEP) {
            return std::nullopt;
        }
        if (FRESH_STARTS.contains(action.Type)) {
            return at;
        }
    }
    return std::nullopt;
}

}  // namespace

bool TutorialGachaOpen(Call& call) {
    const Tutorial* tutorial = Current(call);
    if (tutorial == nullptr) {
        return false;
    }
    const std::optional<uint32_t> step = GachaStep(*tutorial);
    return step.has_value() && call.account.tutorialStep >= *step;
}

bool TutorialGachaDrawable(Call& call) {
    const Tutorial* tutorial = Current(call);
    return tutorial != nullptr && GachaStep(*tutorial) == call.account.tutorialStep;
}

void DrewTutorialGacha(Call& call) {
    CompleteStep(call, {});
}

void ResumeTutorial(Call& call) {
    const Tutorial* tutorial = Current(call);
    uint32_t step = call.account.tutorialStep;
    if (tutorial != nullptr && step < tutorial->Action.size()) {
        RememberHeard(call, *tutorial, step);
        if (const std::optional<uint32_t> start = StartBefore(*tutorial, step)) {
            step = *start;
        } else {
            // Forward, then, to the next step that can begin afresh.
            for (++step; tutorial != nullptr; tutorial = After(call, *tutorial), step = 0) {
                const std::vector<TutorialAction>& actions = tutorial->Action;
                while (step < actions.size() && !FRESH_STARTS.contains(actions[step].Type)) {
                    ++step;
                }
                if (step < actions.size()) {
                    break;
                }
            }
        }
    }
    // With the lines that lead into it, and the wait for the screen that they are said over.
    while (tutorial != nullptr && step > 0 && step < tutorial->Action.size() &&
           tutorial->Action[step - 1].Type == "message") {
        --step;
    }
    if (tutorial != nullptr && step > 0 && step < tutorial->Action.size() &&
        WAITS.contains(tutorial->Action[step - 1].Type)) {
        --step;
    }
    GoTo(call, tutorial, step);
    Act(call);
}

void SendTutorial(Call& call) {
    if (Current(call) != nullptr) {
        call.Send(reply::Tutorial{call.account.tutorial, call.account.tutorialStep});
    }
}

void SetTutorial(Call& call, const std::string& id, uint32_t step) {
    const Tutorial* tutorial = call.database.GetTutorialEntries().Find(id);
    Require(id.empty() || (tutorial != nullptr && OnTheRoad(*tutorial) && step < tutorial->Action.size()));
    Move(call, [&] { GoTo(call, tutorial, step); });
}

void AddTutorial(Handlers& handlers) {
    handlers.Add(CompleteStep);
}

}  // namespace qf::server
