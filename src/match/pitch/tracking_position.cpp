// Keeps a node with another one, on the axes that are not ignored.

#include "engine/scene/component.h"

namespace qf {
namespace {

// Copies the position outright, with no offset or smoothing. With Y ignored, a node at (1, 5, 2)
// that tracks one at (7, 0, 9) goes to (7, 5, 9).
class TrackingPosition : public Component {
public:
    // All false by default, which follows the target on every axis.
    struct IgnoreAxis {
        bool X = false;
        bool Y = false;
        bool Z = false;

        void Describe(Fields& fields) {
            fields("x", X);
            fields("y", Y);
            fields("z", Z);
        }
    };

    void Describe(Fields& fields) override {
        fields("trackingObj", trackingObj);
        fields("ignoreAxis", ignoreAxis);
    }

private:
    void LateUpdate() override {
        // Without a target the node stays where it is.
        if (!trackingObj) {
            return;
        }
        const Vec3 own = GetNode().Position();
        const Vec3 other = trackingObj->Position();
        GetNode().SetPosition(
            {ignoreAxis.X ? own.x : other.x, ignoreAxis.Y ? own.y : other.y, ignoreAxis.Z ? own.z : other.z});
    }

    Handle<Node> trackingObj;
    IgnoreAxis ignoreAxis;
};

QF_COMPONENT(TrackingPosition);

}  // namespace
}  // namespace qf
