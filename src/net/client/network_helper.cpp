/*
 * Turns each client request into one packet and sends it on the current connector. Every `SendX`
 * forwards its arguments, in order, with the matching `ApiTranslator` builder to the one `Send`
 * template, which checks the connection. The connector and the drop handler are shared state:
 * `Setup` has to name a connector before a request can leave, and `OnDropped` sets who hears of
 * one that could not. Nothing is queued or returned, so a caller cannot see from the call whether
 * its request went out.
 */
#include "net/client/network_helper.h"

#include <utility>

#include "engine/base/run_state.h"
#include "net/client/api_translator.h"
#include "net/client/game_connector.h"

namespace qf::NetworkHelper {
namespace {

// The connector is held weakly, so this state does not keep a connection alive after its owner
// lets go. An expired pointer counts the same as none.
struct CurrentConnector {
    std::weak_ptr<GameConnector> connector;
    Action onDropped;
};

/// Builds the packet only if it can leave; otherwise says so.
template <class Builder, class... Fields>
void Send(Builder create, const Fields&... fields) {
    CurrentConnector& current = RunState<CurrentConnector>();
    // The locked pointer keeps the connector alive until the send is over, even if its owner drops
    // it meanwhile.
    const auto connector = current.connector.lock();
    // A connector can exist without being open, while it is still connecting or after `Logout`, so
    // both conditions are needed.
    if (connector && connector->Connected()) {
        connector->Send(create(fields...));
    } else {
        // The request is lost at this point. The handler is not told which one it was, and without
        // a handler the loss is silent.
        CallIfSet(current.onDropped);
    }
}

}  // namespace

// Replaces the connector and keeps the drop handler. `GameNetwork` calls this before connecting,
// so requests made until the connection opens count as dropped, even if an earlier connection was
// still usable a moment before.
void Setup(std::weak_ptr<GameConnector> connector) {
    RunState<CurrentConnector>().connector = std::move(connector);
}

// There is one handler: a second call replaces the first, and an empty action turns the notice
// off. It stays in place when the connector changes.
void OnDropped(Action handler) {
    RunState<CurrentConnector>().onDropped = std::move(handler);
}

void SendNewUser(uint32_t version) {
    Send(ApiTranslator::CreateNewUser, version);
}

// Numbers and strings of the same type stand side by side here. If the order differed from the
// builder's, the code would still compile and the packet would carry swapped fields, so change the
// two together.
void SendLoginGuest(uint32_t version, uint32_t platform, uint32_t user_id, const std::string& password,
                    const std::string& client, const std::string& instance_id, uint32_t force_mute,
                    uint32_t force_lang) {
    Send(ApiTranslator::CreateLoginGuest, version, platform, user_id, password, client, instance_id,
         force_mute, force_lang);
}

// Has the same parameter types as `SendLoginGoogle`, so only the function chosen decides which
// kind of login goes out.
void SendLoginLINE(uint32_t version, uint32_t platform, const std::string& line_id,
                   const std::string& access_token, const std::string& client, const std::string& instance_id,
                   uint32_t force_mute, uint32_t force_lang) {
    Send(ApiTranslator::CreateLoginLINE, version, platform, line_id, access_token, client, instance_id,
         force_mute, force_lang);
}

// One token takes the place of the id and access token that the LINE and Google logins carry.
void SendLoginAppleID(uint32_t version, uint32_t platform, const std::string& token,
                      const std::string& client, const std::string& instance_id, uint32_t force_mute,
                      uint32_t force_lang) {
    Send(ApiTranslator::CreateLoginAppleID, version, platform, token, client, instance_id, force_mute,
         force_lang);
}

// `app_id` comes last, after the two force values, whereas `SendBindHarvoIDNew` has it right after
// the access token.
void SendLoginHarvoID(uint32_t version, uint32_t platform, const std::string& email,
                      const std::string& access_token, const std::string& client,
                      const std::string& instance_id, uint32_t force_mute, uint32_t force_lang,
                      const std::string& app_id) {
    Send(ApiTranslator::CreateLoginHarvoID, version, platform, email, access_token, client, instance_id,
         force_mute, force_lang, app_id);
}

void SendLoginGoogle(uint32_t version, uint32_t platform, const std::string& google_id,
                     const std::string& access_token, const std::string& client,
                     const std::string& instance_id, uint32_t force_mute, uint32_t force_lang) {
    Send(ApiTranslator::CreateLoginGoogle, version, platform, google_id, access_token, client, instance_id,
         force_mute, force_lang);
}

// Takes no arguments, so the call names no account; the packet simply goes out on the current
// connector.
void SendDeleteAccount() {
    Send(ApiTranslator::CreateDeleteAccount);
}

// `GameNetwork` calls this from the result of a frontend connect. The connector is marked as
// connected before that result runs, so the check in `Send` passes.
void SendLoginWithToken(uint32_t version, const wire::AccessToken& token) {
    Send(ApiTranslator::CreateLoginWithToken, version, token);
}

void SendBindLINE(const std::string& line_id, const std::string& access_token) {
    Send(ApiTranslator::CreateBindLINE, line_id, access_token);
}

void SendBindAppleID(const std::string& token) {
    Send(ApiTranslator::CreateBindAppleID, token);
}

void SendBindHarvoIDNew(const std::string& email, const std::string& access_token,
                        const std::string& app_id) {
    Send(ApiTranslator::CreateBindHarvoIDNew, email, access_token, app_id);
}

void SendBindGoogle(const std::string& google_id, const std::string& access_token) {
    Send(ApiTranslator::CreateBindGoogle, google_id, access_token);
}

// A ping passes the same check as any request, so one sent without an open connection also calls
// the drop handler, which may bring up the close dialog.
void SendPing() {
    Send(ApiTranslator::CreatePing);
}

void SendPong() {
    Send(ApiTranslator::CreatePong);
}

void SendChangeTeamOutfit(uint32_t slot) {
    Send(ApiTranslator::CreateChangeTeamOutfit, slot);
}

void SendUpdateTeam(uint32_t slot, const wire::Team& team) {
    Send(ApiTranslator::CreateUpdateTeam, slot, team);
}

// The eight numbers are four pairs, each a slot followed by its color slot: background,
// foreground, header, footer. A background in slot 3 with color slot 7 therefore starts with 3, 7.
void SendChangeTeamBadge(uint32_t background_slot, uint32_t background_color_slot, uint32_t foreground_slot,
                         uint32_t foreground_color_slot, uint32_t header_slot, uint32_t header_color_slot,
                         uint32_t footer_slot, uint32_t footer_color_slot) {
    Send(ApiTranslator::CreateChangeTeamBadge, background_slot, background_color_slot, foreground_slot,
         foreground_color_slot, header_slot, header_color_slot, footer_slot, footer_color_slot);
}

void SendRemoveInventoryItem(uint32_t slot, uint32_t quantity) {
    Send(ApiTranslator::CreateRemoveInventoryItem, slot, quantity);
}

void SendRemoveInventoryEquipment(uint32_t slot, uint32_t quantity) {
    Send(ApiTranslator::CreateRemoveInventoryEquipment, slot, quantity);
}

// Takes no quantity, unlike the removal of items, equipment and furniture.
void SendRemoveInventoryCat(uint32_t slot) {
    Send(ApiTranslator::CreateRemoveInventoryCat, slot);
}

void SendRemoveInventoryFurniture(uint32_t slot, uint32_t quantity) {
    Send(ApiTranslator::CreateRemoveInventoryFurniture, slot, quantity);
}

// The list reaches the builder by reference, without a copy. An empty list is not held back here,
// so a caller that wants no request for it must check first.
void SendEquipmentFusionRequest(const std::vector<uint32_t>& slots) {
    Send(ApiTranslator::CreateEquipmentFusionRequest, slots);
}

void SendGachaOpen(const std::string& id, uint32_t index) {
    Send(ApiTranslator::CreateGachaOpen, id, index);
}

void SendGachaReload() {
    Send(ApiTranslator::CreateGachaReload);
}

void SendUpdateRegenTicketSingle() {
    Send(ApiTranslator::CreateUpdateRegenTicketSingle);
}

void SendUpdateRegenTicketMulti() {
    Send(ApiTranslator::CreateUpdateRegenTicketMulti);
}

// Needs the slot of a cat, whereas the two ticket updates above take nothing.
void SendUpdateRegenCatEnergy(uint32_t slot) {
    Send(ApiTranslator::CreateUpdateRegenCatEnergy, slot);
}

void SendLeaderboardRequest() {
    Send(ApiTranslator::CreateLeaderboardRequest);
}

void SendLeaderboardRewardRequest() {
    Send(ApiTranslator::CreateLeaderboardRewardRequest);
}

void SendLeaderboardRewardClaim() {
    Send(ApiTranslator::CreateLeaderboardRewardClaim);
}

// The equipment slot comes first and the cat second, the reverse of `SendCatUnequip`. To put
// equipment 5 on cat 2, pass 5, 2; to take something off that cat, pass 2 first. Both are plain
// numbers, so a swap compiles.
void SendCatEquip(uint32_t inv_equipment_slot, uint32_t cat_slot) {
    Send(ApiTranslator::CreateCatEquip, inv_equipment_slot, cat_slot);
}

void SendCatUnequip(uint32_t cat_slot, uint32_t unequip_slot) {
    Send(ApiTranslator::CreateCatUnequip, cat_slot, unequip_slot);
}

void SendChangeCatName(uint32_t slot, const std::string& name) {
    Send(ApiTranslator::CreateChangeCatName, slot, name);
}

// Here the cat comes first and the inventory slot second, unlike in `SendCatEquip`.
void SendUseItemEnergy(uint32_t cat_slot, uint32_t inv_item_slot) {
    Send(ApiTranslator::CreateUseItemEnergy, cat_slot, inv_item_slot);
}

void SendSetting(const wire::UserSetting& setting) {
    Send(ApiTranslator::CreateSetting, setting);
}

// Sends a single key and value, where `SendSetting` sends the whole settings record.
void SendSettingV2(uint32_t key, uint32_t value) {
    Send(ApiTranslator::CreateSettingV2, key, value);
}

void SendShopRequest(uint32_t tab) {
    Send(ApiTranslator::CreateShopRequest, tab);
}

void SendShopNormalBuy(uint32_t id) {
    Send(ApiTranslator::CreateShopNormalBuy, id);
}

void SendShopIAPBuy(uint32_t id) {
    Send(ApiTranslator::CreateShopIAPBuy, id);
}

// Identifies the product by a string, while `SendShopIAPBuy` takes a number, so the id of the
// purchase cannot be passed on as it is.
void SendShopIAPCompleted(const std::string& product_id) {
    Send(ApiTranslator::CreateShopIAPCompleted, product_id);
}

void SendShopPromotionRequest(uint32_t tab) {
    Send(ApiTranslator::CreateShopPromotionRequest, tab);
}

void SendInboxRequest() {
    Send(ApiTranslator::CreateInboxRequest);
}

// Takes no position or count, so the caller cannot choose here which entries to ask for.
void SendInboxRequestMore() {
    Send(ApiTranslator::CreateInboxRequestMore);
}

void SendMissionGetReward(uint32_t mission_type) {
    Send(ApiTranslator::CreateMissionGetReward, mission_type);
}

void SendMissionTimeTrigger(uint32_t mission_type) {
    Send(ApiTranslator::CreateMissionTimeTrigger, mission_type);
}

void SendTutorialComplete() {
    Send(ApiTranslator::CreateTutorialComplete);
}

// Takes a `wire::HomeParam`, while `OnUpdateHome` brings a `wire::HomeData`.
void SendUpdateHome(uint32_t slot, const wire::HomeParam& home) {
    Send(ApiTranslator::CreateUpdateHome, slot, home);
}

void SendDeleteHome(uint32_t slot) {
    Send(ApiTranslator::CreateDeleteHome, slot);
}

void SendActiveHome(uint32_t home_active_slot) {
    Send(ApiTranslator::CreateActiveHome, home_active_slot);
}

void SendHomeGenClaim(uint32_t id) {
    Send(ApiTranslator::CreateHomeGenClaim, id);
}

void SendHomeGenTimeTrigger(uint32_t id) {
    Send(ApiTranslator::CreateHomeGenTimeTrigger, id);
}

// One cat slot comes first, then a list; `src1_slot` must not be repeated in the list by habit,
// since nothing here filters it.
void SendCatUpRank(uint32_t src1_slot, const std::vector<uint32_t>& src2_slots) {
    Send(ApiTranslator::CreateCatUpRank, src1_slot, src2_slots);
}

void SendCatAscension(uint32_t cat_slot, const std::vector<uint32_t>& item_slots) {
    Send(ApiTranslator::CreateCatAscension, cat_slot, item_slots);
}

void SendCatUpLevel(uint32_t cat_slot, const std::vector<uint32_t>& item_slots) {
    Send(ApiTranslator::CreateCatUpLevel, cat_slot, item_slots);
}

// Has the same parameters as `SendCatUpLevel`. Calling the other by mistake compiles and asks for
// the level-up itself, not its preview.
void SendCatUpLevelPreview(uint32_t cat_slot, const std::vector<uint32_t>& item_slots) {
    Send(ApiTranslator::CreateCatUpLevelPreview, cat_slot, item_slots);
}

void SendExpToMax(uint32_t cat_slot) {
    Send(ApiTranslator::CreateExpToMax, cat_slot);
}

void SendTutorialClientComplete(const std::string& id) {
    Send(ApiTranslator::CreateTutorialClientComplete, id);
}

void SendChangeMap(const std::string& map_id) {
    Send(ApiTranslator::CreateChangeMap, map_id);
}

// `instruction` and `items` are neighbouring lists of one type, so a swap goes unnoticed by the
// compiler. `SendPlay2ndHalf` takes the same arguments without the stage.
void SendPlaySinglePlayer(uint32_t stage, const std::vector<uint32_t>& team, uint32_t formation,
                          const std::vector<uint32_t>& instruction, const std::vector<uint32_t>& items) {
    Send(ApiTranslator::CreatePlaySinglePlayer, stage, team, formation, instruction, items);
}

// Three lists of one type come first: the team, the used items and the used energy.
// `SendEnd2ndHalf` leaves out the team, formation and instructions, so its first list is the used
// items.
void SendEnd1stHalf(const std::vector<uint32_t>& team, const std::vector<uint32_t>& used_items,
                    const std::vector<uint32_t>& used_energy, uint32_t formation,
                    const std::vector<uint32_t>& instruction, uint32_t score_team1, uint32_t score_team2,
                    const std::string& report) {
    Send(ApiTranslator::CreateEnd1stHalf, team, used_items, used_energy, formation, instruction, score_team1,
         score_team2, report);
}

void SendPlay2ndHalf(const std::vector<uint32_t>& team, uint32_t formation,
                     const std::vector<uint32_t>& instruction, const std::vector<uint32_t>& items) {
    Send(ApiTranslator::CreatePlay2ndHalf, team, formation, instruction, items);
}

void SendEnd2ndHalf(const std::vector<uint32_t>& used_items, const std::vector<uint32_t>& used_energy,
                    uint32_t score_team1, uint32_t score_team2, const std::string& report) {
    Send(ApiTranslator::CreateEnd2ndHalf, used_items, used_energy, score_team1, score_team2, report);
}

void SendPlaySinglePlayerSweep(uint32_t stage, uint32_t round) {
    Send(ApiTranslator::CreatePlaySinglePlayerSweep, stage, round);
}

void SendGiveupSinglePlayer() {
    Send(ApiTranslator::CreateGiveupSinglePlayer);
}

void SendMultiPlayerRequest() {
    Send(ApiTranslator::CreateMultiPlayerRequest);
}

void SendMultiPlayerPlay(uint32_t team_slot, uint32_t result) {
    Send(ApiTranslator::CreateMultiPlayerPlay, team_slot, result);
}

void SendMultiPlayerRefresh() {
    Send(ApiTranslator::CreateMultiPlayerRefresh);
}

// The same arguments as `SendPlaySinglePlayer`, with the opponent's team slot in place of the
// stage.
void SendPlayArena(uint32_t opponent_team_slot, const std::vector<uint32_t>& team, uint32_t formation,
                   const std::vector<uint32_t>& instruction, const std::vector<uint32_t>& items) {
    Send(ApiTranslator::CreatePlayArena, opponent_team_slot, team, formation, instruction, items);
}

// Shares its whole parameter list with `SendEnd1stHalf`, so only the builder marks the report as
// one from the arena. The second-half functions pair up in the same way.
void SendEndArena1stHalf(const std::vector<uint32_t>& team, const std::vector<uint32_t>& used_items,
                         const std::vector<uint32_t>& used_energy, uint32_t formation,
                         const std::vector<uint32_t>& instruction, uint32_t score_team1, uint32_t score_team2,
                         const std::string& report) {
    Send(ApiTranslator::CreateEndArena1stHalf, team, used_items, used_energy, formation, instruction,
         score_team1, score_team2, report);
}

void SendPlayArena2ndHalf(const std::vector<uint32_t>& team, uint32_t formation,
                          const std::vector<uint32_t>& instruction, const std::vector<uint32_t>& items) {
    Send(ApiTranslator::CreatePlayArena2ndHalf, team, formation, instruction, items);
}

void SendEndArena2ndHalf(const std::vector<uint32_t>& used_items, const std::vector<uint32_t>& used_energy,
                         uint32_t score_team1, uint32_t score_team2, const std::string& report) {
    Send(ApiTranslator::CreateEndArena2ndHalf, used_items, used_energy, score_team1, score_team2, report);
}

void SendRequestArenaHistory() {
    Send(ApiTranslator::CreateRequestArenaHistory);
}

void SendRequestPlayArena(uint32_t team_slot) {
    Send(ApiTranslator::CreateRequestPlayArena, team_slot);
}

// Takes a history id where `SendRequestPlayArena` takes a team slot; both are plain numbers, so
// one passed for the other compiles.
void SendRequestPlayArenaRevenge(uint32_t history_id) {
    Send(ApiTranslator::CreateRequestPlayArenaRevenge, history_id);
}

// Differs from `SendPlayArena` in its first number alone, which is a history id here and not an
// opponent's team slot.
void SendPlayArenaRevenge(uint32_t history_id, const std::vector<uint32_t>& team, uint32_t formation,
                          const std::vector<uint32_t>& instruction, const std::vector<uint32_t>& items) {
    Send(ApiTranslator::CreatePlayArenaRevenge, history_id, team, formation, instruction, items);
}

void SendGiveupArena() {
    Send(ApiTranslator::CreateGiveupArena);
}

// The command text goes to the builder as given, without being parsed or checked here. `SendGmCmd`
// does the same with a builder of its own.
void SendDevCmd(const std::string& command) {
    Send(ApiTranslator::CreateDevCmd, command);
}

void SendGmCmd(const std::string& command) {
    Send(ApiTranslator::CreateGmCmd, command);
}

}  // namespace qf::NetworkHelper
