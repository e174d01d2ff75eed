/// Sends requests over the current connection.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "net/wire/records.h"

namespace qf {
// The name alone is enough here, because Setup takes only a weak_ptr to it; callers need not pull
// in the connector's header.
class GameConnector;
}

/// While no connection is open a request is dropped for good, and the handler given to `OnDropped` hears
/// of it. One that is too large to send throws.
namespace qf::NetworkHelper {

// The weak pointer leaves ownership with the caller: somebody else must hold a shared_ptr to the
// connector for as long as requests are to go out.
void Setup(std::weak_ptr<GameConnector> connector);
/// `handler` runs for each request that could not be sent because there was no connection.
void OnDropped(Action handler);

// Login, account and connection.
void SendNewUser(uint32_t version);
// The first three numbers share one type, so the compiler accepts them in any order. The two force
// values are numbers too, not bools.
void SendLoginGuest(uint32_t version, uint32_t platform, uint32_t user_id, const std::string& password,
                    const std::string& client, const std::string& instance_id, uint32_t force_mute,
                    uint32_t force_lang);
// A line_id and an access token take the place of the guest's user id and password; the last four
// parameters keep the guest order.
void SendLoginLINE(uint32_t version, uint32_t platform, const std::string& line_id,
                   const std::string& access_token, const std::string& client, const std::string& instance_id,
                   uint32_t force_mute, uint32_t force_lang);
// One token is the whole credential here, with no separate account id beside it.
void SendLoginAppleID(uint32_t version, uint32_t platform, const std::string& token,
                      const std::string& client, const std::string& instance_id, uint32_t force_mute,
                      uint32_t force_lang);
// Here app_id comes last, after the force values, while SendBindHarvoIDNew takes it right after
// the access token.
void SendLoginHarvoID(uint32_t version, uint32_t platform, const std::string& email,
                      const std::string& access_token, const std::string& client,
                      const std::string& instance_id, uint32_t force_mute, uint32_t force_lang,
                      const std::string& app_id);
// The parameter types match SendLoginLINE exactly, so calling the wrong one of the two still
// compiles.
void SendLoginGoogle(uint32_t version, uint32_t platform, const std::string& google_id,
                     const std::string& access_token, const std::string& client,
                     const std::string& instance_id, uint32_t force_mute, uint32_t force_lang);
void SendDeleteAccount();
// Takes a whole AccessToken record and no platform, client or instance id, unlike the other
// logins.
void SendLoginWithToken(uint32_t version, const wire::AccessToken& token);
// The bind requests take the same credentials as the matching logins, but no version, platform,
// client or force values.
void SendBindLINE(const std::string& line_id, const std::string& access_token);
void SendBindAppleID(const std::string& token);
void SendBindHarvoIDNew(const std::string& email, const std::string& access_token, const std::string& app_id);
void SendBindGoogle(const std::string& google_id, const std::string& access_token);
// PingPong::Watch calls this about once a second while the connection has been quiet for 5 to 9
// whole seconds. Sending does not end the quiet time, which is counted from the last received
// packet.
void SendPing();
// PingPong never calls this; its routine sends pings only.
void SendPong();

// Player data, team, inventory, gacha, leaderboard and cats.
void SendChangeTeamOutfit(uint32_t slot);
// Takes a complete Team record, not a list of changes to one.
void SendUpdateTeam(uint32_t slot, const wire::Team& team);
// Four pairs, each a slot and then its color slot, in the order background, foreground, header,
// footer. All eight are plain numbers, so a swapped pair goes unnoticed by the compiler.
void SendChangeTeamBadge(uint32_t background_slot, uint32_t background_color_slot, uint32_t foreground_slot,
                         uint32_t foreground_color_slot, uint32_t header_slot, uint32_t header_color_slot,
                         uint32_t footer_slot, uint32_t footer_color_slot);
void SendRemoveInventoryItem(uint32_t slot, uint32_t quantity);
void SendRemoveInventoryEquipment(uint32_t slot, uint32_t quantity);
// Takes no quantity, unlike the other three removals.
void SendRemoveInventoryCat(uint32_t slot);
void SendRemoveInventoryFurniture(uint32_t slot, uint32_t quantity);
void SendEquipmentFusionRequest(const std::vector<uint32_t>& slots);
void SendGachaOpen(const std::string& id, uint32_t index);
void SendGachaReload();
void SendUpdateRegenTicketSingle();
void SendUpdateRegenTicketMulti();
void SendUpdateRegenCatEnergy(uint32_t slot);
void SendLeaderboardRequest();
void SendLeaderboardRewardRequest();
void SendLeaderboardRewardClaim();
// The inventory slot comes first and the cat second; SendCatUnequip and SendUseItemEnergy put the
// cat first.
void SendCatEquip(uint32_t inv_equipment_slot, uint32_t cat_slot);
void SendCatUnequip(uint32_t cat_slot, uint32_t unequip_slot);
void SendChangeCatName(uint32_t slot, const std::string& name);
void SendUseItemEnergy(uint32_t cat_slot, uint32_t inv_item_slot);

// Settings, shop, inbox, missions, features and tutorial.
void SendSetting(const wire::UserSetting& setting);
// Passes a single key and value, where SendSetting takes the whole UserSetting record.
void SendSettingV2(uint32_t key, uint32_t value);
void SendShopRequest(uint32_t tab);
void SendShopNormalBuy(uint32_t id);
void SendShopIAPBuy(uint32_t id);
// Names the product by a string, whereas SendShopIAPBuy takes a numeric id.
void SendShopIAPCompleted(const std::string& product_id);
void SendShopPromotionRequest(uint32_t tab);
void SendInboxRequest();
void SendInboxRequestMore();
void SendMissionGetReward(uint32_t mission_type);
void SendMissionTimeTrigger(uint32_t mission_type);
void SendTutorialComplete();
void SendTutorialClientComplete(const std::string& id);

// Homes, home generators and cat growth.
void SendUpdateHome(uint32_t slot, const wire::HomeParam& home);
void SendDeleteHome(uint32_t slot);
void SendActiveHome(uint32_t home_active_slot);
void SendHomeGenClaim(uint32_t id);
void SendHomeGenTimeTrigger(uint32_t id);
// The first source is one slot and the second a list: SendCatUpRank(4, {7, 9}) passes slot 4 by
// itself and slots 7 and 9 together.
void SendCatUpRank(uint32_t src1_slot, const std::vector<uint32_t>& src2_slots);
void SendCatAscension(uint32_t cat_slot, const std::vector<uint32_t>& item_slots);
void SendCatUpLevel(uint32_t cat_slot, const std::vector<uint32_t>& item_slots);
// Has the same parameters as SendCatUpLevel, so only the name tells a preview from the real
// request.
void SendCatUpLevelPreview(uint32_t cat_slot, const std::vector<uint32_t>& item_slots);
void SendExpToMax(uint32_t cat_slot);

// Story map, matches, arena and developer commands.
void SendChangeMap(const std::string& map_id);
// Team, instruction and items are all lists of numbers; only the formation between the first two
// helps to catch a wrong order.
void SendPlaySinglePlayer(uint32_t stage, const std::vector<uint32_t>& team, uint32_t formation,
                          const std::vector<uint32_t>& instruction, const std::vector<uint32_t>& items);
// The report has no length limit in its type, but it counts towards the frame, which
// WebSocketPacketClient caps at 8192 bytes. A longer frame throws and is not cut short.
void SendEnd1stHalf(const std::vector<uint32_t>& team, const std::vector<uint32_t>& used_items,
                    const std::vector<uint32_t>& used_energy, uint32_t formation,
                    const std::vector<uint32_t>& instruction, uint32_t score_team1, uint32_t score_team2,
                    const std::string& report);
// Takes no stage, unlike SendPlaySinglePlayer, but does take the team, formation, instruction and
// items again.
void SendPlay2ndHalf(const std::vector<uint32_t>& team, uint32_t formation,
                     const std::vector<uint32_t>& instruction, const std::vector<uint32_t>& items);
// Unlike SendEnd1stHalf, this takes no team, formation or instruction.
void SendEnd2ndHalf(const std::vector<uint32_t>& used_items, const std::vector<uint32_t>& used_energy,
                    uint32_t score_team1, uint32_t score_team2, const std::string& report);
void SendPlaySinglePlayerSweep(uint32_t stage, uint32_t round);
void SendGiveupSinglePlayer();
void SendMultiPlayerRequest();
void SendMultiPlayerPlay(uint32_t team_slot, uint32_t result);
void SendMultiPlayerRefresh();
// Differs from SendPlaySinglePlayer only in its first number, which is an opponent's team slot and
// not a stage.
void SendPlayArena(uint32_t opponent_team_slot, const std::vector<uint32_t>& team, uint32_t formation,
                   const std::vector<uint32_t>& instruction, const std::vector<uint32_t>& items);
// The parameters equal those of SendEnd1stHalf in type and order, so the caller must pick the
// function that fits the match.
void SendEndArena1stHalf(const std::vector<uint32_t>& team, const std::vector<uint32_t>& used_items,
                         const std::vector<uint32_t>& used_energy, uint32_t formation,
                         const std::vector<uint32_t>& instruction, uint32_t score_team1, uint32_t score_team2,
                         const std::string& report);
void SendPlayArena2ndHalf(const std::vector<uint32_t>& team, uint32_t formation,
                          const std::vector<uint32_t>& instruction, const std::vector<uint32_t>& items);
void SendEndArena2ndHalf(const std::vector<uint32_t>& used_items, const std::vector<uint32_t>& used_energy,
                         uint32_t score_team1, uint32_t score_team2, const std::string& report);
void SendRequestArenaHistory();
void SendRequestPlayArena(uint32_t team_slot);
void SendRequestPlayArenaRevenge(uint32_t history_id);
// A history id, as in SendRequestPlayArenaRevenge, stands where SendPlayArena takes the opponent's
// team slot.
void SendPlayArenaRevenge(uint32_t history_id, const std::vector<uint32_t>& team, uint32_t formation,
                          const std::vector<uint32_t>& instruction, const std::vector<uint32_t>& items);
void SendGiveupArena();
void SendDevCmd(const std::string& command);
void SendGmCmd(const std::string& command);

}  // namespace qf::NetworkHelper
