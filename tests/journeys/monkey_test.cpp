// A monkey plays a new guest's game at random: it presses, holds, drags and types wherever a player can,
// and the game must neither crash nor log an error, nor leave it on a screen with no way on. One begins as a
// guest in the lobby, the other at the first screen of a new installation, with the tutorial. Each prints the
// scenes it reached and the windows it touched.
//   QUILLFEN_MONKEY_SEED    the seed to replay; a failure prints it with the last inputs
//   QUILLFEN_MONKEY_INPUTS  how many inputs it makes
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <random>
#include <set>

#include "engine/base/screen.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text_field.h"
#include "engine/input/input_feed.h"
#include "tests/support/journey/journey.h"
#include "tests/support/screen_search.h"

namespace qf {
namespace {

constexpr uint32_t DEFAULT_SEED = 1;
constexpr int DEFAULT_INPUTS = 150;
constexpr size_t REMEMBERED_INPUTS = 25;
/// Game time that a screen may go without anything to touch, as while a scene loads or a goal is cheered.
constexpr float STUCK_SECONDS = 90;

/// Controls that lead where a player doesn't go: the demo house and the developer console have no way out.
constexpr std::string_view UNREACHABLE[] = {"HouseDemo", "Version/Secret", "LogButton"};

uint32_t FromEnvironment(const char* name, uint32_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != 0 ? static_cast<uint32_t>(std::strtoul(value, nullptr, 10))
                                           : fallback;
}

struct Target {
    std::string path;
    Vec2 pixel;
    bool typed = false;
};

class Monkey {
public:
    Monkey(Journey& journey, uint32_t seed) : journey(journey), seed(seed), random(seed) {}

    ~Monkey() {
        std::cout << fmt::format("The monkey reached the scenes {}\nand touched {}\n", fmt::join(scenes, " "),
                                 fmt::join(windows, " "));
        if (testing::Test::HasFailure()) {
            std::string inputs;
            for (const std::string& input : recent) {
                inputs += "\n  " + input;
            }
            std::cerr << "The monkey's seed was " << seed
                      << " (QUILLFEN_MONKEY_SEED); its last inputs:" << inputs << "\n";
        }
    }

    /// Returns false when the screen offered nothing to touch for too long.
    bool Play() {
        if (!watching) {
            watching = true;
            scenes.insert(World::Current().ActiveScene()->Name());
            World::Current().sceneLoaded.Add(Owner::Forever(),
                                             [this](const Handle<Scene>& scene, LoadSceneMode) {
                                                 if (scene) {
                                                     scenes.insert(scene->Name());
                                                 }
                                             });
        }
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
        const int roll = static_cast<int>(Pick(100));
        if (roll < 60) {
            Note("clicks " + target.path);
            journey->ClickAt(target.pixel);
        } else if (roll < 70) {
            const float seconds = 0.3F + static_cast<float>(Pick(30)) / 10;
            Note(fmt::format("holds {} for {:.1f} s", target.path, seconds));
            journey->HoldAt(target.pixel, seconds);
        } else if (roll < 80) {
            const Vec2 to = RandomPixel();
            Note(fmt::format("drags {} to {:.0f},{:.0f}", target.path, to.x, to.y));
            journey->DragBetween(target.pixel, to);
        } else if (roll < 88) {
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
        journey->StepSeconds(0.1F + static_cast<float>(Pick(10)) / 10);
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
                targets.push_back(
                    {std::move(path), *pixel, dynamic_cast<const TextField*>(control) != nullptr});
            }
        }
        return targets;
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
    const uint32_t seed;
    std::mt19937 random;
    std::deque<std::string> recent;
    std::set<std::string> scenes;
    std::set<std::string> windows;
    bool watching = false;
    int count = 0;
    float idleSeconds = 0;
};

void PlayAtRandom(Journey& journey, Monkey& monkey) {
    const uint32_t inputs = FromEnvironment("QUILLFEN_MONKEY_INPUTS", DEFAULT_INPUTS);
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

TEST(Monkey, RandomPlayNeitherCrashesNorLogsAnErrorNorStrandsThePlayer) {
    Journey journey;
    Monkey monkey(journey, FromEnvironment("QUILLFEN_MONKEY_SEED", DEFAULT_SEED));
    monkey.Note("starts as a new guest");
    journey.StartAsNewGuest();
    PlayAtRandom(journey, monkey);
}

/// A first start: the language and policy dialogs, the logins of the title and the tutorial's own road.
TEST(Monkey, RandomPlayFromTheFirstScreenOfANewInstallationStrandsNobody) {
    Journey journey({.tutorial = true});
    Monkey monkey(journey, FromEnvironment("QUILLFEN_MONKEY_SEED", DEFAULT_SEED));
    monkey.Note("starts a new installation");
    journey.Start();
    journey->WaitFor("SelectLanguage");
    PlayAtRandom(journey, monkey);
}

}  // namespace
}  // namespace qf
