/// The widgets on the tutorial's templates: the block, the pointer with its dialog, and the picture.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/aspect_fit.h"
#include "engine/canvas/image.h"
#include "ui/kit/dialogs/dialog.h"
#include "ui/kit/images/image_async.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

/// Darkens the whole screen and catches every touch on it; around a focused control it leaves a soft clear
/// hole, so that the control lifted above it stands out.
class UITutorialBlock : public Component {
public:
    static constexpr float FADE_SECONDS = 0.2F;

    void Describe(Fields& fields) override;

    /// Follows `target` with the hole until it is gone; an empty one darkens the whole screen.
    void Focus(Handle<Node> target);

protected:
    void OnCreated() override;
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<Handle<Image>> Pictures() const;
    void PlaceHole();

    Handle<Image> image;
    Handle<Node> hole;
    Handle<Node> spot;
    Handle<Node> top;
    Handle<Node> bottom;
    Handle<Node> left;
    Handle<Node> right;
    /// How far the clear part reaches beyond the target, and how far the hole's picture has its clear part
    /// inside its rim, in units. The glow then hugs the control and leaves its neighbours dimmed.
    float holeMargin = 6;
    float holeEdge = 40;

    Handle<Node> focus;
};

/// A pointer beside a control, and a box of text beyond it toward the middle of the screen.
class UITutorialDialog : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the text key `message` and points at `target`; with `hideDialog` only the pointer shows.
    void Setup(const std::string& message, Handle<Node> target, bool hideDialog);
    /// Screen rectangles that the paw and the box leave free where they can: what the talk speaks of.
    void KeepClearOf(const std::vector<Rect>& spoken);

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    /// Where the paw and the box stand, in this widget's units.
    struct Placement {
        Vec2 paw;
        float turn = 0;
        float flip = 1;
        Vec2 box;
    };

    void LayOut();
    /// The target's rectangle in this widget's units.
    Rect TargetRect() const;
    /// The paw points at the target standing at `at`, `shown` large, from the side `side` (each axis 1 or
    /// -1), along a diagonal where `diagonal`; the box stands beyond it, aside from what it must not cover.
    Placement PlaceFrom(Vec2 at, Vec2 shown, Vec2 side, bool diagonal, const std::vector<Rect>& kept) const;
    /// Whether the paw standing there covers some of `kept`.
    bool PawCovers(const Placement& placed, const Rect& kept) const;
    /// Whether the paw shows, neither it nor the box, where it shows, covers any of `kept`, and the box
    /// leaves the target free.
    bool StandsClear(const Placement& placed, const Rect& shownTarget, const std::vector<Rect>& kept) const;
    /// `spoken` in this widget's units.
    std::vector<Rect> KeptInUnits() const;

    Handle<Node> dialog;
    Handle<Node> pointer;
    Handle<LocalizedText> text;
    Handle<Node> rect;
    Handle<Node> target;
    Rect targetSize;
    Rect dialogSize;
    float pointerRotation = 0;
    float pointerHight = 0;
    float pointerWidth = 0;
    float pointerSizeOverX = 0;
    Vec3 position;
    bool laidOut = false;
    /// What to leave free, on the screen, and as it was at the last layout.
    std::vector<Rect> spoken;
    std::vector<Rect> spokenLaidOut;
};

/// A tutorial picture with a button that closes it.
class UITutorialImage : public UICloseable {
public:
    void Describe(Fields& fields) override;

    /// Loads the picture `path`; `onClose` runs when the player closes the frame, whether the picture has
    /// arrived by then or not.
    void SetImage(const std::string& path, Action onClose);

protected:
    void OnDestroyed() override;
    void OnCreated() override;

private:
    void FitToPicture();

    Handle<ImageAsync> picture;
    Handle<AspectFit> fitter;
    Action cleanup;
    /// The `onClose` of the latest `SetImage` whose picture is still on its way.
    Action notArrived;
    int requests = 0;
    /// Clearing the overlay, or the scene going, must not advance a tutorial that has moved on.
    bool closedByPlayer = false;
};

}  // namespace qf
