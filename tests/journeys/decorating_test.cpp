// Decorating the room behind the lobby, choosing its cats, and claiming what its furniture makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "app/game.h"
#include "core/loading/format.h"
#include "core/loading/main_canvas.h"
#include "core/state/services.h"
#include "data/store/user_data.h"
#include "engine/assets/texture.h"
#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/io/folders.h"
#include "engine/io/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "house/cat_house.h"
#include "house/cat_model.h"
#include "house/demo/cat_house_demo_helper.h"
#include "house/demo/scene_house_demo.h"
#include "house/dragging.h"
#include "house/room_view.h"
#include "lobby/main_menu.h"
#include "lobby/scene_lobby.h"
#include "net/client/network_helper.h"
#include "tests/support/journey/journey.h"
#include "tutorial/steps/wait_handles.h"
#include "ui/kit/localization/localized_string.h"
#include "ui/sound/sound_controller.h"

namespace qf {
namespace {

const UserData& User() {
    return Utility::CurrentUserData();
}

Vec2 OnScreen(Vec3 world) {
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
    return {pixel.x, pixel.y};
}

size_t PlacedPieces() {
    return User().GetCurrentHomeData().prop.size();
}

class DecoratingJourney : public testing::TestWithParam<std::string_view> {
protected:
    void See(std::string_view path, std::string_view picture) {
        journey->WaitFor(path);
        journey->StepSeconds(1);
        journey->Picture(picture);
    }

    void WaitForHouse() {
        journey->StepUntil([] {
            const Handle<CatHouse> house = World::Current().FindComponent<CatHouse>();
            return house && house->IsReady();
        });
    }

