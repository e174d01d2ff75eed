/*
 * Builds cats through CharacterBuilder on a stage and checks their textures, colliders, animation
 * and emoji. Building is asynchronous: Create answers through a callback, so tests step frames
 * until the answer has come. The fixture is itself the Lifetime passed as owner of these requests,
 * and loader and builder are taken from the running stage.
 */
#include "characters/character_builder.h"

#include <gtest/gtest.h>

#include "characters/character_animation.h"
#include "characters/character_emoji.h"
#include "characters/character_texture_controller.h"
#include "characters/config/character_config.h"
#include "core/loading/resource_loader.h"
#include "core/state/services.h"
#include "engine/render/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

class CharacterBuilderTest : public testing::Test, public Lifetime {
protected:
    // Turns the asynchronous Create into a plain call by stepping frames until the callback has
    // filled built. The callback writes to a local variable, so returning before it has run would
    // leave it a dangling reference.
    Handle<Node> Build(const CharacterBuilder::CreateOption& option) {
        Handle<Node> built;
        builder->Create(option, this, [&](const Handle<Node>& cat) { built = cat; });
        stage.StepUntil([&] { return static_cast<bool>(built); });
        return built;
    }

    static CharacterTextureController& Looks(const Handle<Node>& cat) {
        return *cat->GetComponent<CharacterTextureController>();
    }

    // Has to come first: the loader is looked up from the current stage, and the builder is made
    // from that loader.
    GameStage stage;
    const ResourceLoader& loader = Utility::CurrentResourceLoader();
    Handle<CharacterBuilder> builder = CharacterBuilder::New(loader);
};

TEST_F(CharacterBuilderTest, CatsAskedForDuringThePreloadAllGetTheirOutline) {
    constexpr int COLUMNS = 7;
    stage.Build(
        "{position: [0, 2.6, 13], rotation: [0, 180, 0], tag: MainCamera, Camera: {fieldOfView: 30}}");
    const std::vector<int> models = loader.GetCharacterConfig().ModelList();
    std::size_t built = 0;
    for (int index = 0; index < std::ssize(models); ++index) {
        const CharacterBuilder::CreateOption option{models[index], index % 4, index % 4, index,
                                                    index % COLUMNS};
        // No frame runs inside the loop, so every request is made before the first can rely on
        // finished loading. The index is captured by value because the callback may run after the
        // loop has moved on.
        builder->Create(option, this, [&built, index](const Handle<Node>& cat) {
            // Lays the cats out in rows of seven: index 0 lands at (4.5, 3.8) and index 8, one row
            // down and one column along, at (3, 1.9).
            cat->SetPosition({(COLUMNS / 2 - index % COLUMNS) * 1.5F, (2 - index / COLUMNS) * 1.9F, 0});
            // The second material is the outline, the part a cat built too early could lack.
            EXPECT_EQ(cat->Find("skin")->GetComponent<MeshRenderer>()->materials.size(), 2U);
            ++built;
        });
    }
    stage.StepUntil([&] { return built == models.size(); });
    stage.Step(5);
    stage.Picture("every-model");
}

TEST_F(CharacterBuilderTest, EqualCatsShareTexturesThatOutliveTheBuilder) {
    const Handle<Node> first = Build({.Number = 7});
    const Handle<Node> second = Build({.Number = 7, .HasCollider = true});
    // The collider differs between the two cats but does not affect the look, so both hold the
    // same outfit texture.
    EXPECT_EQ(Looks(first).CharacterOutfit.Outfit, Looks(second).CharacterOutfit.Outfit);
    EXPECT_FALSE(first->GetComponent<BoxCollider>());
    EXPECT_EQ(second->GetComponent<BoxCollider>()->size.y, loader.GetCharacterConfig().GetEmojiHeight(0));

    builder->ChangeOutfit(second, {.OutfitId = 1});
    // The new outfit arrives some frames later, and only the second cat may change.
    stage.StepUntil([&] { return Looks(second).CharacterOutfit.OutfitId == 1; });
    EXPECT_NE(Looks(first).CharacterOutfit.Outfit, Looks(second).CharacterOutfit.Outfit);

    // This request is still open when the builder is destroyed, so its callback must never run,
    // while the first cat keeps its textures.
    builder->Create({.ModelId = 1}, this, [](const Handle<Node>&) { ADD_FAILURE(); });
    builder->DestroyNode();
    stage.Step(10);
    EXPECT_GT(Looks(first).CharacterSkin.MainSkin->Width(), 1);
}

TEST_F(CharacterBuilderTest, IdsThatDoNotExistGiveTheFirstCat) {
    // The messages are announced before the build that logs them.
    stage.log.Allow("99 not found");
    stage.log.Allow("model id not found 99");
    const Handle<Node> cat =
        Build({.ModelId = 99, .FaceId = -1, .SkinId = 4, .OutfitId = 999, .Number = 999});
    const Handle<Node> plain = Build({});
    // Compares pixels, not pointers, so the fallback only has to look like the first cat's skin.
    EXPECT_TRUE(std::ranges::equal(Looks(cat).CharacterSkin.MainSkin->Pixels(),
                                   Looks(plain).CharacterSkin.MainSkin->Pixels()));
}

TEST_F(CharacterBuilderTest, ARepeatedActionPlaysOnceAndReportsItsEnd) {
    const auto animation = Build({})->AddComponent<CharacterAnimation>();
    int exits = 0;
    for (int frame = 0; frame < 90; ++frame) {
        // Asked for again in each of 90 frames. Were every call to restart the action, its end
        // might never come; were it to play again after ending, exits could go past 1.
        animation->TriggerAnimation({.isPlayingState = true,
                                     .action = PlayerAction::PASS,
                                     .onStateExit = [&](const AnimatorStateInfo&) { ++exits; }});
        stage.Step();
    }
    EXPECT_EQ(exits, 1);
}

TEST_F(CharacterBuilderTest, AnEmojiThatArrivesAfterANewerOneIsDropped) {
    std::vector<Action> arrivals;
    const auto emoji = Node::Create("Emoji")->AddComponent<CharacterEmoji>();
    emoji->Setup(Build({}), 2, [&](PlayerEmoji id, std::function<void(Ref<TemplateAsset>)> loaded) {
        // Holds each load back instead of starting it, so the test decides the order of arrival.
        // The id and the callback are copied, since they are used after this function has
        // returned.
        arrivals.push_back([=, this] { loader.LoadEmoji(static_cast<int>(id), this, loaded); });
    });
    emoji->ShowEmoji(PlayerEmoji::TIRED, FORWARD_AXIS);
    emoji->ShowEmoji(PlayerEmoji::LOVE, FORWARD_AXIS);
    // LOVE, asked for last, arrives first; TIRED follows and must not replace it or appear next to
    // it, so one child remains.
    arrivals.at(1)();
    arrivals.at(0)();
    stage.Step(5);

    ASSERT_EQ(emoji->GetNode().ChildCount(), 1);
    EXPECT_EQ(emoji->GetNode().Child(0)->name, "emoji-7(Clone)");
}

}  // namespace
}  // namespace qf
