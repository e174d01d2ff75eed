/*
 * Checks the player's data store: what its setters change, which subscribers hear of it, and which
 * changes go to the server. Listeners write to one list in the order they are called, so a single
 * comparison shows both what was raised and what stayed silent. Requests and warnings are recorded
 * alongside. Several tests replace a whole list, as the server does, and check what happens to
 * slots, held cats and subscriptions.
 */
#include "engine/base/clock.h"
#include "tests/data/store/store_fixture.h"
#include "tests/net/support/log_lines.h"
#include "ui/feedback/vibration_setting.h"

namespace qf {
namespace {

using namespace testing;

constexpr uint32_t SETTING = 2001;
constexpr uint32_t ACTIVE_HOME = 2602;

class Store : public test::StoreFixture {
protected:
    // Numbers are added to the name and other values leave the name alone, so one helper serves
    // all kinds of subscription.
    auto Note(std::string name) {
        return [this, name](const auto& value) {
            if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(value)>>) {
                heard.push_back(name + std::to_string(value));
            } else {
                heard.push_back(name);
            }
        };
    }

    std::vector<std::string> heard;
    test::LogLines warnings{LogType::Warning};
};

template <class Entry>
std::vector<uint32_t> SlotsOf(const std::vector<Entry>& list) {
    std::vector<uint32_t> slots;
    for (const Entry& entry : list) {
        slots.push_back(entry.Slot);
    }
    return slots;
}

TEST_F(Store, ACurrencysChannelsAreIndependent) {
    using enum CurrencyType;
    // Subscribing to the value or the limit calls back at once with the current 0; subscribing to
    // the event does not.
    user.SubscribeCurrency(Gold, this, Note("value"));
    user.SubscribeCurrencyLimit(Gold, this, Note("limit"));
    user.SubscribeOnCurrencyUpdate(Gold, this, Note("event"));
    user.SetCurrency(Gold, 5);
    user.SetCurrency(Silver, 6);
    // The event for the maximum has no listener here and must not reach the other three.
    user.InvokeOnMaxCurrencyUpdate(Gold, 7);
    user.InvokeOnCurrencyUpdate(Gold, 8);
    user.UnsubscribeCurrencyLimit(Gold, this);
    user.SetCurrencyLimit(Gold, 9);

    EXPECT_THAT(heard, ElementsAre("value0", "limit0", "value5", "event8"));
    EXPECT_TRUE(user.IsEnoughCurrency(Gold, 5));
    EXPECT_FALSE(user.IsEnoughCurrency(None, 1));
    EXPECT_THROW(user.InvokeOnCurrencyUpdate(None, 1), std::out_of_range);
}

TEST_F(Store, SlotsFollowTheServer) {
    user.SubscribeOnUpdateItem(this, Note("items"));
    // Id 77 is in no table but still takes up a slot, as the slots have to match the server's
    // count.
    user.SetInventory({.items = {{2001, 1}, {77, 2}},
                       .unique = {{3104}, {77}, {3201}},
                       .furnitures = {{1, 1}, {2, 1}, {3, 1}}},
                      database);
    EXPECT_THAT(SlotsOf(user.GetUniqueData()), ElementsAre(0, 1, 2));

    // Slot 2 is one past the end and appends; slot 1 exists and is overwritten.
    user.UpdateItemData(2, database.MapIdToItemEntry(2002), 5);
    user.UpdateItemData(1, database.MapIdToItemEntry(77), 9);
    // Later entries move down by one: 77 goes from slot 1 to 0 and 2002 from 2 to 1.
    user.RemoveItemSlot(0);
    user.RemoveFurnitureSlot(1);
    user.UpdateUniqueData(0, *database.MapIdToItemUniqueEntry(3202));

    EXPECT_THAT(SlotsOf(user.GetItemData()), ElementsAre(0, 1));
    EXPECT_EQ(user.GetItemQuantityById(77), 9U);
    EXPECT_EQ(user.GetItemQuantityById(2001), 0U);
    EXPECT_THAT(user.GetFurnitureData(),
                ElementsAre(FieldsAre(FieldsAre(1, 1), 0), FieldsAre(FieldsAre(3, 1), 1)));
    // Unlike an item update, this one adds an entry: two now share slot 0 and the others keep
    // theirs.
    EXPECT_THAT(SlotsOf(user.GetUniqueData()), ElementsAre(0, 0, 1, 2));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THROW(user.RemoveItemSlot(2), std::out_of_range);
    EXPECT_THROW(user.UpdateUniqueData(5, {}), std::out_of_range);
}

TEST_F(Store, ACatThatAScreenHoldsOutlivesASnapshot) {
    user.SubscribeOnUpdateIndividualCat(this, Note("cat"));
    user.SubscribeOnUpdateCat(this, Note("list"));
    AddCat(300, 4);
    // The held cat has to stay readable after the list it came from is replaced.
    const auto held = user.GetCatDataById(300);
    user.SetInventory({}, database);

    EXPECT_THAT(heard, ElementsAre("list", "cat"));
    EXPECT_EQ(held->cat.energy, 4U);
    EXPECT_FALSE(user.GetCatDataSlot(0));
    EXPECT_EQ(user.GetCatSlotById(300), -1);
    // A slot without a cat answers with full energy.
    EXPECT_EQ(user.GetCatSlotEnergy(0), 10U);
}

TEST_F(Store, PresetsOutsideTheListAreIgnored) {
    // The list is still empty, so even index 0 is outside it.
    user.UpdatePresetTeamData(0, {.Players = {1}});
    EXPECT_FALSE(user.IsCatInTeam(1));
    user.SetPresetTeamData({{.Players = {1}}, {.Players = {2}}});
    user.UpdatePresetTeamData(-1, {});
    EXPECT_TRUE(user.IsCatInTeam(1));
    // Cat 2 is in the second preset, and only the first counts as the team here.
    EXPECT_FALSE(user.IsCatInTeam(2));
    EXPECT_FALSE(user.GetPresetTeamData(2));
}

TEST_F(Store, OnlyARealChangeOfRoomIsSentAndRaised) {
    user.SetHomeData(0, {{}});
    user.SubscribeOnUpdateCurrentRoomData(this, Note("room"));
    user.SubscribeOnUpdateCatRoomIdx(this, Note("index"));
    // The room is already 0, so nothing is raised or sent.
    user.SetCurrentCatRoomIdx(0);
    user.SetCurrentCatRoomIdx(1);
    user.UpdateHomeData(0, {.theme_slot = 4});
    EXPECT_THAT(warnings.Take(), SizeIs(1));
    // Room 1 is chosen but has no data yet, so the data of room 0 is given.
    EXPECT_EQ(user.GetCurrentHomeData().theme_slot, 4U);

    // The index equals the size of the list, so this adds the room. Both updates together raise
    // the room event just once.
    user.UpdateHomeData(1, {.theme_slot = 5});
    EXPECT_THAT(heard, ElementsAre("index1", "room"));
    EXPECT_THAT(TakeRequests(), ElementsAre(Request{ACTIVE_HOME, 1}));
}

TEST_F(Store, GeneratorsRepublishAndStayFollowedWhenTheListIsReplaced) {
    user.SetupHomeGenData({{.id = 1, .value = 3}});
    user.SubscribeHomeGenData(
        1, this, [&](const wire::HomeGenData& gen) { heard.push_back(std::to_string(gen.value)); });
    // An unchanged value is published again, which gives the second "3" below.
    user.UpdateHomeGenValue(1, 3);
    user.UpdateHomeGenValue(1, 4);
    user.UpdateHomeGenTime(2, 60);
    // A new list, as every login brings while the main menu stays open.
    user.SetupHomeGenData({{.id = 1}, {.id = 2, .value = 7}});
    user.UpdateHomeGenValue(1, 5);
    // Home 1 is missing from this list: its listener is not called, and the update that follows
    // ends in a warning.
    user.SetupHomeGenData({{.id = 2}});
    user.UpdateHomeGenValue(1, 6);

    EXPECT_THAT(heard, ElementsAre("3", "3", "4", "0", "5"));
    EXPECT_THAT(warnings.Take(),
                ElementsAre("Not found home 2 generate data.", "Not found home 1 generate data."));
    EXPECT_EQ(user.GetHomeGenDataList().size(), 1U);
}

TEST_F(Store, MissionTiersAreCumulativeAndTimeStopsAtZero) {
    table::Tables tables;
    tables.missionEntry = {.Daily = {.Reward = {{10}, {20}, {30}}}, .Weekly = {.Reward = {{0}, {5}}}};
    const auto clock = std::make_shared<ManualClock>();
    Time::UseClock(clock);
    user.SubscribeMissionNoti(this, Note(""));

    // The daily tiers add up to 10, 30 and 60. With 30 points two are reached, and one is already
    // claimed, which leaves 1. The weekly tier of 0 is reached without points and makes it 2.
    user.SetMissionData(0, {{}, 30, 60, 1, 100});
    user.CalculateMissionNotification(Database(tables));
    user.SetMissionData(1, {{}, 0, 5, 0, 100});
    user.CalculateMissionNotification(Database(tables));
    EXPECT_THAT(heard, ElementsAre("0", "1", "2"));

    clock->Advance(40);
    EXPECT_EQ(user.GetMissionData()[0]->GetDurationRemaing(), 60U);
    // 101 of 100 have now passed, and the remainder stops at 0.
    clock->Advance(61);
    EXPECT_EQ(user.GetMissionData()[0]->GetDurationRemaing(), 0U);
}

TEST_F(Store, OnlySettingsThatThePlayerChangedAreSaved) {
    user.SetLanguage(Language::ja);
    // Settings from the server replace the local choice and leave nothing to save, so the first
    // save sends no request. Language 9 becomes th and speed 0 becomes 1.
    user.SetupSetting({.vibrate = 1, .lang = 9, .speed = 0});
    user.SaveSetting();
    EXPECT_EQ(user.GetLanguage(), Language::th);
    EXPECT_EQ(user.GetGameSpeed(), 1);
    EXPECT_TRUE(VibrationSetting::IsOn());

    user.SetMusicVolume(80);
    user.SetVibrate(0);
    user.SetMusicVolume(37.9F);
    user.SetMasterMute(true);
    user.SaveSetting();
    user.SaveSetting();
    // The volume is sent once with its last value, cut from 37.9 to 37. The mute is not sent, and
    // the second save finds nothing new.
    EXPECT_THAT(TakeRequests(), ElementsAre(Request{SETTING, 1, 37}, Request{SETTING, 4, 0}));
    EXPECT_FALSE(VibrationSetting::IsOn());
}

TEST_F(Store, VolumesReachTheMixerInDecibels) {
    std::vector<std::pair<std::string, float>> levels;
    SoundVolumeHelper::UseMixer(
        [&](const std::string& name, float decibels) { levels.emplace_back(name, decibels); });
    user.SetMusicVolume(100);
    user.SetSoundVolume(10);
    user.SetSoundVolume(-5);
    user.SetMusicMute(1);
    // Volume 10 is a tenth of full, 20 * log10(0.1) = -20. Values below zero and a mute give the
    // floor of -80.
    EXPECT_THAT(levels, ElementsAre(Pair("MusicVolume", 0), Pair("SoundVolume", FloatEq(-20)),
                                    Pair("SoundVolume", FloatEq(-80)), Pair("MusicVolume", -80)));
}

}  // namespace
}  // namespace qf
