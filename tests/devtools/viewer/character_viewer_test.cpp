/*
 * Loads the character viewer scene and works its lists, switches and sliders the way a user would.
 * Two tests walk through the models, clips, feelings and bubbles, and gather a picture of each
 * into large sheets meant to be looked at. The other two assert how the controls depend on each
 * other and how dragging turns the cat. The fixture waits until a cat has loaded, since the
 * helpers compare against the current one.
 */
#include "devtools/viewer/character_viewer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "characters/config/character_config.h"
#include "core/state/services.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/render/camera.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

using Type = UICharacterViewer::Type;

/// The part of a picture where the cat stands, halved, so that many fit on one sheet.
constexpr Vec2i CROP_AT{262, 100};
// In pixels of the full picture; halved, a cell is 200 by 260, and eight of them make a sheet 1600
// wide.
constexpr Vec2i CROP_SIZE{400, 520};
constexpr int SHRINK = 2;
constexpr int COLUMNS = 8;

class CharacterViewerTest : public testing::Test {
protected:
    CharacterViewerTest() {
        World::Current().LoadBuiltInScene("CharacterViewer");
        viewer = stage.WaitFor<CharacterViewer>();
        panel = stage.WaitFor<UICharacterViewer>();
        // The cat appears some frames after the scene, and the tests use Character() from their
        // first lines.
        stage.StepUntil([this] { return static_cast<bool>(viewer->Character()); });
    }

    Handle<Dropdown> List(Type type) const { return panel->GetList(type); }

    /// Chooses an option, and waits for a new cat when that takes one.
    void Choose(Type type, int index) {
        // Kept for comparison: a new model counts as loaded once the viewer holds a different
        // node.
        const Handle<Node> before = viewer->Character();
        // Has to be read before the list is set. Choosing the model already shown brings no new
        // cat, and waiting for one would never succeed.
        const bool changes = List(type)->Value() != index;
        panel->SetDropdownValue(type, index);
        if (type == Type::Model && changes) {
            stage.StepUntil([&] { return viewer->Character() != before; });
        }
    }

    /// One cell of a sheet.
    void Shoot() {
        // Picture also leaves a "-cell.png" file in the test folder, which WriteSheet deletes
        // later.
        const Ref<Texture> picture = stage.Picture("cell");
        cells.push_back(picture);
    }

    /// Writes the cells as one picture, and only that.
    void WriteSheet(const std::string& name) {
        const Vec2i cell = CROP_SIZE / SHRINK;
        // Rounds up, so a part-filled row still gets its space: 9 cells give (9 + 7) / 8 = 2 rows.
        const int rows = (static_cast<int>(cells.size()) + COLUMNS - 1) / COLUMNS;
        Texture sheet({cell.x * COLUMNS, cell.y * rows}, Color32{0x2B, 0x3A, 0x5C, 0xFF});
        const std::span<Color32> out = sheet.EditPixels();
        for (int index = 0; index < std::ssize(cells); ++index) {
            // Pixel rows count from the bottom, so the row is flipped to put the first cell at the
            // top left. With two rows, cell 0 starts at y 260 and cell 8 at y 0.
            const Vec2i origin{index % COLUMNS * cell.x, (rows - 1 - index / COLUMNS) * cell.y};
            for (int y = 0; y < cell.y; ++y) {
                for (int x = 0; x < cell.x; ++x) {
                    // CROP_AT.y is measured from the top, and this turns it into a row from the
                    // bottom. In a picture 720 high the crop starts at 720 - 100 - 520 = 100, and
                    // every second pixel is taken.
                    const int fromY = cells[index]->Height() - CROP_AT.y - CROP_SIZE.y + y * SHRINK;
                    out[(origin.y + y) * sheet.Width() + origin.x + x] =
                        cells[index]->Pixel(CROP_AT.x + x * SHRINK, fromY);
                }
            }
        }
        for (const auto& entry : std::filesystem::directory_iterator(Stage::TestFolder())) {
            if (entry.path().filename().string().ends_with("-cell.png")) {
                std::filesystem::remove(entry);
            }
        }
        // Binary mode, as a translated line ending would corrupt the PNG.
        std::ofstream(Stage::TestFolder() / (name + ".png"), std::ios::binary) << sheet.EncodePng();
        // Lets one test write several sheets without repeating earlier cells.
        cells.clear();
    }

    GameStage stage;
    Handle<CharacterViewer> viewer;
    Handle<UICharacterViewer> panel;
    std::vector<Ref<Texture>> cells;
};

TEST_F(CharacterViewerTest, EveryModelStandsOnOneSheet) {
    const int models = static_cast<int>(List(Type::Model)->Options().size());
    // Keeps a nearly empty list from passing as a finished sheet.
    ASSERT_GT(models, 20);
    stage.Picture("viewer");
    for (int index = 0; index < models; ++index) {
        Choose(Type::Model, index);
        stage.StepSeconds(0.3F);
        Shoot();
    }
    WriteSheet("every-model");
}

