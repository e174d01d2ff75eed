// Monkeys play a new guest's game at random: they press, hold, drag, pinch, scroll and type wherever a player
// can, and the game must neither crash nor log an error, nor leave one on a screen with no way on. One monkey
// begins at each place a player can reach (the first screen of a new installation, with the tutorial; a talk
// of the story; the lobby; a story match in play; the sweep of a stage; the house and its photo; the cats;
// the shop; the notice board...), so that every run goes through them all.
// Each prints the scenes it reached and the windows it touched.
//   QUILLFEN_MONKEY_SEED    the seed to replay; a failure prints it with the place and the last inputs
//   QUILLFEN_MONKEY_INPUTS  how many inputs the monkeys make; each makes a quarter of them
//   QUILLFEN_MONKEY_SCREEN  the window's size, such as 2520x1080; 1280x720 by default
//   QUILLFEN_MONKEY_LANGUAGE  the language that the new guests choose: English, Thai or Japanese
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <set>

#include "engine/base/screen.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text_field.h"
#include "engine/input/input_feed.h"
#include "match/play/match_controller.h"
#include "match/scene/scene_simulation.h"
#include "tests/journeys/lobby_journey.h"
#include "tests/support/journey/journey.h"
#include "tests/support/screen_search.h"

namespace qf {
namespace {

constexpr uint32_t DEFAULT_SEED = 1;
constexpr int DEFAULT_INPUTS = 150;
constexpr size_t REMEMBERED_INPUTS = 25;
/// Game time that a screen may go without anything to touch, as while a scene loads or a goal is cheered.
constexpr float STUCK_SECONDS = 90;
/// Game time in which a half surely ends, goal celebrations included.
constexpr float HALF_SECONDS = 300;

/// Controls that lead where a player doesn't go: the demo house and the developer console have no way out.
constexpr std::string_view UNREACHABLE[] = {"HouseDemo", "Version/Secret", "LogButton"};

uint32_t FromEnvironment(const char* name, uint32_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != 0 ? static_cast<uint32_t>(std::strtoul(value, nullptr, 10))
                                           : fallback;
}

/// The window's size that QUILLFEN_MONKEY_SCREEN gives, if it gives one.
std::optional<Vec2i> ScreenFromEnvironment() {
    const char* value = std::getenv("QUILLFEN_MONKEY_SCREEN");
    int width = 0;
    int height = 0;
    if (value == nullptr || std::sscanf(value, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return Vec2i{width, height};
}

std::string_view LanguageFromEnvironment() {
    const char* value = std::getenv("QUILLFEN_MONKEY_LANGUAGE");
    return value != nullptr && *value != 0 ? value : "English";
}

struct Target {
    std::string path;
    Vec2 pixel;
    bool typed = false;
    /// The scene that the control lies in.
    std::string scene;
};

class Monkey {
public:
    /// `seed` is what QUILLFEN_MONKEY_SEED gave; `dice` the seed of this monkey's own throws.
    Monkey(Journey& journey, std::string_view place, uint32_t seed, uint32_t dice)
        : journey(journey), place(place), seed(seed), random(dice) {}

    ~Monkey() {
        // What lies in no scene, such as the kit's own overlay, is not counted as one.
        scenes.erase("");
        std::cout << fmt::format("From {} the monkey reached the scenes {}\nand touched {}\n", place,
                                 fmt::join(scenes, " "), fmt::join(windows, " "));
        if (testing::Test::HasFailure()) {
            std::string inputs;
            for (const std::string& input : recent) {
                inputs += "\n  " + input;
            }
            std::cerr << "The monkey from " << place << " had the seed " << seed
                      << " (QUILLFEN_MONKEY_SEED); its last inputs:" << inputs << "\n";
        }
    }

    /// Counts the place that the monkey was brought to as reached.
    void Arrive(std::string_view arrival) {
        const Handle<Node> node = journey->Find(arrival);
        scenes.insert(SceneOf(*node));
        windows.insert(WindowOf(node->Path()));
    }

    /// Notes every scene that the client which has just started loads. A restarted client is watched again.
    void Watch() {
        World::Current().sceneLoaded.Add(Owner::Forever(), [this](const Handle<Scene>& scene, LoadSceneMode) {
            if (scene) {
                scenes.insert(scene->Name());
            }
        });
    }

    /// Returns false when the screen offered nothing to touch for too long.
    bool Play() {
        const std::vector<Target> targets = Targets();
        if (targets.empty()) {
            if (idleSeconds == 0) {
                Note("waits for something to touch");
            }
            journey->StepSeconds(0.5F);
            idleSeconds += 0.5F;
            return idleSeconds < STUCK_SECONDS;
        }
        idleSeconds = 0;
        const Target& target = targets[Pick(targets.size())];
        windows.insert(WindowOf(target.path));
        scenes.insert(target.scene);
        const int roll = static_cast<int>(Pick(100));
        if (roll < 52) {
            Note("clicks " + target.path);
            journey->ClickAt(target.pixel);
        } else if (roll < 57) {
            // An impatient player taps twice before the first tap has had its effect.
            Note("clicks " + target.path + " twice");
            journey->ClickAt(target.pixel);
            journey->ClickAt(target.pixel);
        } else if (roll < 66) {
            const float seconds = 0.3F + static_cast<float>(Pick(30)) / 10;
            Note(fmt::format("holds {} for {:.1f} s", target.path, seconds));
            journey->HoldAt(target.pixel, seconds);
        } else if (roll < 75) {
            const Vec2 to = RandomPixel();
            Note(fmt::format("drags {} to {:.0f},{:.0f}", target.path, to.x, to.y));
            journey->DragBetween(target.pixel, to);
        } else if (roll < 79) {
            Pinch(target);
        } else if (roll < 83) {
            const float notches = static_cast<float>(Pick(7)) - 3;
            Note(fmt::format("turns the wheel {:.0f} over {}", notches, target.path));
            InputFeed::PointerMove(Touch::MOUSE, target.pixel);
            InputFeed::Wheel({0, notches});
            journey->Step();
        } else if (roll < 89) {
            const Vec2 at = RandomPixel();
            Note(fmt::format("clicks at {:.0f},{:.0f}", at.x, at.y));
            journey->ClickAt(at);
        } else if (roll < 95) {
            TypeInto(targets);
        } else {
            const Key key = Pick(2) == 0 ? Key::Escape : Key::Return;
            Note(key == Key::Escape ? "presses Escape" : "presses Return");
            journey->Press(key);
        }
        // Now and then the next input comes on the next frame, before a window has finished opening.
        if (Pick(5) == 0) {
            journey->Step();
        } else {
            journey->StepSeconds(0.1F + static_cast<float>(Pick(10)) / 10);
        }
        return true;
    }

    void Note(std::string input) {
        recent.push_back(fmt::format("{:4} {}", ++count, std::move(input)));
        if (recent.size() > REMEMBERED_INPUTS) {
            recent.pop_front();
        }
    }

private:
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); }

    /// The window that a control lies in: the first node of its path below the canvases.
    static std::string WindowOf(const std::string& path) {
        size_t start = 0;
        for (const std::string_view canvas : {"MainCanvas(Clone)/", "UI/"}) {
            if (path.compare(start, canvas.size(), canvas) == 0) {
                start += canvas.size();
            }
        }
        const std::string window = path.substr(start, path.find('/', start) - start);
        return window.substr(0, window.find("(Clone)"));
    }

    static std::string SceneOf(const Node& node) {
        const Handle<Scene> scene = node.GetScene();
        return scene ? scene->Name() : "";
    }

    Vec2 RandomPixel() {
        const Vec2i size = Screen::Current().size;
        return {static_cast<float>(Pick(static_cast<size_t>(size.x))),
                static_cast<float>(Pick(static_cast<size_t>(size.y)))};
    }

    /// What takes a touch and is reached by one now, in tree order: controls that can be used, and any other
    /// node that answers a press, such as a screen that is tapped to go on.
    static std::vector<Target> Targets() {
        std::vector<Target> targets;
        for (const Handle<Component>& component : World::Current().FindComponents<Component>()) {
            const auto* control = dynamic_cast<const Selectable*>(&*component);
            const bool takesTouches =
                control != nullptr
                    ? control->IsUsable()
                    : component->Enabled() && (dynamic_cast<const PointerDownHandler*>(&*component) ||
                                               dynamic_cast<const PointerClickHandler*>(&*component));
            if (!takesTouches) {
                continue;
            }
            const Node& node = component->GetNode();
            std::string path = node.Path();
            const bool unreachable = std::ranges::any_of(
                UNREACHABLE, [&path](std::string_view part) { return path.find(part) != std::string::npos; });
            if (unreachable) {
                continue;
            }
            if (const std::optional<Vec2> pixel = ScreenSearch::TouchPoint(node)) {
                targets.push_back({std::move(path), *pixel,
                                   dynamic_cast<const TextField*>(control) != nullptr, SceneOf(node)});
            }
        }
        return targets;
    }

    /// Two fingers go down on the control and spread or close, as to zoom.
    void Pinch(const Target& target) {
        constexpr int FRAMES = 8;
        const Vec2 from = target.pixel;
        // The second finger stays on the screen: it goes toward the wider side.
        const float side = from.x < static_cast<float>(Screen::Current().size.x) / 2 ? 1 : -1;
        const float gap = side * (static_cast<float>(Pick(300)) + 20);
        const float to = side * (static_cast<float>(Pick(300)) + 20);
        Note(fmt::format("pinches {} from {:.0f} to {:.0f} px", target.path, std::abs(gap), std::abs(to)));
        InputFeed::PointerDown(1, from);
        InputFeed::PointerDown(2, from + Vec2(gap, 0));
        journey->Step();
        for (int frame = 1; frame <= FRAMES; ++frame) {
            const float now = gap + (to - gap) * static_cast<float>(frame) / FRAMES;
            InputFeed::PointerMove(2, from + Vec2(now, 0));
            journey->Step();
        }
        InputFeed::PointerUp(2, from + Vec2(to, 0));
        InputFeed::PointerUp(1, from);
        journey->Step();
    }

    void TypeInto(const std::vector<Target>& targets) {
        static const std::string TEXTS[] = {
            "Mochi", "", "12345678901234567890123456789012345", "ねこ🐈", "'; --", "%s%n{}", "   "};
        std::vector<const Target*> fields;
        for (const Target& target : targets) {
            if (target.typed) {
                fields.push_back(&target);
            }
        }
        if (fields.empty()) {
            Note("presses Backspace");
            journey->Press(Key::Backspace);
            return;
        }
        const Target& field = *fields[Pick(fields.size())];
        const std::string& text = TEXTS[Pick(std::size(TEXTS))];
        Note(fmt::format("types \"{}\" into {}", text, field.path));
        journey->ClickAt(field.pixel);
        InputFeed::Press(Key::A, false, true);
        InputFeed::Press(Key::Backspace);
        InputFeed::Type(text);
        journey->Step();
    }

    Journey& journey;
    const std::string_view place;
    const uint32_t seed;
    std::mt19937 random;
    std::deque<std::string> recent;
    std::set<std::string> scenes;
    std::set<std::string> windows;
    int count = 0;
    float idleSeconds = 0;
};

/// Where a monkey begins: each place a player can reach has one, so that every run goes through them all
/// however the dice fall. `open` brings a new installation from its logo there; the monkey then wanders on.
struct Place {
    std::string_view name;
    /// A window or control that shows the monkey got there.
    std::string_view arrival;
    void (*open)(Journey&);
    bool tutorial = false;
    /// Whether `open` restarts the client.
    bool restarts = false;
};

void OpenLobby(Journey& journey) {
    journey.BecomeNewGuest(LanguageFromEnvironment());
}

void WaitForKickOff(Journey& journey) {
    journey->StepUntil([] {
        const auto match = World::Current().FindComponent<MatchController>();
        return match && match->GetState() == MatchController::GameState::PLAYING;
    });
}

void OpenMatch(Journey& journey) {
    OpenLobby(journey);
    journey->Click("MainMenu/SinglePlayer");
    journey->Click("KickOff");
    journey->Click("BtnStartMatch");
    WaitForKickOff(journey);
}

void OpenHalfTime(Journey& journey) {
    OpenMatch(journey);
    journey->WaitFor<SceneSimulation>()->Skip();
    journey->WaitFor("MatchReport/Continue", HALF_SECONDS);
}

void OpenSecondHalf(Journey& journey) {
    OpenHalfTime(journey);
    journey->Click("MatchReport/Continue");
    WaitForKickOff(journey);
}

void OpenReward(Journey& journey) {
    OpenSecondHalf(journey);
    journey->WaitFor<SceneSimulation>()->Skip();
    journey->WaitFor("GetRewardTemplate", HALF_SECONDS);
}

/// A guest with snacks, a second cat of a rank and a stack of equipment, so that feeding, ranking up and
/// fusing can be pressed.
void OpenWithMaterials(Journey& journey) {
    OpenLobby(journey);
    journey.Command("item 1006 5");
    journey.Command("cat shot_stopper 2");
    journey.Command("equipment 8 5 1");
}

void OpenCatDetail(Journey& journey) {
    OpenWithMaterials(journey);
    journey->Click("MainMenu/Cat");
    journey->Click("CatInventory/=Mochi");
    journey->WaitFor("CatDetailView");
}

const Place PLACES[] = {
    {"FirstScreen", "SelectLanguage", [](Journey&) {}, true},
    {"Lobby", "MainMenu", OpenLobby},
    // The first lesson after the demo match begins with a talk over the clubhouse.
    {"StoryTalk", "NovelRunner/NextNovel",
     [](Journey& journey) {
         OpenLobby(journey);
         journey.Command("tutorial beginning_1_1 0");
         journey.Start();
     },
     false, true},
    {"StoryMap", "Singleplayer",
     [](Journey& journey) {
         OpenLobby(journey);
         journey->Click("MainMenu/SinglePlayer");
     }},
    {"StoryStage", "SetupTeam",
     [](Journey& journey) {
         OpenLobby(journey);
         journey->Click("MainMenu/SinglePlayer");
         journey->Click("KickOff");
     }},
    {"Sweep", "SweepDialog",
     [](Journey& journey) {
         OpenLobby(journey);
         journey.Command("clear 3");
         journey.Command("sweep_ticket 3");
         journey->Click("MainMenu/SinglePlayer");
         journey->Click("StageNode(Clone)map_1_2");
         journey->Click("Details/Sweep");
     }},
    {"TeamSetUp", "SetupTeam",
     [](Journey& journey) {
         OpenLobby(journey);
         journey->Click("MainMenu/TeamPreset");
     }},
    {"FirstHalf", "HUD", OpenMatch},
    {"HalfTime", "MatchReport", OpenHalfTime},
    {"HalfTimeTeam", "SetupTeam",
     [](Journey& journey) {
         OpenHalfTime(journey);
         journey->Click("MatchReport/ManageTeam");
     }},
    {"SecondHalf", "HUD", OpenSecondHalf},
    // A client that quits at half-time resumes in the team scene.
    {"ResumedHalfTime", "SetupTeam/ScorePanel",
     [](Journey& journey) {
         OpenHalfTime(journey);
         journey.Start();
     },
     false, true},
    {"Reward", "GetRewardTemplate", OpenReward},
    {"Result", "MatchReport",
     [](Journey& journey) {
         OpenReward(journey);
         journey->Click("Collect");
     }},
    {"Furnishing", "FurnitureInventory",
     [](Journey& journey) {
         OpenLobby(journey);
         journey->Click("MainMenu/EditRoom");
     }},
    // The menu comes back once the room's photo is taken.
    {"Photo", "MainMenu/Capture",
     [](Journey& journey) {
         OpenLobby(journey);
         journey->Click("MainMenu/Capture");
     }},
    {"CatsInTheRoom", "SelectCatInHouseWindow",
     [](Journey& journey) {
         OpenLobby(journey);
         journey->Click("MainMenu/SelectCatBtn");
     }},
    {"Cats", "CatInventory",
     [](Journey& journey) {
         OpenWithMaterials(journey);
         journey->Click("MainMenu/Cat");
     }},
    {"CatDetail", "CatDetailView", OpenCatDetail},
    {"CatLevelUp", "CatUpLevel",
     [](Journey& journey) {
         OpenCatDetail(journey);
         journey->Click("UpLevelButton");
     }},
    {"CatRankUp", "CatUpRank",
     [](Journey& journey) {
         OpenCatDetail(journey);
         journey->Click("UpRankButton");
     }},
    {"Inventory", "Inventory",
     [](Journey& journey) {
         OpenWithMaterials(journey);
         journey->Click("MainMenu/Inventory");
     }},
    {"CatFusion", "CatFusion",
     [](Journey& journey) {
         OpenWithMaterials(journey);
         journey->Click("MainMenu/Upgrade");
         journey->Click("Cards/CatFusion/Go");
     }},
    {"EquipmentFusion", "Fusion",
     [](Journey& journey) {
         OpenWithMaterials(journey);
         journey->Click("MainMenu/Upgrade");
         journey->Click("Cards/EquipmentFusion/Go");
     }},
    {"Upgrade", "Upgrade",
     [](Journey& journey) {
         OpenWithMaterials(journey);
         journey->Click("MainMenu/Upgrade");
     }},
    {"Shop", "Shop/shop_1",
     [](Journey& journey) {
         OpenLobby(journey);
         journey.Command("gold 3000");
         journey->Click("MainMenu/Shop");
     }},
    {"Promotion", "promotion_9/Art/Mount/Picture",
     [](Journey& journey) {
         OpenLobby(journey);
         journey->Click("MainMenu/Promotion");
     }},
    {"Gacha", "Gacha/Page_standard/Art",
     [](Journey& journey) {
         OpenLobby(journey);
         journey.Command("gold 3000");
         journey->Click("MainMenu/Gacha");
     }},
    {"Arena", "Arena/Opponents/Content/OpponentListItem(Clone)",
     [](Journey& journey) {
         OpenLobby(journey);
         ClearTheStagesBeforeTheArena(journey);
         journey->Click("MainMenu/MultiPlayer");
         journey->DragOnto("Cat_1", "Cat_2");
     }},
    {"Missions", "Mission",
     [](Journey& journey) {
         OpenLobby(journey);
         journey->Click("MainMenu/Mission");
     }},
    {"Badge", "BadgeEditor",
     [](Journey& journey) {
         OpenLobby(journey);
         journey->Click("MainMenu/Badge");
     }},
    {"Inbox", "Inbox",
     [](Journey& journey) {
         OpenLobby(journey);
         journey->Click("HeaderInboxBtn");
     }},
    {"Settings", "Setting",
     [](Journey& journey) {
         OpenLobby(journey);
         journey->Click("HeaderSettingBtn");
     }},
    {"Notices", "UINotice/Root/Window/frame",
     [](Journey& journey) {
         OpenLobby(journey);
         journey->Click("HeaderSettingBtn");
         journey->Click("Setting/News");
     }},
    {"Account", "BindAccount/Providers",
     [](Journey& journey) {
         OpenLobby(journey);
         journey->Click("MainMenu/BindAccount");
     }},
};

/// Each place's monkey makes this share of QUILLFEN_MONKEY_INPUTS, and throws dice of its own.
constexpr uint32_t SHARES = 4;

uint32_t PlaceSeed(uint32_t seed, std::string_view place) {
    std::seed_seq sequence(place.begin(), place.end());
    std::array<uint32_t, 1> mixed{};
    sequence.generate(mixed.begin(), mixed.end());
    return seed ^ mixed[0];
}

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

class Monkeys : public testing::TestWithParam<Place> {};

TEST_P(Monkeys, PlaysAtRandomWithoutACrashAnErrorOrAStrandedPlayer) {
    const Place& place = GetParam();
    const uint32_t seed = FromEnvironment("QUILLFEN_MONKEY_SEED", DEFAULT_SEED);
    Journey journey({.tutorial = place.tutorial});
    Monkey monkey(journey, place.name, seed, PlaceSeed(seed, place.name));
    monkey.Note(fmt::format("goes to {}", place.name));
    const std::optional<Vec2i> screen = ScreenFromEnvironment();
    journey.Start();
    if (screen) {
        journey->Resize(*screen);
    }
    monkey.Watch();
    place.open(journey);
    if (place.restarts) {
        if (screen) {
            journey->Resize(*screen);
        }
        monkey.Watch();
    }
    // A place that can no longer be reached fails here, so the monkeys' reach cannot shrink unseen.
    journey->WaitFor(place.arrival);
    monkey.Arrive(place.arrival);

    const uint32_t inputs = std::max(FromEnvironment("QUILLFEN_MONKEY_INPUTS", DEFAULT_INPUTS) / SHARES, 1U);
    for (uint32_t input = 0; input < inputs; ++input) {
        bool going = false;
        try {
            going = monkey.Play();
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        if (!going) {
            journey->Picture("stranded");
            FAIL() << "Nothing could be touched for " << STUCK_SECONDS << " s";
        }
    }
    journey->Picture("last");
}

INSTANTIATE_TEST_SUITE_P(From, Monkeys, testing::ValuesIn(PLACES),
                         [](const auto& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace qf
