// Every family of assets that stands in its "default" for a key it does not have: the stand-in is there in
// the bundles, and it is what a missing key gets.

#include <gtest/gtest.h>

#include "core/loading/resource_loader.h"
#include "engine/assets/texture.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "match/pitch/item_effect_collection.h"
#include "match/scene/banner.h"
#include "match/scene/scene_simulation.h"
#include "match/widgets/start_game_intro.h"
#include "match/widgets/use_item_notice.h"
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

/// A family whose load takes a name or an id, and perhaps what to do when its bundle cannot be downloaded.
template <class Argument, class T, class... Unavailable>
Family Of(std::string folder, Argument unknown,
          void (ResourceLoader::*load)(Argument, Owner, OnLoaded<T>, Unavailable...) const) {
    return Row<T>(folder + "default", [load, unknown](const ResourceLoader& loader, OnLoaded<T> done) {
        (loader.*load)(unknown, ANY, std::move(done), Unavailable{}...);
    });
}

template <class T, class... Unavailable>
Family Named(std::string folder,
             void (ResourceLoader::*load)(const std::string&, Owner, OnLoaded<T>, Unavailable...) const) {
    return Of<const std::string&>(std::move(folder), UNKNOWN, load);
}

using R = ResourceLoader;

std::vector<Family> Families() {
    std::vector<Family> families{
        Named("sounds/", &R::LoadSound),
        Named("items/", &R::LoadItemImage),
        Named("items/", &R::LoadUniqueImage),
        Named("equipments/", &R::LoadEquipmentImage),
        Named("gachas/", &R::LoadGachaImage),
        Named("animations/Lobby/", &R::LoadAnimationLobby),
        Named("animations/Simulation/", &R::LoadAnimationSimulation),
        Named("shops/", &R::LoadShopItem),
        Named("currencies/",
              static_cast<void (R::*)(const std::string&, Owner, OnSprite) const>(&R::LoadCurrency)),
        Named("maps/bg/", &R::LoadMapImage),
        Named("maps/stage/", &R::LoadStageImage),
        Named("maps/world/", &R::LoadWorldMapImage),
        Named("localized-sprites/", &R::LoadLocalizedSprite),
        Named("gacha-icons/", &R::LoadGachaIcon),
        Named("tutorial/", &R::LoadTutorialImage),
        Of("effects/items/", int{UNKNOWN_ID}, &R::LoadItemEffect),
        Of("emojicons/", int{UNKNOWN_ID}, &R::LoadEmoji),
        Of("stadiums/", UNKNOWN_ID, &R::LoadStadium),
        Of("furnitures/model/", UNKNOWN_ID, &R::LoadFurniture),
        Of("theme/", UNKNOWN_ID, &R::LoadRoomTheme),
        Of("home-gen/icons/", UNKNOWN_ID, &R::LoadGenerateItemIcon),
        Of("promotions/banners/", UNKNOWN_ID, &R::LoadPromotionBanner),
        Of("promotions/windows/", UNKNOWN_ID, &R::LoadPromotionWindow),
        // Every move of the game has its own effect, so the stand-in is asked for through its folder.
        Row<TemplateAsset>("effects/actions/default",
                           [](const R& loader, OnTemplate done) {
                               loader.Load<TemplateAsset>(std::string("effects/actions/") + UNKNOWN,
                                                          "effects/actions/default", ANY, std::move(done));
                           }),
        Row<Sprite>(
            "cats/preview/default",
            [](const R& loader, OnSprite done) { loader.LoadCatImage(-1, 0, 0, ANY, std::move(done)); }),
    };
    for (const std::string part : {"background", "foreground", "header", "footer"}) {
        families.push_back(Row<Sprite>("badges/" + part + "/default", [part](const R& loader, OnSprite done) {
            loader.LoadBadgePartImage(UNKNOWN, part, ANY, std::move(done));
        }));
    }
    // Floor tiles and wallpapers have no content: every room's floor and walls come with its theme.
    return families;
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

/// What a match asks for by name has art of its own: the stand-in would hide a missing move, item or banner,
/// and the intro and the item notices need the parts that their templates carry.
TEST(Defaults, TheMatchNeverFallsBackOnAStandIn) {
    GameStage stage;
    stage.log.Allow("mixer not have");
    for (const int id : ItemEffectCollection::EffectIds()) {
        EXPECT_TRUE(Assets::Find<TemplateAsset>("effects/items/" + std::to_string(id))) << "item " << id;
    }
    for (const char* move : {"tackle", "hit"}) {
        EXPECT_TRUE(Assets::Find<TemplateAsset>(std::string("effects/actions/") + move)) << move;
    }
    const auto banner = [](const char* name) {
        const Ref<TemplateAsset> found =
            Assets::Find<TemplateAsset>(std::string("animations/Simulation/") + name);
        EXPECT_TRUE(found) << name;
        return found ? Instantiate(found) : Handle<Node>{};
    };
    banner(SceneSimulation::GOAL_TIMELINE_PATH);
    banner(SceneSimulation::HALFTIME_TIMELINE_PATH);
    const Handle<Node> intro = banner(SceneSimulation::START_TIMELINE_PATH);
    EXPECT_TRUE(intro && intro->GetComponent<StartGameIntro>());
    for (const char* notice :
         {SceneSimulation::PLAYER_USE_ITEM_PATH, SceneSimulation::OPPONENT_USE_ITEM_PATH}) {
        const Handle<Node> shown = banner(notice);
        EXPECT_TRUE(shown && shown->GetComponent<UseItemNotice>()) << notice;
    }
}

}  // namespace
}  // namespace qf
