/*
 * Shows a message, a picture, a background or a timed highlight, and asks for the next step when
 * that is dismissed, loaded or timed out. The first three read the running action on each run, so
 * one step object can serve again with other texts. Their answers pass through `run.Guard`, and
 * renewing `run` cuts off an answer that comes late. The highlight has no such guard: its timer
 * component carries the callback, and removing the timer cancels it.
 */
#include "tutorial/steps/message_steps.h"

#include "core/state/loads.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/world.h"
#include "tutorial/steps/internal_helper.h"
#include "tutorial/steps/wait_handles.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_string.h"

namespace qf::TutorialStep {

// A message

std::shared_ptr<StepMessage> StepMessage::New() {
    return std::make_shared<StepMessage>();
}

std::shared_ptr<StepMessageCustom> StepMessageCustom::NewCustom(std::string message, std::string character,
                                                                std::string hilight, std::string bg) {
    auto step = std::make_shared<StepMessageCustom>();
    step->message = std::move(message);
    step->character = std::move(character);
    step->hilight = std::move(hilight);
    step->bg = std::move(bg);
    step->customMessage = true;
    return step;
}

void StepMessage::ExecuteStep(Function func, StepCallback callback) {
    // The locks of an earlier run are released before new ones are taken. Otherwise `LockButtons`
    // would read the locked state as the buttons' own, and they would stay off for good.
    CallIfSet(std::exchange(onCleanup, {}));
    run.Renew();
    const TutorialAction action = func.GetActionParam ? func.GetActionParam() : TutorialAction{};
    // A plain message overwrites all four fields on each run, so nothing of the previous action
    // lingers. A custom one keeps what `NewCustom` stored, though `NoPointer` below still comes
    // from the action.
    if (!customMessage) {
        message = action.Message;
        character = action.Character;
        hilight = action.Hilight;
        bg = action.Bg;
    }
    if (!hilight.empty()) {
        // No parents are given, so the named control must be active. If it is missing this throws
        // before anything is locked or spoken.
        const Handle<Node> target = InternalHelper::FindTarget(hilight, {});
        if (action.NoPointer) {
            CallIfSet(func.HigthlightWithoutPointer, target);
        } else {
            CallIfSet(func.HigthlightGameObject, target);
        }
        LockButtons(target);
    }
    if (func.NovelCommand) {
        func.NovelCommand(MessageParam{message, character, bg},
                          run.Guard([callback = std::move(callback)] { callback(ChangeStep::Next); }));
    }
}

void StepMessage::LockButtons(const Handle<Node>& target) {
    // Each button gets back the state it had, so one that the screen had switched off stays off. The ones
    // locked here keep their usual look: the guide is pointing at them, and a grey button would seem broken.
    std::vector<std::pair<Handle<ButtonManager>, bool>> locked;
    // Hidden buttons are included, so one that appears while the line is showing is locked as
    // well.
    for (const Handle<ButtonManager>& button :
         target->GetComponentsInChildren<ButtonManager>(Inactive::Include)) {
        // Read before the button is switched off. With A on and B off, the list holds (A, true)
        // and (B, false); both are off during the line, and the clean-up turns only A on again.
        const bool wasInteractable = button->IsInteractable();
        locked.emplace_back(button, wasInteractable);
        button->Interatable(false);
        if (const Handle<Button> look = button->GetComponent<Button>(); look && wasInteractable) {
            look->KeepLook(true);
        }
    }
    onCleanup = [this, locked = std::move(locked)] {
        for (const auto& [button, wasInteractable] : locked) {
            // A button can be gone by the time the line is dismissed; the others still get their
            // state back.
            if (!button) {
                continue;
            }
            button->Interatable(wasInteractable);
            if (const Handle<Button> look = button->GetComponent<Button>()) {
                look->KeepLook(false);
            }
        }
        onCleanup = nullptr;
    };
}

// Ends the run first, so a dismissal from here on moves nothing, then unlocks the buttons. The
// exchange empties the field before the call, so a second clean-up finds nothing to do.
void StepMessage::Cleanup() {
    run.Renew();
    CallIfSet(std::exchange(onCleanup, {}));
}

// A picture

std::shared_ptr<StepShowImage> StepShowImage::New(std::string name, std::optional<std::string> message) {
    auto step = std::make_shared<StepShowImage>();
    step->name = std::move(name);
    step->message = std::move(message);
    return step;
}

void StepShowImage::ExecuteStep(Function func, StepCallback callback) {
    run.Renew();
    const TutorialAction action = func.GetActionParam ? func.GetActionParam() : TutorialAction{};
    // A background named by the action takes the place of the name given to `New`.
    if (!action.Bg.empty()) {
        name = action.Bg;
    }
    // The text of the key is the picture's name, so that each language can have its own picture.
    name = Vusk::Localization::LocalizedTextCenter::GetText(name);
    const Action onClose = run.Guard([callback = std::move(callback)] { callback(ChangeStep::Next); });
    // A message that is present but empty still chooses the dialog; only an absent one shows the
    // bare picture.
    if (message) {
        CallIfSet(func.ShowImageWithDialog, name, onClose, *message);
    } else {
        CallIfSet(func.ShowImage, name, onClose);
    }
}

// A background

std::shared_ptr<StepShowBg> StepShowBg::New() {
    return std::make_shared<StepShowBg>();
}

void StepShowBg::ExecuteStep(Function func, StepCallback callback) {
    run.Renew();
    const TutorialAction action = func.GetActionParam ? func.GetActionParam() : TutorialAction{};
    if (!action.Bg.empty()) {
        resName = action.Bg;
    }
    // Both cases move on at once, inside this call. "empty" first destroys the background laid
    // earlier, while a blank name leaves it on the screen.
    if (resName.empty() || resName == EMPTY) {
        if (!resName.empty()) {
            if (const Handle<Node> shown = World::Current().Find(objName)) {
                shown->Destroy();
            }
        }
        callback(ChangeStep::Next);
        return;
    }
    const Action done = run.Guard([callback = std::move(callback)] { callback(ChangeStep::Next); });
    // Copied because the template loads later, and another run may have changed `resName` by then.
    const std::string picture = resName;
    Utility::LoadAndNewUI("Templates/Background", &loads, [this, picture, done](const Handle<Node>& made) {
        // Removal looks the object up by this name, so a different step object can take the
        // background away.
        made->name = objName;
        const Handle<Node> child = made->Find("Background");
        const Handle<Image> image = child ? child->GetComponent<Image>() : Handle<Image>();
        // A picture that cannot be downloaded leaves the background as it is, and the step still ends.
        const auto show = [image, done](const Ref<Sprite>& sprite) {
            if (image) {
                image->sprite = sprite;
                image->color = Color::WHITE;
            }
            done();
        };
        Utility::LoadNovelBG(picture, &loads, show, done);
    });
}

// A timed highlight

std::shared_ptr<StepHightlight> StepHightlight::New(float time, std::string target,
                                                    std::vector<std::string> parent) {
    auto step = std::make_shared<StepHightlight>();
    step->time = time;
    step->targetName = std::move(target);
    step->parentName = std::move(parent);
    return step;
}

void StepHightlight::ExecuteStep(Function func, StepCallback callback) {
    // Takes off the timer of an earlier run, so that only one can call back.
    Cleanup();
    const Handle<Node> target = InternalHelper::FindTarget(targetName, parentName);
    CallIfSet(func.HigthlightGameObject, target);
    if (const Handle<Image> image = target->GetComponent<Image>()) {
        image->catchesTouches = false;
    }
    timerCounter = target->AddComponent<TimerCounter>();
    timerCounter->Run(time, [callback = std::move(callback)] { callback(ChangeStep::Next); });
}

// The timer stays on the target after it has fired, so its handle also tells whether there is
// anything to undo. A step that never ran, or is already cleaned up, returns without touching the
// image.
void StepHightlight::Cleanup() {
    const Handle<TimerCounter> timer = std::exchange(timerCounter, {});
    if (!timer) {
        return;
    }
    timer->RemoveComponentNow();
    // The control may have gone with its screen by now, so this looks it up again in the way that
    // gives an empty handle instead of throwing.
    if (const Handle<Node> target = InternalHelper::TryFindTarget(targetName, parentName)) {
        if (const Handle<Image> image = target->GetComponent<Image>()) {
            image->catchesTouches = true;
        }
    }
}

}  // namespace qf::TutorialStep
