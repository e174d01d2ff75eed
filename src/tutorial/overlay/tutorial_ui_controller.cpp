/*
 * Shows one tutorial display at a time, built from elements that creators deliver through
 * callbacks, possibly later. Each display method goes through AfterClear, which removes the
 * previous display, then asks for its elements with Request; a display with a mask asks for it
 * first and for the rest from inside its callback. Delivered elements are kept until the next
 * clear. One consumer slot per kind decides what becomes of a delivery, and a clear resets the
 * slots so that a late one is destroyed. Setup must come before the first display, as a request
 * without a creator shows nothing.
 */
#include "tutorial/overlay/tutorial_ui_controller.h"

#include <utility>

#include "tutorial/overlay/tutorial_widgets.h"

namespace qf {
namespace {

/// The pointer and the dialog show this when the step gives no text.
constexpr const char* POINTER_MESSAGE = "notice";
constexpr const char* IMAGE_NAME_PREFIX = "tutorial-image-";

void DestroyIfAlive(const Handle<Node>& element) {
    if (element) {
        element->Destroy();
    }
}

}  // namespace

TutorialUIController::TutorialUIController() {
    createImageCallback = DefaultConsumer();
    createMaskCallback = DefaultConsumer();
    createPointCallback = DefaultConsumer();
    createDialogCallback = DefaultConsumer();
}

TutorialUIController::~TutorialUIController() {
    EndLifetime();
}

// An element still on its way from an earlier creator meets the default consumer and is destroyed;
// what is already shown stays until the next clear.
void TutorialUIController::Setup(Creator image, Creator mask, Creator point, Creator dialog) {
    createImage = std::move(image);
    createMask = std::move(mask);
    createPoint = std::move(point);
    createDialog = std::move(dialog);
    createImageCallback = DefaultConsumer();
    createMaskCallback = DefaultConsumer();
    createPointCallback = DefaultConsumer();
    createDialogCallback = DefaultConsumer();
}

TutorialUIController::Consumer TutorialUIController::DefaultConsumer() const {
    return [](const Handle<Node>& element) { DestroyIfAlive(element); };
}

// Deliveries are not matched to requests. If a mask is asked for, cleared and asked for again
// before either arrives, the first to arrive goes to the newer request and the second is destroyed
// by the default consumer.
void TutorialUIController::Request(const Creator& create, Consumer& consumer, Consumer take) {
    consumer = [this, &consumer, take = std::move(take)](const Handle<Node>& element) {
        consumer = DefaultConsumer();
        take(element);
    };
    if (!create) {
        return;
    }
    // `consumer` refers to a member of this controller, so a delivery must check that the
    // controller is alive before touching it.
    const Owner self(this);
    create([self, &consumer](const Handle<Node>& element) {
        if (!self.IsAlive()) {
            DestroyIfAlive(element);
            return;
        }
        // A copy: the consumer puts the default back while it runs.
        const Consumer current = consumer;
        current(element);
    });
}

void TutorialUIController::Clear() {
    ClearReal({});
}

void TutorialUIController::ClearReal(Action action) {
    ++generation;
    createImageCallback = DefaultConsumer();
    createMaskCallback = DefaultConsumer();
    createPointCallback = DefaultConsumer();
    createDialogCallback = DefaultConsumer();
    for (Handle<Node>* element : {&image, &mask, &point, &dialog}) {
        DestroyIfAlive(std::exchange(*element, {}));
    }
    if (const Handle<BlockInput> lock = std::exchange(blockInput, {})) {
        lock->Cleanup();
    }
    // `layer` is emptied first because Cleanup may run the action before it returns, and that
    // action may store a new lift there.
    if (const Handle<ChangeSortingLayer> lift = std::exchange(layer, {})) {
        lift->Cleanup(std::move(action));
        return;
    }
    CallIfSet(action);
}

// `ticket` is the count that the coming ClearReal will reach. With `generation` at 4 the ticket is
// 5 and ClearReal counts to 5, so the work runs; another clear during the wait makes it 6 and the
// work is dropped.
void TutorialUIController::AfterClear(Action work) {
    // A clear that comes while a lifted control is still being put back cancels the display.
    const uint64_t ticket = generation + 1;
    ClearReal(Guard([this, ticket, work = std::move(work)] {
        if (ticket == generation) {
            work();
        }
    }));
}

void TutorialUIController::Lift(const Handle<Node>& obj) {
    if (obj) {
        layer = ChangeSortingLayer::New(obj);
    }
}

void TutorialUIController::KeepMask(const Handle<Node>& element, const Handle<Node>& focus) {
    mask = element;
    if (const Handle<UITutorialBlock> block =
            element ? element->GetComponentInChildren<UITutorialBlock>() : Handle<UITutorialBlock>()) {
        block->Focus(focus);
    }
}

void TutorialUIController::BlockAll() {
    AfterClear([this] {
        Request(createMask, createMaskCallback,
                [this](const Handle<Node>& element) { KeepMask(element, {}); });
    });
}

void TutorialUIController::Image(const std::string& path, Action onClose) {
    AfterClear([this, path, onClose = std::move(onClose)] {
        Request(createImage, createImageCallback, [this, path, onClose](const Handle<Node>& element) {
            image = element;
            if (const Handle<UITutorialImage> widget = element->GetComponentInChildren<UITutorialImage>()) {
                widget->GetNode().name = IMAGE_NAME_PREFIX + path;
                widget->SetImage(path, onClose);
            }
        });
    });
}

// The pointer is asked for only once the mask is there, and `obj` is lifted when the pointer
// arrives, not before.
void TutorialUIController::Mask(Handle<Node> obj) {
    AfterClear([this, obj] {
        Request(createMask, createMaskCallback, [this, obj](const Handle<Node>& element) {
            KeepMask(element, obj);
            PointReal(obj, true);
        });
    });
}

void TutorialUIController::Highlight(Handle<Node> obj) {
    Mask(std::move(obj));
}

// No mask covers `obj` here, so it keeps its layer.
void TutorialUIController::Point(Handle<Node> obj) {
    AfterClear([this, obj] { PointReal(obj, false); });
}

void TutorialUIController::HighlightWithOutPointer(Handle<Node> obj) {
    AfterClear([this, obj] {
        Request(createMask, createMaskCallback, [this, obj](const Handle<Node>& element) {
            KeepMask(element, obj);
            Lift(obj);
            if (obj) {
                // Lifted above the block, `obj` is no longer covered by it and needs a lock of its
                // own.
                blockInput = obj->AddComponent<BlockInput>();
            }
        });
    });
}

void TutorialUIController::MaskWithDialog(Handle<Node> obj, const std::string& message) {
    AfterClear([this, obj, message] {
        Request(createMask, createMaskCallback, [this, obj, message](const Handle<Node>& element) {
            KeepMask(element, obj);
            DialogReal(obj, message, true);
        });
    });
}

void TutorialUIController::ImageWithDialog(const std::string& path, Action onClose,
                                           const std::string& message) {
    AfterClear([this, path, onClose = std::move(onClose), message] {
        Request(createMask, createMaskCallback, [this, path, onClose, message](const Handle<Node>& element) {
            // The picture does not exist yet, so the block starts without a focus and gets one
            // when the picture arrives.
            KeepMask(element, {});
            Request(createImage, createImageCallback,
                    [this, path, onClose, message](const Handle<Node>& picture) {
                        image = picture;
                        const Handle<UITutorialImage> widget =
                            picture->GetComponentInChildren<UITutorialImage>();
                        if (!widget) {
                            return;
                        }
                        widget->SetImage(path, onClose);
                        // The node that holds the widget, which may lie below the delivered one,
                        // is what gets focused, pointed at and lifted.
                        const Handle<Node> shown(&widget->GetNode());
                        if (const Handle<UITutorialBlock> block =
                                mask ? mask->GetComponentInChildren<UITutorialBlock>()
                                     : Handle<UITutorialBlock>()) {
                            block->Focus(shown);
                        }
                        DialogReal(shown, message, true);
                    });
        });
    });
}

void TutorialUIController::PointReal(const Handle<Node>& obj, bool changeLayer) {
    Request(createPoint, createPointCallback, [this, obj, changeLayer](const Handle<Node>& element) {
        point = element;
        SetUpPointer(element, obj, POINTER_MESSAGE, true, changeLayer);
    });
}

// The pointer and the dialog are both looked up by the same widget type. Only elements present now
// are told of the rectangles, so call this after they arrive.
void TutorialUIController::KeepPointerClearOf(const std::vector<Rect>& spoken) {
    for (const Handle<Node>& element : {point, dialog}) {
        if (const Handle<UITutorialDialog> widget =
                element ? element->GetComponentInChildren<UITutorialDialog>() : nullptr) {
            widget->KeepClearOf(spoken);
        }
    }
}

void TutorialUIController::DialogReal(const Handle<Node>& obj, const std::string& message, bool changeLayer) {
    // Set at the request rather than the arrival, and left alone by a clear, so it outlasts the
    // dialog itself.
    spokenMessage = message;
    Request(createDialog, createDialogCallback,
            [this, obj, message, changeLayer](const Handle<Node>& element) {
                dialog = element;
                SetUpPointer(element, obj, message, false, changeLayer);
            });
}

void TutorialUIController::SetUpPointer(const Handle<Node>& element, const Handle<Node>& obj,
                                        const std::string& message, bool hideDialog, bool changeLayer) {
    // Without a target the element stays as it was created: no text is set and nothing is lifted.
    if (!obj) {
        return;
    }
    if (const Handle<UITutorialDialog> widget = element->GetComponentInChildren<UITutorialDialog>()) {
        widget->Setup(message, obj, hideDialog);
    }
    if (changeLayer) {
        Lift(obj);
    }
}

}  // namespace qf
