/*
 * Registers the developer commands in the run's command table and keeps the switch that decides
 * whether the log button shows. A typed line reaches a handler here through
 * CommandDispatcherStatic::Do, which passes a parser holding the words after the command's name.
 * Handlers take those words from the front, so the order of the reads is the order of the
 * arguments. Some then send a network request, others act on the house or match of the current
 * world. An exception thrown while reading arguments ends that command alone and is logged by the
 * dispatcher.
 */
#include "devtools/console/dev_console.h"

#include <charconv>
#include <stdexcept>

#include "core/loading/entry_point.h"
#include "data/loading/database_loader.h"
#include "data/store/user_data.h"
#include "devtools/log/command_dispatcher.h"
#include "devtools/log/log_controller.h"
#include "devtools/log/log_manager.h"
#include "engine/base/enum_names.h"
#include "engine/canvas/text_field.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "house/cat_house.h"
#include "house/codec/home_codec.h"
#include "match/scene/scene_simulation.h"
#include "net/client/network_helper.h"

namespace qf {

QF_COMPONENT(SendCommand);

namespace {

using Vusk::CommandParser;
using Vusk::CommandDispatcherStatic::Add;
using Slots = std::vector<uint32_t>;

constexpr int LAST_CHANNEL = 3;
constexpr uint32_t NEW_HOME_SLOT = 255;

/// A text that a request needs. Without one the command fails, but only where the request could leave.
std::string Required(const std::optional<std::string>& text, const std::function<bool()>& isConnected,
                     const char* what) {
    // Offline, a missing text becomes an empty one and the handler carries on: up_home then
    // returns early, while dev, gm and tcc still make their call.
    if (!text && isConnected()) {
        throw std::invalid_argument(fmt::format("{} needs a text", what));
    }
    return text.value_or("");
}

// Takes the word only if the number uses all of it: "12" gives 12, while "12a", "-1", an empty
// word and 4294967296 give nothing. CommandParser::GetInt would turn such words into 0, which a
// slot list could not tell from slot 0.
std::optional<uint32_t> ReadUnsigned(std::string_view word) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && !word.empty() ? std::optional(value)
                                                                                     : std::nullopt;
}

/// The slot list of the upgrade commands; a missing list or a bad word fails.
Slots ReadSlots(CommandParser& parser) {
    const std::optional<std::string> rest = parser.GetAll();
    if (!rest) {
        throw std::invalid_argument("a list of slots is needed");
    }
    Slots slots;
    // GetAll has emptied the first parser, so the joined rest is split again. For "uprank 2 3 7"
    // the handler has already taken 2, and the list becomes {3, 7}. With "uprank 2 3 x" the
    // exception comes before the request is sent.
    CommandParser words(*rest);
    while (const std::optional<std::string> word = words.GetOne()) {
        const std::optional<uint32_t> slot = ReadUnsigned(*word);
        if (!slot) {
            throw std::invalid_argument(fmt::format("{} is no slot", *word));
        }
        slots.push_back(*slot);
    }
    return slots;
}

uint32_t Member(const Json& object, std::string_view name) {
    // A member that yields no integer becomes 0 instead of failing the command.
    return object[name].Integer<uint32_t>().value_or(0);
}

// The text has passed through CommandParser, so runs of spaces in it are already single ones. As
// an example, {"theme_slot":5,"prop":[{"item_slot":7,"position":3}],"cats_slot":[1,4]} gives theme
// 5, one prop from slot 7 at position 3, and the cats 1 and 4. Only the outermost value is checked
// for its kind.
wire::HomeParam ReadHome(const std::string& text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject()) {
        throw std::invalid_argument("the home is no JSON object");
    }
    wire::HomeParam home{.theme_slot = Member(json, "theme_slot")};
    for (const Json& prop : json["prop"].Items()) {
        home.prop.push_back({.item_slot = Member(prop, "item_slot"), .position = Member(prop, "position")});
    }
    for (const Json& cat : json["cats_slot"].Items()) {
        home.cats_slot.push_back(cat.Integer<uint32_t>().value_or(0));
    }
    return home;
}

/// In the house only.
void WithHouse(const std::function<void(CatHouse&)>& action) {
    // Looked up anew for each command, so no handle is kept from one scene to the next. Elsewhere
    // the action is dropped without a message.
    if (const Handle<CatHouse> house = World::Current().FindComponent<CatHouse>()) {
        action(*house);
    }
}

