/// What every tutorial step is: it checks whether it is needed, runs, and reports the move it wants.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/rows/progression.h"
#include "engine/scene/component.h"
#include "story/novel_runner.h"

namespace qf::TutorialStep {

/// The move a step asks for, from `BeforeStep` or through its callback.
enum class ChangeStep : std::int32_t {
    /// From `BeforeStep`: run this step now. Through the callback: ask this step again.
    None = 0,
    /// The goal holds (or was reached): go on to the following step.
    Next = 1,
    /// Go back one step, never below the first.
    Fallback = 2,
    /// End the list.
    Skip = 3,
};

/// One tutorial message: a text key, the speaker and the background.
using MessageParam = qf::MessageParam;

/// One step of a tutorial as the server's table names it.
using TutorialAction = table::TutorialAction;

/// Called exactly once by a running step, with the move it wants.
using StepCallback = std::function<void(ChangeStep)>;

/// The overlay and story operations a running step may call, copied into each step when it runs. A field
/// is empty when nothing was subscribed to its source; steps test the overlay fields before calling them.
struct Function {
    /// Clears the overlay and covers the whole screen.
    Action BlockAll;
    /// Clears the overlay and shows a tutorial picture; the callback runs when the player closes it.
    std::function<void(const std::string& path, Action onClose)> ShowImage;
    /// As `ShowImage`, with a dialog carrying the message (a text key).
    std::function<void(const std::string& path, Action onClose, const std::string& message)>
        ShowImageWithDialog;
    /// Clears the overlay, masks the screen and points at the target.
    std::function<void(Handle<Node> target)> MaskGameObject;
    /// Clears the overlay and points at the target, without a mask.
    std::function<void(Handle<Node> target)> PointGameObject;
    /// Clears the overlay and highlights the target with the pointer.
    std::function<void(Handle<Node> target)> HigthlightGameObject;
    /// Clears the overlay and highlights the target without the pointer.
    std::function<void(Handle<Node> target)> HigthlightWithoutPointer;
    /// Clears the overlay, masks around the target and shows the tutorial dialog with the message.
    std::function<void(Handle<Node> target, const std::string& message)> MaskWithDialogGameObject;
    /// The action whose list is running.
    std::function<TutorialAction()> GetActionParam;
    /// Plays one message through the story player; `done` runs when the player has dismissed it.
    std::function<void(const MessageParam& message, Action done)> NovelCommand;
};

/// A step of a tutorial action's list. The same object runs again whenever its action plays again.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    /// Asked each time the sequencer reaches the step; `None` means: run it.
    virtual ChangeStep BeforeStep() = 0;
    /// Starts the step, which keeps `func` and `callback` while it runs and calls `callback` once.
    virtual void ExecuteStep(Function func, StepCallback callback) = 0;
    /// Undoes what the step set up; harmless on a step that never ran, and when called twice.
    virtual void Cleanup() = 0;
};

/// A list of steps; the action table owns the steps, and a running list shares them.
using StepList = std::vector<std::shared_ptr<ITutorialStep>>;

}  // namespace qf::TutorialStep