    Journey journey;
};

TEST_P(DecoratingJourney, APlayerDecoratesTheRoomAndFindsItAgain) {
    journey.StartAsNewGuest(GetParam());
    WaitForHouse();
    See("MainMenu/EditRoom", "lobby");
    const size_t before = PlacedPieces();

    journey->Click("MainMenu/EditRoom");
    See("FurnitureInventory/item_10001", "inventory");
    // Every kind's tab shows its whole name at the one size they share.
    for (const char* kind : {"All", "Ground", "Table", "TableDecorate", "Carpet", "Wall", "Themes"}) {
        for (const char* label : {"OnLabel", "OffLabel"}) {
            if (const Handle<Node> node =
                    journey->Find(fmt::format("FurnitureInventory/Kinds/{}/{}", kind, label))) {
                const Handle<Text> name = node->GetComponent<Text>();
                EXPECT_LE(name->PreferredWidth(), node->Size().x) << name->GetText() << " is shrunk";
            }
        }
    }
    EXPECT_EQ(journey->TextOf("HeaderTitle"), LocalizedTextCenter::GetText("furniture_inv_title"));
    EXPECT_NE(journey->Find("FurnitureInventory/Drawer/Bar/Buffs/Buff3"), nullptr);
    // The lessons' glow round a tile lights its rim and leaves the piece's picture as it was.
    {
        const Handle<Node> tile = journey->Find("FurnitureInventory/item_10001");
        ASSERT_TRUE(tile);
        const Handle<Node> glow = tile->Find("tutorial_highlight");
        ASSERT_TRUE(glow);
        const Ref<Texture> plain = journey->Picture("tile");
        glow->SetActive(true);
        journey->StepSeconds(0.5F);
        const Ref<Texture> lit = journey->Picture("tile in a lesson");
        glow->SetActive(false);
        const Rect bounds = ScreenBounds(*tile);
        const auto off = [&](Vec2 at) {
            const Color32 a = plain->Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
            const Color32 b = lit->Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        };
        for (const float u : {0.25F, 0.5F, 0.75F}) {
            for (const float v : {0.25F, 0.5F, 0.75F}) {
                const Vec2 inside = bounds.min + bounds.size * Vec2(u, v);
                EXPECT_LE(off(inside), 2) << "the tile's picture changed at " << inside.x << ", " << inside.y;
            }
        }
        const Vec2 rim(bounds.min.x - 2, bounds.Center().y);
        EXPECT_GT(off(rim), 24) << "no glow beside the tile at " << rim.x << ", " << rim.y;
    }
    journey->Click("FurnitureInventory/item_10001");
    // The drawer goes while the piece is carried, and the room fills the screen again; it comes back with the
    // wider view once the piece is down. The camera stands 16 units before the room for the room's own view,
    // 20 for the wider one.
    const auto back = [] { return Camera::Main()->GetNode().Position().z; };
    EXPECT_NEAR(back(), -20, 0.01);
    See("FurnitureOverlay/Overlay/Accept", "placing");
    EXPECT_NEAR(back(), -16, 0.01);
    // Its buttons stand on either side of it in the new view, a little above its middle.
    const Handle<Node> carried = World::Current().FindComponent<CatHouse>()->GetDragging()->draggingObject;
    ASSERT_TRUE(carried);
    const Vec2 between =
        (journey->Aim("FurnitureOverlay/Overlay/Accept") + journey->Aim("FurnitureOverlay/Overlay/Remove")) /
        2.0F;
    const Vec2 piece = OnScreen(carried->Position());
    EXPECT_NEAR(between.x, piece.x, 4);
    EXPECT_NEAR(between.y, piece.y, 40);
    journey->Click("FurnitureOverlay/Overlay/Accept");
    journey->StepUntil([&] { return PlacedPieces() == before + 1; });
    See("FurnitureInventory/item_10016", "placed");
    EXPECT_NEAR(back(), -20, 0.01);
    // A new account's room leaves the room's centre free for the bed, and a place for the yarn ball next.
    const Handle<CatHouse> house = World::Current().FindComponent<CatHouse>();
    const FurnitureData& bed = *Utility::CurrentDatabase().GetFurnitureDataByItemId(10001);
    EXPECT_EQ(house->GetFurnitureRoomData().Furnitures.back(),
              (FurnitureParam{bed.Id, {10, 6}, FurnitureFace::FRONT}));
    const FurnitureData& yarn = *Utility::CurrentDatabase().GetFurnitureDataByItemId(10016);
    EXPECT_FALSE(house->GetRoom()->IsGroundFurnitureFull(yarn));
    bool fits = false;
    for (uint32_t cell = 0; cell < 20 * 12 && !fits; ++cell) {
        fits = house->GetRoom()->CanPlaceFurniture(yarn.Type, cell % 20, cell / 20, FurnitureFace::FRONT,
                                                   yarn.Size, FurnitureRoom::EMPTY_ID);
    }
    EXPECT_TRUE(fits);
    const wire::HomeData furnished = User().GetCurrentHomeData();

    // A cat who lives nowhere yet moves into the room.
    journey->Click("HeaderBackBtn");
    journey->Click("MainMenu/SelectCatBtn");
    See("SelectCatInHouseWindow/CatInHouseSlot#1", "room cats");
    EXPECT_EQ(journey->TextOf("HeaderTitle"), LocalizedTextCenter::GetText("select_cat_to_room"));
    const size_t cats = User().GetCurrentHomeData().cats_slot.size();
    journey->Click("SelectCatInHouseWindow/CatInHouseSlot#1");
    journey->StepUntil([&] { return User().GetCurrentHomeData().cats_slot.size() == cats + 1; });
    See("SelectCatInHouseWindow/CatInHouseSlot#1/Here", "cat moved in");

    // The furniture works for a few hours, and the treats are collected from the main menu.
    journey->Click("HeaderBackBtn");
    journey->WaitFor("MainMenu/GenItem_3");
    // The game logs in again while the main menu stays open, and the new list of generators comes with it.
    journey.GetGame().GetNetwork().GetReceiver().OnReconnect.Invoke();
    journey->StepSeconds(2);
    ASSERT_EQ(journey->Find("MainMenu/GenItem_3/Bubble/Dot"), nullptr);
    // The clock jumps, and the generator's countdown, which runs in frames, is told as it would be at its
    // end.
    journey->TestClock().Advance(4 * 3600);
    journey->Step();
    NetworkHelper::SendHomeGenTimeTrigger(3);
    journey->StepUntil([] { return User().GetHomeGenDataList().at(2).received_reward != 0; }, 60);
    // The same main menu shows the generator as it now stands.
    journey->WaitFor("MainMenu/GenItem_3/Bubble/Dot", 60);
    See("MainMenu/GenItem_3/Bubble/Dot", "generator full");
    journey->Click("MainMenu/GenItem_3/Bubble");
    See("GetRewardTemplate/Collect", "treats");
    journey->Click("GetRewardTemplate/Collect");
    // The silver collector filled in the same hours: its figure is the silver it holds, and a tap gives that.
    journey->WaitFor("MainMenu/GenItem_2/Bubble/Dot", 60);
    const std::string waiting = journey->TextOf("MainMenu/GenItem_2/Bubble/Amount");
    EXPECT_NE(waiting, "0");
    const uint32_t silver = User().GetCurrency(CurrencyType::Silver);
    journey->Click("MainMenu/GenItem_2/Bubble");
    See("GetRewardTemplate/Collect", "silver");
    journey->Click("GetRewardTemplate/Collect");
    EXPECT_EQ(Utility::NumberFormat(User().GetCurrency(CurrencyType::Silver) - silver), waiting);
    journey->StepUntil([&] { return journey->TextOf("MainMenu/GenItem_2/Bubble/Amount") == "0"; });

    // The room is as the player left it after a restart.
    const wire::HomeData left = User().GetCurrentHomeData();
    journey.Start();
    journey.WaitForLobby();
    WaitForHouse();
    See("MainMenu/EditRoom", "after restart");
    EXPECT_EQ(User().GetCurrentHomeData(), left);
    EXPECT_EQ(left.prop, furnished.prop);
}

/// The pixels of the screen that a box of the room covers.
Rect OnScreen(const Bounds& box) {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : box.Corners()) {
        min = glm::min(min, OnScreen(corner));
        max = glm::max(max, OnScreen(corner));
    }
    return {min, max - min};
}

float Overlap(const Rect& a, const Rect& b) {
    const float width = std::min(a.Max().x, b.Max().x) - std::max(a.min.x, b.min.x);
    const float height = std::min(a.Max().y, b.Max().y) - std::max(a.min.y, b.min.y);
    return width > 0 && height > 0 ? width * height : 0;
}

/// How far apart two rectangles are: 0 where they meet.
float Apart(const Rect& a, const Rect& b) {
    const Vec2 between = glm::max(glm::max(a.min - b.Max(), b.min - a.Max()), Vec2{0});
    return glm::length(between);
}

/// The header's back button, title and money on show.
std::vector<Rect> HeaderParts(Journey& journey) {
    std::vector<Rect> parts;
    for (const char* name : {"Header(Clone)/HeaderBackBtn", "Header(Clone)/HeaderTitle"}) {
        if (const Handle<Node> part = journey->Find(name); part && part->IsActive()) {
            parts.push_back(ScreenBounds(*part));
        }
    }
    if (const Handle<Node> money = journey->Find("Header(Clone)/HeaderRight")) {
        for (const Handle<Node>& box : money->Children()) {
            if (box->IsActive()) {
                parts.push_back(ScreenBounds(*box));
            }
        }
    }
    return parts;
}

/// The pieces of the starter room around which the screen has no room for the buttons' two columns, nor
/// for them closed up above or below, clear of the others: there the buttons stay near the piece and cover
/// as little as they can.
struct Cramped {
    uint32_t furniture;
    Vec2i size;
    const char* why;
};
constexpr std::array CRAMPED{
    Cramped{41,
            {1280, 720},
            "the window: the sofa below, the top of the screen above, the lamp close on its "
            "right and the header's title and the cat tree on its left"},
    Cramped{41, {800, 600}, "the window, as at 1280x720"},
    Cramped{24,
            {1280, 720},
            "the pennant: the top of the screen above, the lamp and the plant close on "
            "either side and the bed below the plant"},
    Cramped{24, {800, 600}, "the pennant, as at 1280x720"},
    Cramped{33,
            {800, 600},
            "the plant: the screen's edge on its right; on its left the pennant above "
            "and the bed below leave a gap a little shorter than the two buttons"},
};

/// A screen shape, and whether it leaves the room whole enough for the buttons to keep clear of the pieces.
struct Shape {
    Vec2i size;
    bool roomy;
};

// Each piece of the starter room is taken in hand in turn, at three screen shapes: its buttons stand beside
// it, on the screen and off the header, and cover none of the other pieces (rugs aside, which they hide
// nothing of) where the screen has room. An upright screen cuts the room at both sides, so that pieces at
// its edges stand partly off the screen: their buttons keep on the screen all the same.
TEST_P(DecoratingJourney, TheButtonsBesideAPieceInHandCoverNoOtherPieceWhereTheScreenHasRoom) {
    journey.StartAsNewGuest(GetParam());
    WaitForHouse();
    journey->Click("MainMenu/EditRoom");
    See("FurnitureInventory/item_10001", "inventory");
    const Handle<CatHouse> house = World::Current().FindComponent<CatHouse>();
    const std::vector<Handle<Node>> pieces = house->GetController()->GetFurnitures();
    for (const auto& [size, roomy] :
         {Shape{{1280, 720}, true}, Shape{{800, 600}, true}, Shape{{600, 800}, false}}) {
        journey->Resize(size);
        journey->StepSeconds(0.5F);
        const Rect screen{{0, 0}, Vec2(size)};
        const std::vector<Rect> header = HeaderParts(journey);
        EXPECT_FALSE(header.empty());
        size_t picked = 0;
        for (const Handle<Node>& piece : pieces) {
            journey->HoldAt(OnScreen(piece->Position()), 0.2F);
            if (house->GetDragging()->draggingObject != piece) {
                continue;  // a cat or a piece in front of it was nearer
            }
            ++picked;
            journey->StepSeconds(0.5F);
            const uint32_t id = piece->GetComponent<FurnitureProperty>()->GetFurnitureId();
            const std::string where = fmt::format("furniture {} at {}x{}", id, size.x, size.y);
            journey->Picture(where);
            const Rect own = OnScreen(WorldBoundsOf(*piece));
            const auto cramped = std::ranges::find_if(
                CRAMPED, [&](const Cramped& one) { return one.furniture == id && one.size == size; });
            float covered = 0;
            for (const char* name : {"Accept", "Cancel", "Remove", "Rotate"}) {
                const Handle<Node> button = journey->Find(std::string("FurnitureOverlay/Overlay/") + name);
                if (!button || !button->IsActive()) {
                    continue;
                }
                const Rect bounds = ScreenBounds(*button);
                EXPECT_NEAR(Overlap(bounds, screen), bounds.size.x * bounds.size.y, 1)
                    << name << " off the screen for " << where;
                for (const Rect& part : header) {
                    EXPECT_EQ(Overlap(bounds, part), 0) << name << " on the header for " << where;
                }
                EXPECT_EQ(Overlap(bounds, own), 0) << name << " on its own piece, " << where;
                if (roomy && cramped == CRAMPED.end()) {
                    EXPECT_LE(Apart(bounds, own), 2 * bounds.size.y) << name << " far from " << where;
                }
                for (const Handle<Node>& other : pieces) {
                    const Handle<FurnitureProperty> kind = other->GetComponent<FurnitureProperty>();
                    if (other != piece && other->IsActive() &&
                        kind->GetFurnitureType() != FurnitureType::CARPET) {
                        covered += Overlap(bounds, OnScreen(WorldBoundsOf(*other)));
                    }
                }
            }
            if (roomy && cramped == CRAMPED.end()) {
                EXPECT_EQ(covered, 0)
                    << "the buttons cover other pieces by " << covered << " pixels for " << where;
            } else if (roomy) {
                EXPECT_GT(covered, 0) << "there is room round " << cramped->why;
            }
            house->CancelObject();
            journey->StepSeconds(0.5F);
        }
        EXPECT_GT(picked, pieces.size() / 2);
    }
}

TEST_P(DecoratingJourney, ACarriedCatShowsItsCard) {
    journey.StartAsNewGuest(GetParam());
    WaitForHouse();
    const Handle<SceneLobby> lobby = World::Current().FindComponent<SceneLobby>();
    const Handle<CatHouse> house = lobby->GetCatHouse();
    ASSERT_FALSE(house->GetController()->GetCats().empty());
    const Handle<Node> cat = house->GetController()->GetCats().begin()->second;
    lobby->OnSelectObject(cat);
    See("DragCatInfo/Card", "carried cat");
    EXPECT_EQ(journey->Find("MainMenu")->GetComponent<CanvasGroup>()->alpha, 0) << "the window steps aside";
    EXPECT_TRUE(journey->Shows(User().GetCatDataById(cat->GetComponent<CatModel>()->GetCatId())->cat.name));
    lobby->OnDeselectObject(cat);
    journey->StepSeconds(1);
    EXPECT_EQ(journey->Find("DragCatInfo/Card")->GetComponent<CanvasGroup>()->alpha, 0);
    See("MainMenu/EditRoom", "cat let go");
}

TEST_P(DecoratingJourney, TheLobbyOpensWithTheCarriedCatsCardThatTheLoadingScreenBuilt) {
    journey.Start();
    journey.PassFirstDialogs(GetParam());
    journey->Click("LoginSelection/OtherWay");
    journey->Click("OtherWayLogin/CreateGuestId");
    journey->Click("CreateGuestId/StartGame");
    journey->WaitFor<CatHouse>();
    const Handle<Node> card = journey->Find("DragCatInfo/Card");
    ASSERT_TRUE(card) << "on the lobby's canvas as its room is set up";
    EXPECT_TRUE(card->GetComponentInParent<UIMainCanvas>());
    EXPECT_EQ(card->GetScene(), World::Current().ActiveScene());
    journey->StepSeconds(1);
    EXPECT_FALSE(journey->Find("LoadingParent")) << "the holder goes once the lobby has taken what it built";
    EXPECT_EQ(journey->Find("DragCatInfo/Card"), card) << "and the lobby builds no second card";
}

TEST_P(DecoratingJourney, TheDemoHouseKeepsItsRoomOnTheDevice) {
    journey.StartAsNewGuest(GetParam());
    WaitForHouse();
    // A player who has had the house tutorial already.
    Prefs::SetString(CatHouseDemoHelper::TUTORIAL_KEY, CatHouseDemoHelper::TUTORIAL_COMPLETE);
    const int vibrate = User().GetVibrate();
    journey.GetGame().GoToHouseDemo();
    journey->StepUntil([] { return World::Current().ActiveScene()->Name() == "HouseDemo"; });
    WaitForHouse();
    See("MainMenu/EditRoom", "demo house");
    // Its own sound levels, and the player's vibration
    EXPECT_EQ(User().GetSoundVolume(), 75);
    EXPECT_EQ(User().GetMusicVolume(), 25);
    EXPECT_FALSE(User().GetSoundMute() || User().GetMusicMute());
    EXPECT_EQ(User().GetVibrate(), vibrate);
    const Handle<CatHouse> house = World::Current().FindComponent<CatHouse>();
    const size_t starter = house->GetFurnitureRoomData().Furnitures.size();
    EXPECT_EQ(starter, 16U);

    journey->Click("MainMenu/EditRoom");
    See("FurnitureInventory/item_10001", "demo drawer");
    EXPECT_EQ(journey->Find("FurnitureInventory/Drawer/Bar/Buffs/Buff1"), nullptr) << "no generators here";
    // Another theme, marked in the list; then the pieces sorted by what they give.
    journey->Click("FurnitureInventory/Kinds/Themes");
    See("FurnitureInventory/theme_9003", "demo themes");
    journey->Click("FurnitureInventory/theme_9003");
    const uint32_t theme =
        static_cast<uint32_t>(Utility::CurrentDatabase().MapIdToItemUniqueEntry(9003)->Value);
    journey->StepUntil([&] { return house->GetFurnitureRoomData().Theme == theme; });
    See("FurnitureInventory/theme_9003/checkmark", "demo theme chosen");
    journey->Click("FurnitureInventory/Kinds/All");
    journey->Click("FurnitureInventory/Drawer/Bar/Sort");
    See("FurnitureInventory/Drawer/SortMenu/Sort2", "demo sort menu");
    journey->Click("FurnitureInventory/Drawer/SortMenu/Sort2");
    See("FurnitureInventory/item_10001", "demo sorted");
    journey->Click("FurnitureInventory/item_10001");
    journey->Click("FurnitureOverlay/Overlay/Accept");
    journey->StepUntil([&] { return house->GetFurnitureRoomData().Furnitures.size() == starter + 1; });
    // A piece in hand moves the drawer aside; put down, the drawer comes back.
    Handle<Node> top;
    for (int32_t id = 0; id < static_cast<int32_t>(starter); ++id) {
        const Handle<Node> piece = house->GetController()->GetFurniture(id);
        if (!top || OnScreen(piece->Position()).y > OnScreen(top->Position()).y) {
            top = piece;
        }
    }
    journey->HoldAt(OnScreen(top->Position()), 0.2F);
    ASSERT_EQ(house->GetDragging()->draggingObject, top);
    journey->StepSeconds(1);
    EXPECT_EQ(journey->Find("FurnitureInventory")->GetComponent<CanvasGroup>()->alpha, 0);
    house->PlaceObject();
    journey->StepSeconds(1);
    EXPECT_EQ(journey->Find("FurnitureInventory")->GetComponent<CanvasGroup>()->alpha, 1);
    journey->Click("HeaderBackBtn");
    journey->Click("MainMenu/SelectCatBtn");
    See("SelectCatInHouseWindow/CatInHouseSlot#0", "demo cats");
    journey->Click("HeaderBackBtn");

    // Off to the lobby, whose player is the account's again, and back to the same demo room.
    journey->Click("HeaderBackBtn");
    journey.WaitForLobby();
    WaitForHouse();
    EXPECT_NE(User().GetCurrentHomeData().prop.size(), starter + 1);
    journey.GetGame().GoToHouseDemo();
    journey->StepUntil([] { return World::Current().ActiveScene()->Name() == "HouseDemo"; });
    WaitForHouse();
    See("MainMenu/EditRoom", "demo house again");
    EXPECT_EQ(World::Current().FindComponent<CatHouse>()->GetFurnitureRoomData().Furnitures.size(),
              starter + 1);
}

/// The mixer's music level, in decibels.
float MusicLevel() {
    return SoundController::Mixer()->Level("MusicVolume").value_or(0);
}

TEST_P(DecoratingJourney, TheDemoHouseTeachesPlaysAtItsOwnLevelsAndGivesTheAccountsBack) {
    journey.StartAsNewGuest(GetParam());
    WaitForHouse();
    UserData& account = Utility::CurrentUserData();
    account.SetMusicVolume(80);
    account.SetVibrate(0);
    const float accountMusic = MusicLevel();
    const std::string accountTitle = LocalizedTextCenter::GetText("furniture_inv_title");

    // A first visit opens on the house tutorial over the room, which the loading screen has built.
    journey.GetGame().GoToHouseDemo();
    journey->StepUntil([] { return World::Current().ActiveScene()->Name() == "HouseDemo"; });
    size_t furniture = 0;
    std::vector<Handle<Node>> nodes = World::Current().ActiveScene()->Roots();
    while (!nodes.empty()) {
        const Handle<Node> node = nodes.back();
        nodes.pop_back();
        furniture += node->tag == "Furniture" ? 1 : 0;
        std::ranges::copy(node->Children(), std::back_inserter(nodes));
    }
    EXPECT_EQ(furniture, CatHouseDemoHelper::DEMO_PROPS.size()) << "in the scene as it opens";
    EXPECT_FALSE(journey->Find("LoadingParent"));
    WaitForHouse();
    See("NovelRunner/NextNovel", "demo tutorial");
    journey->StepUntil([&] {
        if (World::Current().FindComponent<TutorialStep::ForceClickEventHandle>()) {
            return true;
        }
        if (journey->CanTouch("NovelRunner/NextNovel")) {
            journey->Click("NovelRunner/NextNovel");
        }
        return false;
    });
    journey->StepSeconds(1);
    journey->Picture("demo tutorial pointer");
    EXPECT_NEAR(MusicLevel(), 20 * std::log10(0.25F), 0.01F);

    // A player who has had it: the windows carry their titles, the settings are the demo's.
    Prefs::SetString(CatHouseDemoHelper::TUTORIAL_KEY, CatHouseDemoHelper::TUTORIAL_COMPLETE);
    journey.GetGame().GoToHouseDemo();
    journey->StepUntil([] {
        const Handle<SceneHouseDemo> demo = World::Current().FindComponent<SceneHouseDemo>();
        return demo && demo->GetCatHouse() && demo->GetCatHouse()->IsReady() &&
               World::Current().FindComponent<UIMainMenu>();
    });
    journey->Click("MainMenu/EditRoom");
    See("FurnitureInventory/item_10001", "demo drawer titled");
    EXPECT_EQ(journey->TextOf("HeaderTitle"), LocalizedTextCenter::GetText("furniture_inv_title"));
    EXPECT_EQ(journey->TextOf("HeaderTitle"), "ตกแต่งห้อง") << "the demo speaks Thai";
    journey->Click("HeaderBackBtn");
    journey->Click("MainMenu/SelectCatBtn");
    See("SelectCatInHouseWindow/CatInHouseSlot#0", "demo cats titled");
    EXPECT_EQ(journey->TextOf("HeaderTitle"), LocalizedTextCenter::GetText("select_cat_to_room"));
    journey->Click("HeaderBackBtn");
    journey->WaitFor("MainMenu/Capture");
    EXPECT_FALSE(journey->Find("HeaderTitle")) << "the menu shows the back button alone";

    journey->Click("HeaderSettingBtn");
    See("Setting/Vibrate/Switch", "demo settings");
    const int vibrations = journey.Sdks().device.vibrations;
    journey->Click("Setting/Vibrate/Switch");
    journey->StepUntil([&] { return Utility::CurrentUserData().IsVibrate(); });
    EXPECT_EQ(journey.Sdks().device.vibrations, vibrations + 1) << "the demo's own setting is on";
    journey->Click("Setting/CloseButton");
    journey->WaitUntilGone("Setting");

    journey->Click("MainMenu/Capture");
    journey->StepUntil([&] { return journey->Find("MainMenu") && journey->Find("Header"); });
    journey->StepSeconds(1);
    std::vector<std::filesystem::path> photos;
    for (const auto& entry : std::filesystem::directory_iterator(Folders::Data())) {
        if (entry.path().string().ends_with("_cat_house.png")) {
            photos.push_back(entry.path());
        }
    }
    ASSERT_EQ(photos.size(), 1U);
    std::filesystem::copy_file(photos[0], Stage::TestFolder() / "demo photo.png",
                               std::filesystem::copy_options::overwrite_existing);

    // Back in the lobby the account's own levels and vibration hold again.
    journey->Click("HeaderBackBtn");
    journey.WaitForLobby();
    EXPECT_EQ(MusicLevel(), accountMusic);
    EXPECT_FALSE(Utility::CurrentUserData().IsVibrate());
    journey->StepUntil([&] { return LocalizedTextCenter::GetText("furniture_inv_title") == accountTitle; });
}

TEST_P(DecoratingJourney, ASecondRoomIsBoughtAndTheRoomsAreSwitched) {
    journey.StartAsNewGuest(GetParam());
    WaitForHouse();
    const auto lobby = [] { return World::Current().FindComponent<SceneLobby>(); };
    lobby()->CreateSelectRoomView();
    See("SelectRoom/new", "rooms");
    journey->Click("SelectRoom/new");
    See("BuyRoom/Silver", "buy room");
    journey.Command("silver 20000");
    journey->Click("BuyRoom/Silver");
    journey->StepUntil([] { return User().GetHomeData().size() == 2 && User().GetCurrentHomeIndex() == 1; });
    journey->WaitUntilGone("BuyRoom");
    WaitForHouse();
    See("MainMenu/EditRoom", "new room");
    EXPECT_TRUE(World::Current().FindComponent<CatHouse>()->GetFurnitureRoomData().Furnitures.empty());

    // Switched back and forth before the room has come in: the house shows the room chosen last.
    Utility::CurrentUserData().SetCurrentCatRoomIdx(0);
    Utility::CurrentUserData().SetCurrentCatRoomIdx(1);
    WaitForHouse();
    journey->StepSeconds(1);
    EXPECT_TRUE(World::Current().FindComponent<CatHouse>()->GetFurnitureRoomData().Furnitures.empty());

    lobby()->CreateSelectRoomView();
    See("SelectRoom/room_0", "two rooms");
    journey->Click("SelectRoom/room_0");
    journey->StepUntil([] { return User().GetCurrentHomeIndex() == 0; });
    journey->StepUntil([] {
        const Handle<CatHouse> house = World::Current().FindComponent<CatHouse>();
        return house && house->IsReady() && !house->GetFurnitureRoomData().Furnitures.empty();
    });
    See("MainMenu/EditRoom", "first room again");
}

INSTANTIATE_TEST_SUITE_P(In, DecoratingJourney, testing::Values("English", "Thai", "Japanese"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace qf
