/*
 * Runs a queue of decoded commands as a routine. AddDialogCommand fills the queue after
 * preloading, Play takes at most one command per pass, and Perform turns it into calls to the
 * host. Two flags hold the queue: waitNext from a message until Next, and waitFade from an image
 * command until its completion runs.
 */
#include "story/novel_player.h"

#include <stdexcept>

namespace qf {

using namespace RoomCommand;

namespace {

// Skips an unset callback, which std::function would answer with an exception. The two packs are
// deduced apart, so a literal such as "BG" can be passed where the callback takes a std::string.
template <class... Args, class... Given>
void Call(const std::function<void(Args...)>& callback, Given&&... args) {
    if (callback) {
        callback(std::forward<Given>(args)...);
    }
}

}  // namespace

NovelPlayer::NovelPlayer(Function function, Callback callback)
    : function(std::move(function)), callback(std::move(callback)) {}

void NovelPlayer::Start(const Handle<Component>& runner) {
    if (started) {
        throw std::logic_error("Start alreay called");
    }
    started = true;
    runner->StartRoutine(Play(this));
}

void NovelPlayer::AddDialogCommand(const std::vector<std::string>& data) {
    // Scripts are gathered in a local list first, so a throw from the decoder leaves the queue as
    // it was.
    Commands commands;
    for (const std::string& script : data) {
        Commands decoded = Decoder::NovelDecode(script, function.ExcuteFunctionInMessageFunc);
        commands.insert(commands.end(), decoded.begin(), decoded.end());
    }
    if (!function.PreloadResourceFunc) {
        return;
    }
    // The closure holds its own copy of the commands, as the preload may finish after this call
    // has returned. Batches join the queue in the order their preloads complete.
    function.PreloadResourceFunc(commands, Guard([this, commands] {
                                     commandBuffer.insert(commandBuffer.end(), commands.begin(),
                                                          commands.end());
                                 }));
}

// Static and given a handle, so the loop can notice after each wait that the player is gone and
// stop.
Routine NovelPlayer::Play(Handle<NovelPlayer> self) {
    co_await EndOfFrame();
    while (self) {
        float wait = 0;
        // Runs on each pass while the queue is empty, even when a message still waits for the
        // reader.
        if (self->commandBuffer.empty()) {
            Call(self->callback.BufferEmpty);
        } else if (!self->waitNext && !self->waitFade) {
            // Copied out and removed before it is performed, because a callback may queue more
            // commands at once and so move the buffer's contents.
            const CommandPtr command = self->commandBuffer.front();
            self->commandBuffer.erase(self->commandBuffer.begin());
            wait = self->Perform(*command);
        }
        if (wait > 0) {
            co_await Seconds(wait);
        }
        co_await EndOfFrame();
    }
}

// Tries the command types in turn and acts on the first match; a type not listed here does nothing
// and costs no wait. Only a delay returns more than 0.
float NovelPlayer::Perform(const ICommand& command) {
    if (const auto* message = dynamic_cast<const NovelMessageCommand*>(&command)) {
        Call(function.LogMessage, message->Character, message->Message);
        // Set before the message is shown, so a Next called from inside the callback is not
        // overwritten.
        waitNext = true;
        Call(callback.ShowMessageCallback, message->Character, message->Message);
    } else if (const auto* delay = dynamic_cast<const DelayCommand*>(&command)) {
        // In skip mode the delay falls through to 0, and the queue goes on after the usual end of
        // frame.
        if (function.IsSkipFunc && !function.IsSkipFunc()) {
            return static_cast<float>(delay->Delay);
        }
    } else if (const auto* bg = dynamic_cast<const BGCommand*>(&command)) {
        bg->IsEmpty() ? Call(callback.RemoveBGCallback) : Call(callback.SetBGCallback, "BG", bg->BG);
    } else if (const auto* fg = dynamic_cast<const FGCommand*>(&command)) {
        fg->IsEmpty() ? Call(callback.RemoveFGCallback) : Call(callback.SetFGCallback, "FG", fg->FG);
    } else if (const auto* mini = dynamic_cast<const FGMiniCommand*>(&command)) {
        mini->IsEmpty() ? Call(callback.RemoveFGMiniCallback)
                        : Call(callback.SetFGMiniCallback, "FGMini", mini->FGMini);
    } else if (const auto* cg = dynamic_cast<const CGCommand*>(&command)) {
        cg->IsEmpty() ? Call(callback.RemoveCGCallback) : Call(callback.SetCGCallback, "CG", cg->CG);
    } else if (const auto* image = dynamic_cast<const NovelImageCommand*>(&command)) {
        // Raised before the callback, since the host may complete at once; raised afterwards, it
        // would undo that completion and hold the queue for good.
        waitFade = true;
        const Action done = Guard([this] { waitFade = false; });
        image->IsEmpty() ? Call(callback.RemoveImageCallback, done)
                         : Call(callback.SetImageCallback, "Image", image->Image, done);
    } else if (const auto* character = dynamic_cast<const NovelCharacterCommand*>(&command)) {
        const int slot = static_cast<int>(character->PositionSlot);
        character->IsEmpty()
            ? Call(callback.RemoveCharacterCallback, slot)
            : Call(callback.SetCharacterCallback, slot, "Character", character->Character, character->Act);
    } else if (const auto* choice = dynamic_cast<const NovelChoiceCommand*>(&command)) {
        // Skipping ends before the choice is shown, so the mode is already off when the host's
        // callback runs.
        Call(function.StopSkip);
        Call(callback.ShowChoiceCallback, choice->Character, choice->Choice);
    } else if (const auto* music = dynamic_cast<const MusicCommand*>(&command)) {
        music->IsEmpty() ? Call(callback.RemoveMusicCallback)
                         : Call(callback.SetMusicCallback, "Music", music->Music);
    } else if (const auto* sound = dynamic_cast<const SoundCommand*>(&command)) {
        Call(callback.PlaySoundFxCallback, "Sound", sound->Sound);
    } else if (const auto* shake = dynamic_cast<const ShakeCommand*>(&command)) {
        // Me is no character slot, so it has a callback of its own; the other positions are passed
        // on as slot numbers.
        shake->Shake == ShakeCommand::Position::Me
            ? Call(callback.ShakeMeCallback)
            : Call(callback.ShakeCallback, static_cast<int>(shake->Shake));
    } else if (const auto* effect = dynamic_cast<const EffectCommand*>(&command)) {
        Call(callback.PlayEffectCallback, "Effect", effect->Effect);
    } else if (dynamic_cast<const EndRoomCommand*>(&command) != nullptr) {
        // Set before the callbacks, which may ask IsEnd, and not cleared again by later commands.
        isEnd = true;
        Call(function.StopSkip);
        Call(callback.EndCallback);
    } else if (const auto* exit = dynamic_cast<const ImageOnExit*>(&command)) {
        Call(callback.SetImageOnExit, "Image", exit->Image);
    } else if (dynamic_cast<const PauseRoomCommand*>(&command) != nullptr) {
        waitNext = false;
        // The host may queue the next story inside this call; its commands are then taken by later
        // passes of Play.
        Call(callback.PauseCallback);
    }
    return 0;
}

}  // namespace qf
