/*
 * Joins a NovelPlayer to the screen parts, sound players and preloader of one scene. Scripts go in
 * through AddDialogCommand, are preloaded, and come back from the player as calls to the callbacks
 * built in NewCallback, which fetch their sprites and clips from the preloader. Taps travel the
 * other way, through Next to the player and then to OnNext. SetupCore must run before Start,
 * AddDialogCommand or Next, as it creates the player they use, and SetupComponent before Start, as
 * it supplies the runner.
 */
#include "story/novel_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/render/camera.h"
#include "engine/text/rich_text.h"
#include "services/device/vibrate_manager.h"
#include "ui/sound/bgm_player.h"
#include "ui/sound/sound_fx_player.h"

namespace qf {

using Vusk::Localization::LocalizedString;
using Vusk::Localization::NonLocalizedString;

namespace {

// The farthest a shake moves a node from its rest, in local units.
constexpr float SHAKE_REACH = 0.5F;

// Draws points in the cube from -1 to 1 and keeps the first that lies in the sphere, so no
// direction is favoured as the cube's corners would be. (0.9, 0.9, 0) has squared length 1.62 and
// is drawn again; (0.5, 0.5, 0.5) has 0.75 and is returned. About half of the draws pass.
Vec3 RandomInsideUnitSphere() {
    while (true) {
        const Vec3 point{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F)};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

}  // namespace

// Returns a reference, so the same call serves to read the mode, toggle it from the skip button
// and clear it from the player.
bool& NovelController::NovelSkip::isSkip() {
    struct SkipMode {
        bool on = false;
    };
    return RunState<SkipMode>().on;
}

NovelController::NovelController() = default;

void NovelController::SetupComponent(Handle<UINovel> novel, Handle<UINovelBG> bg, Handle<UINovelBG> fg,
                                     Handle<UINovelCharacter> character, Handle<Component> runnerComponent) {
    uiNovel = std::move(novel);
    uiNovelBG = std::move(bg);
    uiNovelFG = std::move(fg);
    uiNovelCharacter = std::move(character);
    runner = std::move(runnerComponent);
    const auto skipQuery = [] { return NovelSkip::isSkip(); };
    // Done before the early return below, so the character part learns of the skip mode even when
    // there is no novel screen.
    if (uiNovelCharacter) {
        uiNovelCharacter->Setup(skipQuery);
    }
    if (!uiNovel) {
        return;
    }
    // The log button hides the screen first and hands the show action to the log's listener, to be
    // run when the log closes. Back counts as leaving once the script has ended. Choices arrive
    // counted from 0 and go out from 1, so index 0 is raised as 1.
    uiNovel->Setup({
        .OnOpenLog = Guard([this](Action hide, Action show) {
            CallIfSet(hide);
            OnOpenLog.Invoke(novelLog, show);
        }),
        .OnBack = Guard([this] { player && player->IsEnd() ? OnExit.Invoke() : OnBack.Invoke(); }),
        .OnClose = Guard([this] { OnExit.Invoke(); }),
        .OnNext = Guard([this] { Next(); }),
        .OnSelectChoice = Guard([this](int index) { OnSelectChoice.Invoke(index + 1); }),
        .OnSkip = [] { NovelSkip::isSkip() = !NovelSkip::isSkip(); },
        .IsSkip = skipQuery,
        .DisableBack = !config.EnableBack,
        .DisableExit = !config.EnableExit,
        .DisableSkip = !config.EnableSkip,
        .DisableLog = !config.EnableLog,
    });
}

void NovelController::SetupCore(const Database& data, const ResourceLoader& resource, std::string name,
                                Config configuration) {
    database = &data;
    resourceLoader = &resource;
    userName = std::move(name);
    config = std::move(configuration);
    // Created before the player, whose preload function keeps a raw pointer to it. The member
    // order matters as well: preloader is declared first, so on destruction the player goes before
    // the object it points to.
    preloader = std::make_unique<RoomResourcePreloader>(resource, data);
    preloader->OnLoading.Add(this, config.OnLoading);
    preloader->OnLoaded.Add(this, config.OnLoaded);
    NovelPlayer::Function function{
        .LogMessage = Guard([this](const std::string& speaker, const std::string& message) {
            AddLogMessage(speaker, message);
        }),
        .ExcuteFunctionInMessageFunc = &ExcuteFunctionInMessage,
        .PreloadResourceFunc = [loader = preloader.get()](const RoomCommand::Commands& commands,
                                                          Action done) { loader->Preload(commands, done); },
        .IsSkipFunc = [] { return NovelSkip::isSkip(); },
        .StopSkip = [] { NovelSkip::isSkip() = false; },
    };
    player = std::make_unique<NovelPlayer>(std::move(function), NewCallback());
}

void NovelController::Start() {
    player->Start(runner);
}

void NovelController::AddDialogCommand(const std::vector<std::string>& data) {
    player->AddDialogCommand(data);
}

void NovelController::Next() {
    // Once the script has ended there is no further line to ask for, so with AutoExit the tap
    // leaves the scene and OnNext is not raised.
    if (config.AutoExit && player->IsEnd()) {
        OnExit.Invoke();
        return;
    }
    // The player is released before the listeners hear of it, so OnNext follows a step already
    // taken.
    player->Next();
    OnNext.Invoke();
}

// Reached through the player's LogMessage for each message it performs. With the log disabled
// nothing is stored, so novelLog stays empty.
void NovelController::AddLogMessage(const std::string& name, const std::string& message) {
    if (!config.EnableLog) {
        return;
    }
    const Speaker speaker = QueryCharacterData(name);
    // The log is markup, and the player's own name must not read as any.
    const std::string shownName = speaker.name.ToString();
    // A name that is markup by design is kept as it is, and a plain one is escaped. The message is
    // appended unescaped, so its own markup still works in the log: "Ann" and "Hello" become "Ann:
    // Hello".
    novelLog.push_back((speaker.name.IsMarkup() ? shownName : EscapeRichText(shownName)) + ": " + message);
}

// The record is looked up for "me" too, so the player's name colour and model come from the table
// even when the shown name is the one given to SetupCore.
NovelController::Speaker NovelController::QueryCharacterData(const std::string& key) const {
    Speaker speaker{database->GetCharacterData(key), {}};
    if (key == "me" && !userName.empty()) {
        speaker.name = PlayerString(userName);
    } else {
        speaker.name = LocalizedString(speaker.data.Name);
    }
    return speaker;
}

void NovelController::Shake(Handle<Node> obj, float time) {
    if (runner && obj) {
        runner->StartRoutine(ShakeRoutine(std::move(obj), time));
    }
}

Routine NovelController::ShakeRoutine(Handle<Node> obj, float time) {
    // Read once, without a check, so obj must be valid here; Shake tests it. Each offset is added
    // to this rest and not to the last position, so the node cannot drift.
    const Vec3 rest = obj->LocalPosition();
    float counter = 0;
    // Tested again after each frame's wait, because the node may be gone by then.
    while (obj) {
        obj->SetLocalPosition(rest + RandomInsideUnitSphere() * SHAKE_REACH);
        counter += Time::Delta();
        // The node is put back in the same pass that reaches the time. With 0.208 seconds and
        // frames of 0.05 that is the fifth pass, at 0.25; a time of 0 ends in the first pass.
        if (counter >= time) {
            obj->SetLocalPosition(rest);
            co_return;
        }
        co_await NextFrame();
    }
}

NovelPlayer::Callback NovelController::NewCallback() {
    // The key is the resource's kind, such as "BG", and the name picks one of that kind. The
    // lookup happens when a callback runs, by which time the player has queued the command only
    // after its preload.
    const auto sprite = [this](const std::string& key, const std::string& name) {
        return preloader->Get<Sprite>(key, name);
    };
    const auto clip = [this](const std::string& key, const std::string& name) {
        return preloader->Get<AudioClip>(key, name);
    };
    NovelPlayer::Callback callback;
    callback.BufferEmpty = {};
    callback.SetBGCallback = Guard([this, sprite](const std::string& key, const std::string& name) {
        if (uiNovelBG) {
            uiNovelBG->SetBackground(sprite(key, name));
        }
    });
    callback.SetCGCallback = Guard([this, sprite](const std::string& key, const std::string& name) {
        if (uiNovelBG) {
            uiNovelBG->SetCG(sprite(key, name));
        }
    });
    callback.RemoveBGCallback = Guard([this] {
        if (uiNovelBG) {
            uiNovelBG->SetBackground(nullptr);
        }
    });
    callback.RemoveCGCallback = Guard([this] {
        if (uiNovelBG) {
            uiNovelBG->SetCG(nullptr);
        }
    });
    callback.SetFGCallback = Guard([this, sprite](const std::string& key, const std::string& name) {
        if (uiNovelFG) {
            uiNovelFG->SetBackground(sprite(key, name));
        }
    });
    // The small foreground takes the CG place of the second UINovelBG, so it can change without
    // touching the foreground behind the same handle.
    callback.SetFGMiniCallback = Guard([this, sprite](const std::string& key, const std::string& name) {
        if (uiNovelFG) {
            uiNovelFG->SetCG(sprite(key, name));
        }
    });
    callback.RemoveFGCallback = Guard([this] {
        if (uiNovelFG) {
            uiNovelFG->SetBackground(nullptr);
        }
    });
    callback.RemoveFGMiniCallback = Guard([this] {
        if (uiNovelFG) {
            uiNovelFG->SetCG(nullptr);
        }
    });
    // The player holds its queue until done runs, so done goes on to the screen, for a removal as
    // much as for a new image.
    callback.SetImageCallback =
        Guard([this, sprite](const std::string& key, const std::string& name, Action done) {
            uiNovel->ShowImage(sprite(key, name), std::move(done));
        });
    callback.RemoveImageCallback =
        Guard([this](Action done) { uiNovel->ShowImage(nullptr, std::move(done)); });
    // The slot and the act are not used: one character is shown, and a new one replaces it. The
    // name is a table key, and the record's Model names the sprite.
    callback.SetCharacterCallback =
        Guard([this, sprite](int, const std::string& key, const std::string& name, const std::string&) {
            if (uiNovelCharacter) {
                uiNovelCharacter->SetCharacter(sprite(key, QueryCharacterData(name).data.Model));
            }
        });
    callback.RemoveCharacterCallback = Guard([this](int) {
        if (uiNovelCharacter) {
            uiNovelCharacter->SetCharacter(nullptr);
        }
    });
    callback.ShowMessageCallback = Guard([this](const std::string& name, const std::string& message) {
        const Speaker speaker = QueryCharacterData(name);
        if (uiNovel) {
            // The last argument tells whether the speaker changed since the message before:
            // speakers A, A, B give true, false, true.
            uiNovel->ShowMessage(speaker.name, speaker.data.NameBGColor, message,
                                 name != lastMessageCharacter);
        }
        lastMessageCharacter = name;
    });
    callback.ShowChoiceCallback = Guard([this](const std::string&, const std::vector<std::string>& choice) {
        if (uiNovel) {
            uiNovel->ShowChoice(choice);
        }
        VibrateManager::Vibrate();
    });
    callback.SetMusicCallback = [clip](const std::string& key, const std::string& name) {
        BGMPlayerHelper::PlayBGM(clip(key, name));
    };
    callback.RemoveMusicCallback = [] { BGMPlayerHelper::StopBGM(); };
    callback.PlaySoundFxCallback = [clip](const std::string& key, const std::string& name) {
        SoundFxPlayerEx::PlayFx(SoundFxPlayerEx::MixerChannel::Default, clip(key, name));
    };
    callback.ShakeCallback = Guard([this](int slot) {
        if (uiNovelCharacter && uiNovelCharacter->IsHaveCharacter(slot)) {
            uiNovelCharacter->DoActionSlot(slot,
                                           [this](const Handle<Node>& holder) { Shake(holder, ShakeTime); });
        }
    });
    // Moves the main camera, so the whole view shakes instead of one character.
    callback.ShakeMeCallback = Guard([this] {
        if (const Handle<Camera> camera = Camera::Main()) {
            Shake(&camera->GetNode(), ShakeTimeMe);
        }
    });
    // The player has already set its end flag, so listeners of OnEnd find IsEnd true. OnEnd comes
    // before the automatic OnExit.
    callback.EndCallback = Guard([this] {
        if (uiNovel) {
            uiNovel->EndRoom();
        }
        OnEnd.Invoke();
        if (config.AutoExit) {
            OnExit.Invoke();
        }
    });
    callback.PauseCallback = Guard([this] {
        uiNovelCharacter->ClearCharacter();
        uiNovel->ClearTextMessage();
        // Raised last, once the old character and text are cleared, because a listener may start
        // the next story from here.
        OnPause.Invoke();
    });
    callback.PlayEffectCallback = Guard([this](const std::string&, const auto&) {
        if (uiNovel) {
            uiNovel->PlayEffect({});
        }
    });
    callback.SetImageOnExit =
        Guard([this, sprite](const std::string& key, const std::vector<std::string>& names) {
            // Each command replaces the whole list, so one with no names empties it.
            imageOnExitList.clear();
            for (const std::string& name : names) {
                imageOnExitList.push_back(sprite(key, name));
            }
        });
    return callback;
}

}  // namespace qf
