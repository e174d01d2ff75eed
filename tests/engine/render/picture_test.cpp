/*
 * Draws small scenes and checks the colours that come out, mostly through a fixture with a fixed
 * camera over a blue background. Tests add quads, lights, sprites or canvases, and reading a
 * colour first steps the stage so that the latest changes are drawn. Textures are followed from
 * their pixels in memory to the GPU, including edits and pictures that give up their pixels after
 * upload. The remaining tests take whole pictures, to look at edges or count draw calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gpu/texture_cache.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/upload_ahead.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 BLACK{0, 0, 0, 255};

/// Looks along z at a blue square of four units and 200 pixels.
class Picture : public testing::Test {
protected:
    Picture() {
        camera = stage
                     .Build(
                         "{position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 2, "
                         "background: '#00F'}}")
                     ->GetComponent<Camera>();
    }

    // Pastes `material` into the fields of an unlit material and `more` into those of the node, so
    // both are lists of YAML fields without braces.
    Handle<Node> AddQuad(std::string_view material, std::string_view more = "") {
        return stage.Build(fmt::format(
            "{{MeshRenderer: {{mesh: quad, materials: [{{unlit: true, {}}}]}}, {}}}", material, more));
    }

    // Steps a whole frame before reading, so changes made just before the call are visible. One
    // unit is 50 pixels and the centre is at 100, so (1, 1, 0) is read at pixel (150, 150).
    Color32 ColorAt(Vec3 world) {
        stage.Step();
        const Vec2i pixel = camera->WorldToScreenPoint(world);
        return Host::Current().Capture()->Pixel(pixel.x, pixel.y);
    }

    Stage stage{{.size = {200, 200}}};
    Handle<Camera> camera;
};

TEST_F(Picture, NearHidesFarAndBacksAndMaskedLayersAreNotDrawn) {
    const Handle<Node> nearer = AddQuad("color: '#F00'", "position: [1, 1, 0], layer: 7");
    // A negative scale reverses the winding of the triangles, yet the quad must still count as
    // seen from the front.
    const Handle<Node> farther = AddQuad("color: '#0F0'", "position: [1, 1, 1], scale: [-1, 1, 1]");
    EXPECT_EQ(ColorAt({1, 1, 0}), RED);
    // Pins down the pixel by number, apart from the camera's own conversion.
    EXPECT_EQ(Host::Current().Capture()->Pixel(150, 150), RED);

    camera->cullingMask = ~MaskOf(nearer->layer);
    EXPECT_EQ(ColorAt({1, 1, 0}), GREEN);

    // Now its back is towards the camera, which leaves the background.
    farther->SetLocalRotation(FromEuler({0, 180, 0}));
    EXPECT_EQ(ColorAt({1, 1, 0}), BLUE);
}

TEST_F(Picture, SeeThroughThingsBlendFromFarToNearUnlessOrdered) {
    AddQuad("color: '#F00', blend: transparent");
    const Handle<Node> farther = AddQuad("color: '#0F0', blend: additive", "position: [0, 0, 1]");
    // The green behind is added to the blue first, and then the opaque red covers both.
    EXPECT_EQ(ColorAt({}), RED);

    // A higher order draws the green last, so it is added to the red and gives yellow.
    farther->GetComponent<MeshRenderer>()->order = 1;
    EXPECT_EQ(ColorAt({}), (Color32{255, 255, 0, 255}));
}

TEST_F(Picture, TexturesStandUprightAndFollowEdits) {
    // Rows run from the bottom up: the first two pixels are the lower row, with green above at the
    // left.
    const auto texture = std::make_shared<Texture>(Vec2i(2), std::vector{RED, RED, GREEN, BLACK});
    // At scale 4 the quad fills the view and each pixel covers two units. Repeat is off so that
    // colours from the opposite edge cannot mix in near the border.
    AddQuad("repeat: false", "scale: 4")->GetComponent<MeshRenderer>()->materials.front()->texture = texture;
    EXPECT_EQ(ColorAt({-1.5, -1.5, 0}), RED);
    EXPECT_EQ(ColorAt({-1.5, 1.5, 0}), GREEN);

    // The texture has already been drawn, so the edit has to cause another upload to become
    // visible.
    texture->EditPixels().front() = GREEN;
    EXPECT_EQ(ColorAt({-1.5, -1.5, 0}), GREEN);
}

TEST_F(Picture, APictureKeptInVideoMemoryLetsItsPixelsGoOnceUploadedAndStillDraws) {
    const auto texture = std::make_shared<Texture>(Vec2i(2), std::vector{RED, RED, GREEN, BLACK});
    texture->name = "coat";
    texture->KeepOnlyInVideoMemory();
    // The pixels stay readable until the first upload, which the next drawn frame brings about.
    EXPECT_EQ(texture->Pixel(0, 1), GREEN);
    AddQuad("repeat: false", "scale: 4")->GetComponent<MeshRenderer>()->materials.front()->texture = texture;
    EXPECT_EQ(ColorAt({-1.5, -1.5, 0}), RED);

    EXPECT_FALSE(texture->IsReadable());
    EXPECT_EQ(texture->Size(), Vec2i(2));
    // The message has to carry the texture's name, which is why one was set above.
    EXPECT_THAT([&] { texture->Pixels(); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"coat\"")));
    EXPECT_THROW(texture->Pixel(0, 0), std::runtime_error);
    EXPECT_THROW(texture->EditPixels(), std::runtime_error);
    // Drawing goes on from video memory after the pixels are gone.
    EXPECT_EQ(ColorAt({-1.5, 1.5, 0}), GREEN);
}

TEST_F(Picture, APictureAskedForAheadIsInVideoMemoryBeforeAnyRendererShowsIt) {
    const auto face = std::make_shared<Texture>(Vec2i(2), std::vector{RED, RED, GREEN, BLACK});
    face->KeepOnlyInVideoMemory();
    auto gone = std::make_shared<Texture>(Vec2i(2), std::vector{RED, RED, GREEN, BLACK});
    // The list holds a texture that stays, one whose last reference here is dropped before the
    // next frame, and a null; none of them may upset the upload.
    UploadAhead(std::vector<Ref<Texture>>{face, gone, nullptr});
    gone.reset();
    // Asking does not upload at once; the work waits for a frame.
    EXPECT_TRUE(face->IsReadable());

    // No renderer shows the texture yet, so the screen stays blue while the step uploads it.
    EXPECT_EQ(ColorAt({}), BLUE);
    EXPECT_FALSE(face->IsReadable());

    AddQuad("repeat: false", "scale: 4")->GetComponent<MeshRenderer>()->materials.front()->texture = face;
    EXPECT_EQ(ColorAt({-1.5, -1.5, 0}), RED);
    EXPECT_EQ(ColorAt({-1.5, 1.5, 0}), GREEN);
}

TEST_F(Picture, AnOutlineSurroundsAMeshWithSmoothEdges) {
    stage.Resize({720, 720});
    stage.Build(R"({rotation: [20, 30, 10], MeshRenderer: {mesh: cube, materials: [
        {color: '#F00', unlit: true}, {outlineOnly: true, outline: 0.1, outlineColor: '#000'}]}})");
    const Ref<Texture> picture = stage.Picture("cube");

    int blended = 0;
    // These 80 rows lie around the middle of the picture, where each one crosses the cube.
    for (int y = 320; y < 400; ++y) {
        const auto row = picture->Pixels().subspan(y * 720, 720);
        // Read from the left, black has to come before red. A row without black also fails,
        // because its search stops at the end.
        EXPECT_LT(std::ranges::find(row, BLACK), std::ranges::find(row, RED)) << "row " << y;
        // Background blue is 255 while red and black have none, so a value in between comes from
        // an edge blended with the background.
        blended +=
            std::ranges::any_of(row, [](Color32 pixel) { return pixel.b > 0 && pixel.b < 255; }) ? 1 : 0;
    }
    EXPECT_GT(blended, 40);
}

TEST_F(Picture, ToonShadingGivesTheSunsToneUpToTheTerminatorAndTheShadesBeyondIt) {
    stage.Build("{MeshRenderer: {mesh: quad, materials: [{color: '#FFF'}]}}");
    const Handle<Node> sun = stage.Build("{Light: {color: '#F80', ambient: '#08F'}}");
    // Turns of the sun away from the quad's face: the tone changes at once past a right angle.
    for (const float turn : {0.0F, 60.0F, 120.0F, 180.0F}) {
        // Turns of 0 and 60 degrees must give the same full tone, where plain cosine shading would
        // halve the light at 60.
        sun->SetLocalRotation(FromEuler({0, turn, 0}));
        const Color32 lit = ColorAt({});
        SCOPED_TRACE(fmt::format("turned {} degrees: {} {} {}", turn, lit.r, lit.g, lit.b));
        // The lit tone is near (255, 136, 0) and the shade near (0, 136, 255). Their greens are
        // close, so red and blue tell them apart.
        if (turn < 90) {
            EXPECT_TRUE(lit.r > 240 && lit.g > 120 && lit.g < 145 && lit.b < 10);
        } else {
            EXPECT_TRUE(lit.r < 10 && lit.g > 95 && lit.g < 135 && lit.b > 185);
        }
    }
}

TEST_F(Picture, ABillboardFacesTheCameraHoweverItsParentIsTurnedAndKeepsItsOwnRoll) {
    const Handle<Node> parent =
        stage.Build("{rotation: [30, 90, 0], children: [{SpriteRenderer: {height: 2}}]}");
    const Handle<SpriteRenderer> sprite = parent->GetComponentInChildren<SpriteRenderer>();
    // Two pixels wide and one high, at a height of 2 the sprite is 4 units wide, with its halves
    // centred at -1 and 1.
    sprite->sprite = Sprite::Of(std::make_shared<Texture>(Vec2i(2, 1), std::vector{RED, GREEN}));
    // The sprite's left and right halves, to a level or so of filtering.
    const auto seen = [&] {
        const auto plain = [](Color32 pixel) {
            return Color32{pixel.r > 127 ? std::uint8_t{255} : std::uint8_t{0},
                           pixel.g > 127 ? std::uint8_t{255} : std::uint8_t{0},
                           pixel.b > 127 ? std::uint8_t{255} : std::uint8_t{0}, pixel.a};
        };
        return std::pair(plain(ColorAt({-1, 0, 0})), plain(ColorAt({1, 0, 0})));
    };
    // The parent's quarter turn shows the sprite edge on, so nothing of it is seen.
    EXPECT_EQ(seen(), std::pair(BLUE, BLUE));

    sprite->billboard = true;
    EXPECT_EQ(seen(), std::pair(RED, GREEN));

    // Half a turn about its own z axis swaps the two halves, which shows that facing the camera
    // does not discard the roll.
    sprite->GetNode().SetLocalRotation(FromEuler({0, 0, 180}));
    EXPECT_EQ(seen(), std::pair(GREEN, RED));
}

TEST_F(Picture, ACanvasCanLieBetweenCamerasAndASubjectIsSeenByItsCameraAlone) {
    stage.Build(
        "{Canvas: {cameraDepth: 0}, children: [{anchor: stretch-x, size: [0, 1200], Image: {color: "
        "'#0F0'}}]}");
    const Handle<Node> subject = AddQuad("color: '#F00'", "scale: [1, 4, 1]");
    // The canvas is drawn after the first camera and covers the red quad.
    EXPECT_EQ(ColorAt({}), GREEN);

    const Handle<Camera> front = Instantiate(&camera->GetNode())->GetComponent<Camera>();
    // A greater depth puts this camera after the canvas, and its clear background leaves the green
    // where it draws nothing.
    front->depth = 1;
    front->background = Color::CLEAR;
    front->subject = subject;
    // The right half is 100 by 200 pixels and so shows 2 by 4 units. The quad, one unit wide,
    // fills the middle half, pixels 125 to 175.
    front->viewport = {{0.5, 0}, {0.5, 1}};
    EXPECT_EQ(ColorAt({1, 0, 0}), RED);
    EXPECT_EQ(ColorAt({1.8, 0, 0}), GREEN);
    // The image does not reach this high but the quad would, so blue shows that the first camera
    // no longer draws the subject.
    EXPECT_EQ(ColorAt({0, 1.8, 0}), BLUE);
}

TEST_F(Picture, ShadowsShareOneDrawCallAndWhatIsOutOfSightTakesNone) {
    stage.Picture("empty");
    // The frame's own cost is taken as the base, so the test counts what the added things cost.
    const int empty = stage.DrawCalls();
    stage.Build("children: [{repeat: 14, position: [0, 0, $index], BlobShadow: {}}]");
    // At x = 9 the quad is far outside the view, which ends at 2.
    AddQuad("color: '#F00'", "position: [9, 0, 0]");
    stage.Picture("shadows");
    EXPECT_EQ(stage.DrawCalls(), empty + 1);
}

TEST_F(Picture, PicturesGoToTheGpuWithEveryChannelTimesItsAlphaRounded) {
    constexpr int LEVELS = 256;
    // Every pair of channel and alpha, then a picture that is uploaded in several bands and whose rows
    // end between groups of four pixels, then an opaque one, which takes a way of its own.
    const auto make = [](Vec2i size, int lowestAlpha) {
        std::vector<Color32> pixels;
        for (int at = 0; at < size.x * size.y; ++at) {
            const auto value = static_cast<std::uint8_t>(at % LEVELS);
            // Alpha goes up by one after every 256 pixels and wraps around. With a lowest alpha of
            // 255 the remainder is by 1, hence zero, and every pixel is opaque.
            const int alpha = lowestAlpha + (at / LEVELS % (LEVELS - lowestAlpha));
            pixels.push_back({value, static_cast<std::uint8_t>(255 - value),
                              static_cast<std::uint8_t>(value * 7), static_cast<std::uint8_t>(alpha)});
        }
        return std::make_shared<Texture>(size, std::move(pixels));
    };
    const auto wrongPixels = [](const Ref<Texture>& picture) {
        std::vector<Color32> uploaded(picture->Pixels().size());
        gpu::TargetOf(Host::Current().Gpu(), picture).Read(uploaded.data());
        int wrong = 0;
        for (std::size_t at = 0; at < uploaded.size(); ++at) {
            const Color32 straight = picture->Pixels()[at];
            const auto times = [&](int channel) {
                // Adding 127 rounds to the nearest: 100 at alpha 2 is 200, and 327 / 255 gives 1
                // where plain division would give 0.
                return static_cast<std::uint8_t>((channel * straight.a + 127) / 255);
            };
            const Color32 expected{times(straight.r), times(straight.g), times(straight.b), straight.a};
            wrong += uploaded[at] == expected ? 0 : 1;
        }
        return wrong;
    };
    for (const auto& [size, lowestAlpha] : {std::pair(Vec2i(LEVELS, LEVELS), 0),
                                            std::pair(Vec2i(203, 997), 0), std::pair(Vec2i(203, 5), 255)}) {
        SCOPED_TRACE(fmt::format("{}x{} from alpha {}", size.x, size.y, lowestAlpha));
        const Ref<Texture> picture = make(size, lowestAlpha);
        EXPECT_EQ(wrongPixels(picture), 0);

        // An edited picture is uploaded again, the same way.
        for (Color32& pixel : picture->EditPixels()) {
            // Alpha keeps its place, so an opaque picture is still opaque after the edit.
            pixel = {pixel.b, pixel.r, pixel.g, pixel.a};
        }
        EXPECT_EQ(wrongPixels(picture), 0);
    }
}

}  // namespace
}  // namespace qf
