/// What the player sees of a tutorial step over the game's own screens: a block, a pointer, a dialog, a
/// picture, and the control that is lifted above the block.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "tutorial/overlay/change_sorting_layer.h"

namespace qf {

class TutorialUIController : public Lifetime {
public:
    /// Takes an element when it exists.
    using Consumer = std::function<void(Handle<Node>)>;
    /// Makes one element of a kind, and hands it to the callback once it exists.
    using Creator = std::function<void(Consumer)>;

    TutorialUIController();
    TutorialUIController(const TutorialUIController&) = delete;
    TutorialUIController& operator=(const TutorialUIController&) = delete;
    ~TutorialUIController();

    void Setup(Creator createImage, Creator createMask, Creator createPoint, Creator createDialog);

    // Each of these clears what was shown first, and starts once a lifted control is back in its place.

    /// Covers the whole screen so that nothing can be touched.
    void BlockAll();
    /// A tutorial picture; `onClose` runs when the player closes it.
    void Image(const std::string& path, Action onClose);
    /// The block, and a pointer at `obj`, which is lifted above it.
    void Mask(Handle<Node> obj);
    void Highlight(Handle<Node> obj);
    /// A pointer at `obj`, with nothing blocked.
    void Point(Handle<Node> obj);
    /// The block with `obj` lifted above it and its touches locked.
    void HighlightWithOutPointer(Handle<Node> obj);
    /// The block, `obj` lifted, and the dialog with the text key `message` pointing at it.
    void MaskWithDialog(Handle<Node> obj, const std::string& message);
    /// The block and a picture, with the dialog pointing at the picture.
    void ImageWithDialog(const std::string& path, Action onClose, const std::string& message);

    /// Removes everything, with no follow-up.
    void Clear();
    /// Removes everything and calls `action` once a lifted control is back, which may be a frame later.
    void ClearReal(Action action);

    // What is shown now; empty where nothing is.

    const Handle<Node>& ShownMask() const { return mask; }
    const Handle<Node>& ShownPoint() const { return point; }
    Handle<ChangeSortingLayer> Layer() const { return layer; }
    /// The text key of the dialog shown last. A pointer without words that follows it still points at
    /// what it spoke of.
    const std::string& SpokenMessage() const { return spokenMessage; }
    /// The pointer and the dialog stand clear of these screen rectangles where they can.
    void KeepPointerClearOf(const std::vector<Rect>& spoken);

private:
    /// Asks `create` for an element, to go to whatever `consumer` holds when it arrives.
    void Request(const Creator& create, Consumer& consumer, Consumer take);
    Consumer DefaultConsumer() const;
    void PointReal(const Handle<Node>& obj, bool changeLayer);
    void DialogReal(const Handle<Node>& obj, const std::string& message, bool changeLayer);
    /// Points the widget in `element` at `obj`, and lifts `obj` when asked.
    void SetUpPointer(const Handle<Node>& element, const Handle<Node>& obj, const std::string& message,
                      bool hideDialog, bool changeLayer);
    /// Clears, then runs `work` unless another clear came first.
    void AfterClear(Action work);
    void KeepMask(const Handle<Node>& element, const Handle<Node>& focus);
    void Lift(const Handle<Node>& obj);

    Handle<Node> image;
    Handle<Node> mask;
    Handle<Node> point;
    Handle<Node> dialog;
    Handle<ChangeSortingLayer> layer;
    Handle<BlockInput> blockInput;
    Creator createImage;
    Creator createMask;
    Creator createPoint;
    Creator createDialog;
    Consumer createImageCallback;
    Consumer createMaskCallback;
    Consumer createPointCallback;
    Consumer createDialogCallback;
    /// Counts the clears.
    uint64_t generation = 0;
    std::string spokenMessage;
};

}  // namespace qf
