/// The host of one story scene: plays its scripts on the novel screen, with music, sound, shakes and the skip
/// mode, and turns the reader's taps and buttons into steps and events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/loading/resource_loader.h"
#include "data/tables/database.h"
#include "engine/base/event.h"
#include "story/novel_player.h"
#include "story/novel_screen.h"
#include "story/room_resource_preloader.h"

namespace qf {

class NovelController : public Lifetime {
public:
    static constexpr float ShakeTimeMe = 0.208F;
    static constexpr float ShakeTime = 0.208F;

    struct Config {
        bool EnableLog = false;
        bool EnableSkip = false;
        bool EnableBack = false;
        bool EnableExit = false;
        bool AutoExit = false;
        Action OnLoading;
        Action OnLoaded;
    };

    /// The skip mode, shared by every controller; it is switched off at each choice and each end of a script.
    struct NovelSkip {
        static bool& isSkip();
    };

    /// A speaker: the record and the name that is shown for it.
    struct Speaker {
        Database::CharacterData data;
        Vusk::Localization::ILocalizedString name;
    };

    using OpenLogDelegate = std::function<void(const std::vector<std::string>& log, Action closeCallback)>;

    NovelController();

    /// Any of the screen parts may be missing. The player's routines and the shakes run on `runner`.
    void SetupComponent(Handle<UINovel> novel, Handle<UINovelBG> bg, Handle<UINovelBG> fg,
                        Handle<UINovelCharacter> character, Handle<Component> runner);
    /// Both must outlive the controller. The player's lines ("me") carry `userName`, or, when it is empty,
    /// the speaker's own name in the player's language.
    void SetupCore(const Database& database, const ResourceLoader& resource, std::string userName,
                   Config config);
    void Start();
    /// Throws when a script does not decode; nothing of that call is played then.
    void AddDialogCommand(const std::vector<std::string>& data);

    static std::string ExcuteFunctionInMessage(const std::string& message) { return message; }
    void AddLogMessage(const std::string& name, const std::string& message);
    /// "me" is the player, by the name given to `SetupCore`.
    Speaker QueryCharacterData(const std::string& key) const;
    void Shake(Handle<Node> obj, float time);

    const std::vector<Ref<Sprite>>& ImageOnExitList() const { return imageOnExitList; }
    const NovelPlayer* Player() const { return player.get(); }

    Event<> OnExit;
    Event<> OnBack;
    Event<> OnEnd;
    Event<> OnNext;
    Event<> OnPause;
    /// The choice's number, from 1.
    Event<int> OnSelectChoice;
    Event<const std::vector<std::string>&, Action> OnOpenLog;

private:
    NovelPlayer::Callback NewCallback();
    void Next();
    static Routine ShakeRoutine(Handle<Node> obj, float time);

    std::unique_ptr<RoomResourcePreloader> preloader;
    std::unique_ptr<NovelPlayer> player;
    const Database* database = nullptr;
    const ResourceLoader* resourceLoader = nullptr;
    Handle<UINovel> uiNovel;
    Handle<UINovelBG> uiNovelBG;
    Handle<UINovelBG> uiNovelFG;
    Handle<UINovelCharacter> uiNovelCharacter;
    std::string userName;
    Config config;
    std::vector<std::string> novelLog;
    std::vector<Ref<Sprite>> imageOnExitList;
    std::string lastMessageCharacter;
    Handle<Component> runner;
};

}  // namespace qf