/// In a match only.
void WithMatch(const std::function<void(SceneSimulation&)>& action) {
    if (const Handle<SceneSimulation> scene = World::Current().FindComponent<SceneSimulation>()) {
        action(*scene);
    }
}

Slots DefaultOrder() {
    return {0, 1, 2, 3, 4, 5, 6};
}

/// 0 first, then the positions named, then the rest in order.
Slots ReadOrder(CommandParser& parser) {
    // The result is always a permutation of 0 to 6: add refuses repeats, and the last loop
    // supplies what was not named. For example "3 1 3 9 x" gives {0, 3, 1, 2, 4, 5, 6}, because
    // the second 3 is a repeat, 9 is out of range and x is no number.
    Slots order{0};
    const auto add = [&order](uint32_t position) {
        if (std::ranges::find(order, position) == order.end()) {
            order.push_back(position);
        }
    };
    while (const std::optional<std::string> word = parser.GetOne()) {
        if (const std::optional<uint32_t> position = ReadUnsigned(*word);
            position && *position >= 1 && *position <= 6) {
            add(*position);
        }
    }
    for (uint32_t position = 0; position <= 6; ++position) {
        add(position);
    }
    return order;
}

std::optional<Language> ReadLanguage(const std::string& word) {
    // Names are compared exactly, so "EN" is not taken for en. A word that is neither a name nor
    // wholly a number gives nothing, and the lang command then does nothing.
    for (const Language language : {Language::en, Language::th, Language::ja}) {
        if (word == EnumName(language)) {
            return language;
        }
    }
    int32_t number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error == std::errc() && end == word.data() + word.size()) {
        return static_cast<Language>(number);
    }
    return std::nullopt;
}

}  // namespace

DevConsole::DevConsole(Param setup) : param(std::move(setup)) {
    // The callback captures nothing and asks for the window at each change, so it works whether
    // the window was created before or after the console, or is gone.
    param.databaseLoader.onTextChanged.Add(param.databaseLoader, [] {
        if (const Handle<Vusk::LogController> window = Vusk::LogController::Instance()) {
            window->UpdateTexts();
        }
    });
    SetupCommand();
    Vusk::LogManager::DoEnabled();
    UpdateConsoleEnable();
}

void DevConsole::SetupCommand() {
    // The table belongs to the run, not to this object. Without the cleanup a second console would
    // have its commands refused as duplicates, and the handlers of the first would stay in use.
    Vusk::CommandDispatcherStatic::Cleanup();
    // Handlers hold copies of what they need instead of this object. Copying Param copies its
    // references too, so the services behind them must outlive the command table's entries.
    const std::function<bool()> network = param.IsConnected;
    Add("dev", [network](CommandParser& parser) {
        // The words are joined again by single spaces, so extra spaces in the typed line are lost.
        // SendCommand sends its line as typed.
        NetworkHelper::SendDevCmd(Required(parser.GetAll(), network, "dev"));
    });
    Add("gm", [network](CommandParser& parser) {
        NetworkHelper::SendGmCmd(Required(parser.GetAll(), network, "gm"));
    });
    Add("bundle", [](CommandParser& parser) {
        const EntryPoint& entryPoint = BundleEntryPoint::entryPoint;
        const std::optional<std::string> word = parser.GetOne();
        if (!word) {
            Log::Info("bundle entry point = {}", entryPoint.GetEntryPoint());
            return;
        }
        int32_t number = 0;
        const auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), number);
        // The number must take up the whole word: "2" selects the numeric overload, "2b" the text
        // one.
        if (error == std::errc() && end == word->data() + word->size()) {
            entryPoint.SetEntryPoint(number);
        } else {
            entryPoint.SetEntryPoint(*word);
        }
        Log::Info("bundle entry point = {}", entryPoint.GetEntryPoint());
        // The prefs are saved before the quit is requested, so saving does not depend on how the
        // shutdown goes.
        Prefs::Save();
        World::Current().RequestQuit();
    });
    Add("lang", [param = param](CommandParser& parser) {
        const std::optional<std::string> word = parser.GetOne();
        if (!word) {
            Log::Info("lang : {}", EnumName(param.userData.GetLanguage()));
        } else if (const std::optional<Language> language = ReadLanguage(*word)) {
            param.databaseLoader.ChangeLanguage(*language, param.userData.GetLanguage());
        }
    });
    SetupMatchCommands();
    Add("reconnect", [param = param](CommandParser&) { param.LoginWithCurrentServer(); });
    Add("server", [param = param](CommandParser& parser) {
        // A missing word reads as 0, so "server" alone selects channel 0 rather than printing the
        // current one.
        const int32_t channel = parser.GetInt();
        // Any other number would leave the next start without an endpoint.
        if (channel < 0 || channel > LAST_CHANNEL) {
            Log::Warning("server channel {} is not one of 0 to {}", channel, LAST_CHANNEL);
            return;
        }
        param.SetServerChannel(channel);
        Log::Info("server channel = {} from the next start", channel);
    });
    Add("charview", [](CommandParser&) { World::Current().LoadBuiltInScene("CharacterViewer"); });
    Add("badgeview", [](CommandParser&) { World::Current().LoadBuiltInScene("BadgeEditor"); });
    Add("simdemo", [param = param](CommandParser&) { param.GoToDemoFirstHalf(); });
    SetupHomeCommands();
    SetupCatCommands();
}

