/*
 * Keeps the list of running cameras and converts between the world and each camera's picture.
 * Cameras join and leave the list as they are enabled and disabled, and `All` and `Main` choose
 * from copies of it. `ExtentAt` sets the size of the view for the projection and the point
 * conversions alike, so that what is drawn and what is picked agree.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/run_state.h"
#include "engine/base/screen.h"

namespace qf {
namespace {

constexpr std::string_view MAIN_TAG = "MainCamera";
constexpr float TINY = 1e-5F;
const Vec3 SUN_OVER_SHOULDER{-0.45F, 0.62F, -0.64F};

struct RunningCameras {
    std::vector<Handle<Camera>> list;
};

}  // namespace

QF_COMPONENT(Camera);

Handle<Camera> Camera::Main() {
    std::vector<Handle<Camera>> cameras = All();
    std::erase_if(cameras, [](const Handle<Camera>& camera) { return camera->target != nullptr; });
    // Stable, so the rising depth from `All` still holds among the tagged cameras and among the
    // rest.
    std::ranges::stable_partition(cameras,
                                  [](const auto& camera) { return camera->GetNode().tag == MAIN_TAG; });
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Handle<Camera>> Camera::All() {
    // A copy, so that sorting here and erasing in `Main` leave the shared list alone. Cameras of
    // equal depth stay in the order in which they were enabled.
    std::vector<Handle<Camera>> cameras = RunState<RunningCameras>().list;
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("narrowestAspect", narrowestAspect);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("depth", depth);
    fields("cullingMask", cullingMask);
    fields("subject", subject);
    fields("background", background);
    fields("sky", sky);
    fields("viewport", viewport);
}

void Camera::OnEnabled() {
    RunState<RunningCameras>().list.emplace_back(this);
}

void Camera::OnDisabled() {
    std::erase(RunState<RunningCameras>().list, Handle<Camera>(this));
}

Rect Camera::PixelRect() const {
    if (target) {
        return {{0, 0}, target->Size()};
    }
    const Vec2 screen = Screen::Current().size;
    // The size is the difference of two rounded edges, so neighbouring viewports meet without a
    // gap: split at 0.3, a screen 101 wide gives 30 and 71 pixels. At least one pixel is kept, or
    // `Aspect` could divide by zero.
    const Vec2 corner = glm::round(viewport.min * screen);
    return {corner, glm::max(glm::round(viewport.Max() * screen) - corner, 1.0F)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().size;
    return size.x / size.y;
}

Vec2 Camera::ExtentAt(float distance) const {
    const float aspect = Aspect();
    const float half = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2) * distance;
    // With `narrowestAspect` 1 and a picture of aspect 0.5 the factor is 2: the view gets twice as
    // tall, and as wide as at aspect 1. The default of 0 leaves the factor at 1.
    return Vec2(aspect, 1) * (2 * half * std::max(narrowestAspect / aspect, 1.0F));
}

Mat4 Camera::Projection() const {
    // The frustum's sides are given where they cut the near plane, so the extent is taken there.
    const Vec2 half = ExtentAt(nearClip) * 0.5F;
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 ahead = glm::inverse(GetNode().Rotation()) * (world - GetNode().Position());
    // A point level with the camera would lead to a division by zero. The z returned is the real
    // one, and callers need its sign: in perspective, a point behind the camera comes out
    // mirrored.
    return {Vec2(ahead) / ExtentAt(std::abs(ahead.z) < TINY ? TINY : ahead.z) + 0.5F, ahead.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 point = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.min + Vec2(point) * pixels.size, point.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 ahead((Vec2(point) - 0.5F) * ExtentAt(point.z), point.z);
    return GetNode().Position() + GetNode().Rotation() * ahead;
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Rect pixels = PixelRect();
    const Vec2 point = (pixel - pixels.min) / pixels.size;
    const Vec3 origin = ViewportToWorldPoint({point, nearClip});
    // Joins the same spot on the near and far planes, which suits both projections: the rays
    // spread in perspective and run parallel when orthographic.
    return {origin, Normalized(ViewportToWorldPoint({point, farClip}) - origin)};
}

View Camera::CurrentView() const {
    const Quat rotation = GetNode().Rotation();
    const Vec3 position = GetNode().Position();
    // Only the turn about the vertical axis is kept, so the sun stays at one height when the
    // camera tilts or rolls.
    const Quat heading = FromEuler({0, ToEuler(rotation).y, 0});
    // The scale is fixed at 1, so a scaled node doesn't distort the view.
    return {.worldToClip = Projection() * Inverse(Compose(position, rotation, Vec3(1))),
            .position = position,
            .right = rotation * RIGHT_AXIS,
            .up = rotation * UP_AXIS,
            .forward = rotation * FORWARD_AXIS,
            .orthographic = orthographic,
            .height = ExtentAt(1).y,
            .lighting = {.towardsSun = heading * Normalized(SUN_OVER_SHOULDER)},
            .background = background,
            .sky = sky};
}

}  // namespace qf
