/*
 * Checks the way from a point to the screen and back as a ray, and then which collider a ray
 * meets. The first test runs one world point through three camera setups and compares the results
 * with the view's own matrix. The second builds a small scene of boxes and goes through a table of
 * rays, each with its reach, layers and expected hit.
 */
#include <gtest/gtest.h>

#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

TEST(Picking, ARayThroughAPointsPixelPassesThroughThePoint) {
    Stage stage;
    const Vec3 point(2, 1, 3);
    for (const char* fields :
         {"", "orthographic: true", "viewport: [0.5, 0.25, 0.5, 0.5], narrowestAspect: 3"}) {
        const Handle<Camera> camera =
            stage
                .Build(fmt::format("{{position: [1, 8, -9], rotation: [30, 10, 5], Camera: {{{}}}}}", fields))
                ->GetComponent<Camera>();
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(point));
        // Going along the ray for the straight distance to the point ends at the point just when
        // the ray passes through it.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3) << fields;

        // Dividing by w gives -1 to 1 across the view, and halving and adding 0.5 turns that into
        // the viewport's 0 to 1.
        const Vec4 clip = camera->CurrentView().worldToClip * Vec4(point, 1);
        EXPECT_LT(glm::distance(Vec2(clip) / clip.w * 0.5F + 0.5F, Vec2(camera->WorldToViewportPoint(point))),
                  1e-4);
    }
}

TEST(Picking, FindsTheNearestRunningBoxOnTheAskedLayers) {
    Stage stage;
    stage.Build(R"(children:
      - {name: Floor, layer: 6, scale: 10, BoxCollider: {size: [1, 0, 1]}}
      - {name: Cat, layer: 7, rotation: [0, 90, 0], BoxCollider: {center: [0, 1, 0], size: [1, 2, 4]}}
      - {name: Off, position: [0, 4, 0], BoxCollider: {enabled: false}})");
    struct Case {
        Vec3 from;
        float reach;
        LayerMask layers;
        const char* hit;
        float distance;
    };
    // The floor reaches 5 units each way. The turned cat reaches 2 along x and 0.5 along z, with
    // its top at 2, so a ray from 9 meets it after 7. A ray that starts inside the cat passes on
    // to the floor.
    const Case cases[] = {
        {{0, 9, 0}, 100, ALL_LAYERS, "Cat", 7},   {{0, 9, 0}, 100, MaskOf(6), "Floor", 9},
        {{1.5, 9, 0}, 100, ALL_LAYERS, "Cat", 7}, {{0, 9, 1.5}, 100, ALL_LAYERS, "Floor", 9},
        {{0, 1, 0}, 100, ALL_LAYERS, "Floor", 1}, {{0, 9, 0}, 6, ALL_LAYERS, "", 0},
        {{6, 9, 0}, 100, ALL_LAYERS, "", 0},      {{0, -1, 0}, 100, ALL_LAYERS, "", 0},
    };
    for (const Case& ray : cases) {
        // The direction is three units long on purpose: reach and distance still count world
        // units, not multiples of it.
        const std::optional<RaycastHit> hit = Physics::Raycast({ray.from, {0, -3, 0}}, ray.reach, ray.layers);
        EXPECT_EQ(hit ? hit->collider->GetNode().name : "", ray.hit) << "case " << &ray - cases;
        EXPECT_NEAR(hit ? hit->distance : 0, ray.distance, 1e-4) << "case " << &ray - cases;
    }
}

}  // namespace
}  // namespace qf
