/// Plays decoded room commands, at most one a frame, by calling its host's functions and callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "story/room_command.h"

namespace qf {

class NovelPlayer : public Lifetime {
public:
    using ICommand = RoomCommand::ICommand;
    using Commands = RoomCommand::Commands;

    using SetCallbackDelegate = std::function<void(const std::string& key, const std::string& name)>;
    using SetWithCompleteCallbackDelegate =
        std::function<void(const std::string& key, const std::string& name, Action onComplete)>;
    using OnCompleteCallbackDelegate = std::function<void(Action onComplete)>;
    using SetCharacterCallbackDelegate = std::function<void(int slot, const std::string& key,
                                                            const std::string& name, const std::string& act)>;
    using SlotCallbackDelegate = std::function<void(int slot)>;
    using ShowMessageCallbackDelegate =
        std::function<void(const std::string& name, const std::string& message)>;
    using ShowChoiceCallbackDelegate =
        std::function<void(const std::string& name, const std::vector<std::string>& choice)>;
    using SetMultipleCallbackDelegate =
        std::function<void(const std::string& key, const std::vector<std::string>& name)>;
    using PlayEffectCallbackDelegate = std::function<void(
        const std::string& key, const std::vector<RoomCommand::EffectCommand::Entry>& effect)>;

    /// The host's functions; the preload and the message filter are required.
    struct Function {
        std::function<void(const std::string& name, const std::string& message)> LogMessage;
        RoomCommand::StringFilter ExcuteFunctionInMessageFunc;
        std::function<void(const Commands& command, Action onComplete)> PreloadResourceFunc;
        std::function<bool()> IsSkipFunc;
        Action StopSkip;
    };

    /// The host's callbacks. The two of the image must call their completion exactly once; the others may be
    /// left unset.
    struct Callback {
        Action BufferEmpty;
        SetCallbackDelegate SetBGCallback;
        SetCallbackDelegate SetCGCallback;
        Action RemoveBGCallback;
        Action RemoveCGCallback;
        SetCallbackDelegate SetFGCallback;
        SetCallbackDelegate SetFGMiniCallback;
        Action RemoveFGCallback;
        Action RemoveFGMiniCallback;
        SetWithCompleteCallbackDelegate SetImageCallback;
        OnCompleteCallbackDelegate RemoveImageCallback;
        SetCharacterCallbackDelegate SetCharacterCallback;
        SlotCallbackDelegate RemoveCharacterCallback;
        ShowMessageCallbackDelegate ShowMessageCallback;
        ShowChoiceCallbackDelegate ShowChoiceCallback;
        SetCallbackDelegate SetMusicCallback;
        Action RemoveMusicCallback;
        SetCallbackDelegate PlaySoundFxCallback;
        SlotCallbackDelegate ShakeCallback;
        Action ShakeMeCallback;
        Action EndCallback;
        Action PauseCallback;
        PlayEffectCallbackDelegate PlayEffectCallback;
        SetMultipleCallbackDelegate SetImageOnExit;
    };

    NovelPlayer(Function function, Callback callback);

    /// Plays from the next frame on, for as long as `runner` lives. Throws when called twice.
    void Start(const Handle<Component>& runner);

    /// Decodes the scripts in order and queues their commands once they are preloaded. A script that fails to
    /// decode throws, and nothing of the call is queued.
    void AddDialogCommand(const std::vector<std::string>& data);

    /// The reader asks for the line after a message.
    void Next() { waitNext = false; }

    bool IsEnd() const { return isEnd; }

private:
    static Routine Play(Handle<NovelPlayer> self);
    /// Returns the seconds to wait before the next command.
    float Perform(const ICommand& command);

    Function function;
    Callback callback;
    std::vector<RoomCommand::CommandPtr> commandBuffer;
    bool started = false;
    bool waitNext = false;
    bool waitFade = false;
    bool isEnd = false;
};

}  // namespace qf