void DevConsole::SetupMatchCommands() {
    Add("endgame", [](CommandParser&) { WithMatch([](SceneSimulation& scene) { scene.Skip(); }); });
    Add("skipto", [](CommandParser& parser) {
        const int32_t tick = parser.GetInt();
        // The clamp comes before the cast, since -1 would otherwise become tick 4294967295.
        WithMatch([tick](SceneSimulation& scene) { scene.SkipTo(static_cast<uint32_t>(std::max(tick, 0))); });
    });
    Add("pause", [](CommandParser& parser) {
        // Only 1 pauses; a missing word or any other number resumes.
        const bool pause = parser.GetInt() == 1;
        WithMatch([pause](SceneSimulation& scene) { scene.Pause(pause); });
    });
    Add("editplan", [](CommandParser& parser) {
        const auto formation = static_cast<uint32_t>(parser.GetInt());
        Slots instructions;
        // Reads at most two instructions and leaves out zeros, which also covers missing words.
        // For example "editplan 4 0 12" gives formation 4 with the single instruction 12.
        for (int index = 0; index < 2; ++index) {
            if (const int32_t instruction = parser.GetInt(); instruction != 0) {
                instructions.push_back(static_cast<uint32_t>(instruction));
            }
        }
        WithMatch([&](SceneSimulation& scene) { scene.ChangePlan(formation, instructions, DefaultOrder()); });
    });
    Add("editplayer", [](CommandParser& parser) {
        const std::optional<std::string> rest = parser.GetAll();
        // Without this check a bare "editplayer" would put the team into the default order, since
        // ReadOrder fills in what is not named.
        if (!rest) {
            return;
        }
        CommandParser words(*rest);
        const Slots order = ReadOrder(words);
        WithMatch([&order](SceneSimulation& scene) {
            // The current formation and instructions are passed back, as ChangePlan takes a whole
            // plan and only the order is to change.
            const wire::InGameTeam& team = scene.GetSceneState().MyTeam.InGameTeam;
            scene.ChangePlan(team.formation, team.instruction, order);
        });
    });
    Add("manageteam",
        [](CommandParser&) { WithMatch([](SceneSimulation& scene) { scene.GoToManageTeam(); }); });
    Add("camera",
        [](CommandParser&) { WithMatch([](SceneSimulation& scene) { scene.EnableCameraSwitch(); }); });
}

