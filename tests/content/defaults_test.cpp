// Every family of assets that stands in its "default" for a key it does not have: the stand-in is there in
// the bundles, and it is what a missing key gets.

#include <gtest/gtest.h>

#include "core/loading/resource_loader.h"
#include "engine/assets/texture.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "match/scene/banner.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

constexpr char UNKNOWN[] = "no_such_asset";
constexpr uint32_t UNKNOWN_ID = 987654;

struct Family {
    std::string defaultKey;
    /// Asks the loader for a key of the family that the bundles do not have, and checks what comes back.
    std::function<void(GameStage&, const std::string&)> check;
};

template <class T>
using Ask = std::function<void(const ResourceLoader&, OnLoaded<T>)>;

template <class T>
Family Row(std::string defaultKey, Ask<T> ask) {
    return {std::move(defaultKey), [ask](GameStage& stage, const std::string& key) {
                std::optional<Ref<T>> got;
                ask(stage.game.resourceLoader, [&got](const Ref<T>& loaded) { got = loaded; });
                stage.StepUntil([&got] { return got.has_value(); });
                ASSERT_TRUE(*got) << key << " came back empty";
                EXPECT_EQ(*got, Assets::Find<T>(key)) << "a missing key did not get " << key;
            }};
}

const Owner ANY = Owner::Forever();

std::vector<Family> Families() {
    return {
        Row<AudioClip>("sounds/default", [](auto& l, auto done) { l.LoadSound(UNKNOWN, ANY, done); }),
        Row<Sprite>("items/default", [](auto& l, auto done) { l.LoadItemImage(UNKNOWN, ANY, done); }),
        Row<Sprite>("items/default", [](auto& l, auto done) { l.LoadUniqueImage(UNKNOWN, ANY, done); }),
        Row<Sprite>("equipments/default",
                    [](auto& l, auto done) { l.LoadEquipmentImage(UNKNOWN, ANY, done); }),
        Row<TemplateAsset>("gachas/default",
                           [](auto& l, auto done) { l.LoadGachaImage(UNKNOWN, ANY, done); }),
        Row<TemplateAsset>("animations/Lobby/default",
                           [](auto& l, auto done) { l.LoadAnimationLobby(UNKNOWN, ANY, done); }),
        Row<TemplateAsset>("animations/Simulation/default",
                           [](auto& l, auto done) { l.LoadAnimationSimulation(UNKNOWN, ANY, done); }),
        // Every move of the game has its own effect, so the stand-in is asked for by its folder.
        Row<TemplateAsset>("effects/actions/default",
                           [](auto& l, auto done) {
                               l.template Load<TemplateAsset>("effects/actions/" + std::string(UNKNOWN),
                                                              "effects/actions/default", ANY, done);
                           }),
        Row<TemplateAsset>("effects/items/default",
                           [](auto& l, auto done) { l.LoadItemEffect(UNKNOWN_ID, ANY, done); }),
        Row<Sprite>("shops/default", [](auto& l, auto done) { l.LoadShopItem(UNKNOWN, ANY, done); }),
        Row<TemplateAsset>("stadiums/default",
                           [](auto& l, auto done) { l.LoadStadium(UNKNOWN_ID, ANY, done); }),
        Row<Sprite>("currencies/default",
                    [](auto& l, auto done) { l.LoadCurrency(std::string(UNKNOWN), ANY, done); }),
        Row<Sprite>("badges/background/default",
                    [](auto& l, auto done) { l.LoadBadgePartImage(UNKNOWN, "background", ANY, done); }),
        Row<Sprite>("badges/foreground/default",
                    [](auto& l, auto done) { l.LoadBadgePartImage(UNKNOWN, "foreground", ANY, done); }),
        Row<Sprite>("badges/header/default",
                    [](auto& l, auto done) { l.LoadBadgePartImage(UNKNOWN, "header", ANY, done); }),
        Row<Sprite>("badges/footer/default",
                    [](auto& l, auto done) { l.LoadBadgePartImage(UNKNOWN, "footer", ANY, done); }),
        Row<Sprite>("maps/bg/default", [](auto& l, auto done) { l.LoadMapImage(UNKNOWN, ANY, done); }),
        Row<Sprite>("maps/stage/default", [](auto& l, auto done) { l.LoadStageImage(UNKNOWN, ANY, done); }),
        Row<Sprite>("maps/world/default",
                    [](auto& l, auto done) { l.LoadWorldMapImage(UNKNOWN, ANY, done); }),
        Row<Sprite>("localized-sprites/default",
                    [](auto& l, auto done) { l.LoadLocalizedSprite(UNKNOWN, ANY, done); }),
        Row<TemplateAsset>("emojicons/default",
                           [](auto& l, auto done) { l.LoadEmoji(UNKNOWN_ID, ANY, done); }),
        Row<TemplateAsset>("furnitures/model/default",
                           [](auto& l, auto done) { l.LoadFurniture(UNKNOWN_ID, ANY, done); }),
        Row<TemplateAsset>("theme/default",
                           [](auto& l, auto done) { l.LoadRoomTheme(UNKNOWN_ID, ANY, done); }),
        Row<Sprite>("gacha-icons/default", [](auto& l, auto done) { l.LoadGachaIcon(UNKNOWN, ANY, done); }),
        Row<Sprite>("tutorial/default", [](auto& l, auto done) { l.LoadTutorialImage(UNKNOWN, ANY, done); }),
        Row<Sprite>("home-gen/icons/default",
                    [](auto& l, auto done) { l.LoadGenerateItemIcon(UNKNOWN_ID, ANY, done); }),
        Row<TemplateAsset>("promotions/banners/default",
                           [](auto& l, auto done) { l.LoadPromotionBanner(UNKNOWN_ID, ANY, done); }),
        Row<TemplateAsset>("promotions/windows/default",
                           [](auto& l, auto done) { l.LoadPromotionWindow(UNKNOWN_ID, ANY, done); }),
        Row<Sprite>("cats/preview/default", [](auto& l, auto done) { l.LoadCatImage(-1, 0, 0, ANY, done); }),
    };
    // Floor tiles and wallpapers have no content: every room's floor and walls come with its theme.
}

TEST(Defaults, EveryFamilyThatFallsBackHasItsStandIn) {
    GameStage stage;
    stage.log.Allow("mixer not have");
    // The warnings for the missing keys; a missing stand-in is an error.
    stage.log.Allow(UNKNOWN);
    stage.log.Allow(std::to_string(UNKNOWN_ID));
    stage.log.Allow("LoadCatImage shap not found");
    for (const Family& family : Families()) {
        SCOPED_TRACE(family.defaultKey);
        family.check(stage, family.defaultKey);
    }
}

/// A moment of the match without a banner of its own gets the stand-in, which must end by itself, or the
/// match would wait for it for good.
TEST(Defaults, TheMatchBannerStandInPlaysQuietlyAndEnds) {
    GameStage stage;
    stage.log.Allow("mixer not have");
    const Handle<Node> banner = Instantiate(Assets::Get<TemplateAsset>("animations/Simulation/default"));
    bool ended = false;
    Banner::Play(banner, [&ended] { ended = true; });
    stage.StepSeconds(0.6F);
    stage.Picture("match-banner");
    stage.StepUntil([&ended] { return ended; });
    EXPECT_FALSE(banner->Find("Body")->IsActive());
}

}  // namespace
}  // namespace qf
