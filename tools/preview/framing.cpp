/*
 * Places a camera, or scales a widget, so that the subject fills most of the picture. In the world
 * the distance follows from the subject's bounds; on a canvas a new parent node carries the scale.
 * Both need the final screen size and a subject that already has its measurements.
 */
#include "tools/preview/framing.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/render/mesh_renderer.h"

namespace qf::preview {
namespace {

constexpr float FIELD_OF_VIEW = 25;
constexpr float FILLED_SHARE = 0.92F;
constexpr float HALF_TURN = 180;
/// The clip planes lie at the subject's distance divided and multiplied by this.
constexpr float DEPTH_RANGE = 20;
/// For effects, which have no size of their own.
const Bounds ROOM_OF_A_CAT{{-1.5F, 0, -1.5F}, {1.5F, 2.5F, 1.5F}};

}  // namespace

void FrameInWorld(Camera& camera, const Node& subject, Vec2 angles, float zoom) {
    const Bounds meshes = WorldBoundsOf(subject);
    const Bounds bounds = meshes.IsEmpty() ? ROOM_OF_A_CAT : meshes;
    const Quat rotation = FromEuler({angles.x, HALF_TURN + angles.y, 0});
    const Vec2 slope = Vec2(camera.Aspect(), 1) * std::tan(glm::radians(FIELD_OF_VIEW / 2)) * FILLED_SHARE;

    float distance = 0;
    for (const Vec3& corner : bounds.Corners()) {
        const Vec3 seen = glm::inverse(rotation) * (corner - bounds.Center());
        // A corner fits if |x| <= slope * (distance + z), solved here for distance. With x = 1,
        // slope 0.2 and z = -1 it needs 5 + 1 = 6.
        const Vec2 needed = glm::abs(Vec2(seen)) / slope - seen.z;
        distance = std::max({distance, needed.x, needed.y});
    }
    distance /= zoom;
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.nearClip = distance / DEPTH_RANGE;
    camera.farClip = distance * DEPTH_RANGE;
    camera.GetNode().SetRotation(rotation);
    camera.GetNode().SetPosition(bounds.Center() - rotation * FORWARD_AXIS * distance);
}

void FrameOnCanvas(Node& subject, float zoom) {
    const Vec2 size = subject.Size();
    // A stretched widget takes its size from its parent, and an empty one would cause a division
    // by zero.
    if (subject.AnchorMin() != subject.AnchorMax() || size.x <= 0 || size.y <= 0) {
        return;
    }
    const Vec2 room = subject.Parent()->Size() * FILLED_SHARE / size;
    // The last limit undoes the canvas scale: at a factor of 0.5 the widget grows at most twofold,
    // before zoom.
    const float scale = std::min({room.x, room.y, 1 / Canvas::RootOf(subject)->ScaleFactor()}) * zoom;
    // On a holder, since the subject may animate its own scale.
    const Handle<Node> holder = Node::Create("Frame", subject.Parent());
    holder->SetLocalScale(Vec3(scale));
    subject.SetParent(holder);
    // Shifts the pivot by its offset from the widget's middle.
    subject.SetAnchoredPosition((subject.Pivot() - 0.5F) * size);
}

}  // namespace qf::preview