void DevConsole::SetupHomeCommands() {
    const std::function<bool()> network = param.IsConnected;
    Add("new_home",
        [](CommandParser&) { NetworkHelper::SendUpdateHome(NEW_HOME_SLOT, Utility::GetEmptyRoom()); });
    Add("up_home", [network](CommandParser& parser) {
        const auto slot = static_cast<uint32_t>(parser.GetInt());
        const std::string text = Required(parser.GetAll(), network, "up_home");
        // Reached only offline, because GetAll never returns an empty text. ReadHome would
        // otherwise be handed text that is no JSON object.
        if (text.empty()) {
            return;
        }
        NetworkHelper::SendUpdateHome(slot, ReadHome(text));
    });
    Add("de_home",
        [](CommandParser& parser) { NetworkHelper::SendDeleteHome(static_cast<uint32_t>(parser.GetInt())); });
    Add("act_home",
        [](CommandParser& parser) { NetworkHelper::SendActiveHome(static_cast<uint32_t>(parser.GetInt())); });
    Add("add_cat", [param = param](CommandParser& parser) {
        const auto slot = static_cast<uint32_t>(parser.GetInt());
        WithHouse([&param, slot](CatHouse& house) {
            const auto cat = param.userData.GetCatDataSlot(slot);
            if (!cat) {
                Log::Warning("Not found cat slot {} data", slot);
                return;
            }
            // The user data is searched by slot, but the house is given the cat's id, which is
            // also what rm_cat expects.
            house.SpawnCat({.CatId = cat->cat.id, .Appearance = cat->cat.appearance});
        });
    });
    Add("rm_cat", [](CommandParser& parser) {
        // Goes through uint32_t so that a negative number is not sign-extended: -1 becomes
        // 4294967295, not a value with all 64 bits set.
        const auto id = static_cast<uint64_t>(static_cast<uint32_t>(parser.GetInt()));
        WithHouse([id](CatHouse& house) { house.RemoveCat(id); });
    });
    Add("hg_trigger", [](CommandParser& parser) {
        NetworkHelper::SendHomeGenTimeTrigger(static_cast<uint32_t>(parser.GetInt()));
    });
    Add("hg_claim", [](CommandParser& parser) {
        NetworkHelper::SendHomeGenClaim(static_cast<uint32_t>(parser.GetInt()));
    });
}

void DevConsole::SetupCatCommands() {
    const std::function<bool()> network = param.IsConnected;
    Add("uprank", [](CommandParser& parser) {
        // Read in a statement of its own: C++ does not fix the order in which arguments are
        // evaluated, and ReadSlots takes all the words that are left.
        const auto slot = static_cast<uint32_t>(parser.GetInt());
        NetworkHelper::SendCatUpRank(slot, ReadSlots(parser));
    });
    Add("ascension", [](CommandParser& parser) {
        const auto slot = static_cast<uint32_t>(parser.GetInt());
        NetworkHelper::SendCatAscension(slot, ReadSlots(parser));
    });
    Add("uplevel", [](CommandParser& parser) {
        const auto slot = static_cast<uint32_t>(parser.GetInt());
        NetworkHelper::SendCatUpLevel(slot, ReadSlots(parser));
    });
    Add("tcc", [network](CommandParser& parser) {
        NetworkHelper::SendTutorialClientComplete(Required(parser.GetOne(), network, "tcc"));
    });
    Add("gr", [](CommandParser&) { NetworkHelper::SendGachaReload(); });
}

// The switch is the presence of the key, not its value, so turning it off must delete the key.
// Storing 0 would leave the console enabled.
void DevConsole::SetEnable(bool enable) {
    if (enable) {
        Prefs::SetInt(consoleEnable, 1);
    } else {
        Prefs::DeleteKey(consoleEnable);
    }
    UpdateConsoleEnable();
}

void DevConsole::UpdateConsoleEnable() {
    const Handle<Vusk::LogController> window = Vusk::LogController::Instance();
    // Without a window there is nothing to update; the switch stays in the prefs, and the next
    // call reads it again.
    if (!window) {
        return;
    }
    // This also overwrites the log window's own stored setting, so a choice made through
    // ControlSecret lasts until the console switch is next applied.
    window->DoEnabled(IsEnable());
    if (!IsEnable()) {
        window->DoClose();
    }
}

bool DevConsole::IsEnable() {
    return Prefs::HasKey(consoleEnable);
}

void SendCommand::OnCreated() {
    GetComponent<TextField>()->onEndEdit.Add(this, [this](const std::string& cmd) { EndEdit(cmd); });
}

void SendCommand::EndEdit(const std::string& cmd) {
    // Leaving the field empty also ends an edit, and that must not send an empty command.
    if (cmd.empty()) {
        return;
    }
    Log::Info("{}", cmd);
    NetworkHelper::SendDevCmd(cmd);
    const Handle<TextField> field = GetComponent<TextField>();
    field->SetText("");
    field->Select();
}

}  // namespace qf