TEST_F(CharacterViewerTest, OneCatInEveryClipFeelingAndBubble) {
    Choose(Type::Model, 1);
    for (int action = 0; action < std::ssize(List(Type::Action)->Options()); ++action) {
        Choose(Type::Action, action);
        stage.StepSeconds(0.35F);
        Shoot();
    }
    // The idle list is locked until this switch is clicked. The idle clips then join the actions
    // on the same sheet.
    stage.Click("Play/IdleSwitch/Switch");
    for (int idle = 0; idle < std::ssize(List(Type::Idle)->Options()); ++idle) {
        Choose(Type::Idle, idle);
        stage.StepSeconds(0.6F);
        Shoot();
    }
    WriteSheet("every-clip");

    // Back to one fixed clip, so that only the feeling changes between cells.
    Choose(Type::Idle, 0);
    for (int emotion = 0; emotion < std::ssize(List(Type::Emotion)->Options()); ++emotion) {
        Choose(Type::Emotion, emotion);
        stage.Step(3);
        Shoot();
    }
    WriteSheet("every-feeling");

    // Further out, so that the bubble above the head shows.
    stage.Find("Zoom/Slider")->GetComponent<Slider>()->SetValue(0);
    for (int emoji = 1; emoji < std::ssize(List(Type::Emoji)->Options()); ++emoji) {
        Choose(Type::Emoji, emoji);
        stage.StepSeconds(0.5F);
        Shoot();
    }
    WriteSheet("every-bubble");
}

TEST_F(CharacterViewerTest, TheListsFollowTheModelAndTheToggles) {
    // A skin that the next model lacks falls back to its last one.
    Choose(Type::Skin, 3);
    // Skin 3 needs at least four skins, so a model with fewer forces the fallback. The config is
    // asked by the number in the option's text, not by its position in the list.
    const auto fewer = std::ranges::find_if(List(Type::Model)->Options(), [&](const DropdownOption& option) {
        return Utility::CurrentResourceLoader().GetCharacterConfig().GetSkinCount(std::stoi(option.text)) < 4;
    });
    // Without such a model there is nothing to check, and this part is skipped.
    if (fewer != List(Type::Model)->Options().end()) {
        Choose(Type::Model, static_cast<int>(fewer - List(Type::Model)->Options().begin()));
        // With two skins, for example, the choice drops from 3 to 1.
        EXPECT_EQ(List(Type::Skin)->Value(), std::ssize(List(Type::Skin)->Options()) - 1);
    }

    EXPECT_EQ(List(Type::Emotion)->Options().front().text, "-1");

    EXPECT_FALSE(List(Type::Idle)->Interactable());
    stage.Click("Play/IdleSwitch/Switch");
    EXPECT_TRUE(List(Type::Idle)->Interactable());
    // The ball belongs to this clip: it appears with clip 9 and has to be gone again after
    // changing to clip 2.
    Choose(Type::Idle, 9);
    EXPECT_TRUE(stage.Find("Ball"));
    Choose(Type::Idle, 2);
    EXPECT_FALSE(stage.Find("Ball"));

    // The action switch starts on, unlike the idle one, so a click locks its list.
    EXPECT_TRUE(List(Type::Action)->Interactable());
    stage.Click("Play/ActionSwitch/Switch");
    EXPECT_FALSE(List(Type::Action)->Interactable());

    stage.Find("Zoom/Slider")->GetComponent<Slider>()->SetValue(0.5F);
    stage.Find("Height/Slider")->GetComponent<Slider>()->SetValue(0.5F);
    // Both sliders stand at their middle, which gives a 45 degree view and a camera height of
    // 1.25.
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 45);
    EXPECT_FLOAT_EQ(Camera::Main()->GetNode().Position().y, 1.25F);
}

TEST_F(CharacterViewerTest, DraggingSidewaysTurnsTheCat) {
    const Handle<Node> root = stage.Find("Turntable/Root");
    const Vec3 before = viewer->Character()->Rotation() * FORWARD_AXIS;
    // At half a degree a pixel, the way the scene sets it.
    stage.Drag("Look", {180, 0});
    const Vec3 after = viewer->Character()->Rotation() * FORWARD_AXIS;
    // The heading is the angle of the forward axis in the ground plane. At half a degree a pixel,
    // 180 pixels to the right make 90 degrees, with a negative sign.
    const float turned = glm::degrees(std::atan2(after.x, after.z) - std::atan2(before.x, before.z));
    EXPECT_NEAR(turned, -90, 6);
    // The turned cat must still hang under the turntable's root.
    EXPECT_EQ(viewer->Character()->Parent(), root);
}

}  // namespace
}  // namespace qf
