/// Turns requests into packets, and received packets into the events of `DelegateReceiver`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/packet_reader.h"
#include "net/wire/packet_writer.h"
#include "net/wire/records.h"

namespace qf {
// A declaration is enough because the receiver is only passed by reference here. Code that creates
// one or sets its handlers needs the full definition.
struct DelegateReceiver;
}

namespace qf::ApiTranslator {

using Vusk::PacketReader;
using Vusk::PacketWriter;

/// Reads the whole reply, then raises its event. An unknown id and trailing bytes are ignored. Throws if
/// the packet is cut short (no event is raised then) or if a handler throws (the later ones are skipped).
void DispatchPacket(DelegateReceiver& receiver, PacketReader& packet);

// Login, account and connection.
PacketWriter CreateNewUser(uint32_t version);
// The guest is named by a numeric user_id, where the other platform logins take text. The four
// strings in a row share a type, so the compiler won't notice if two are swapped.
PacketWriter CreateLoginGuest(uint32_t version, uint32_t platform, uint32_t user_id,
                              const std::string& password, const std::string& client,
                              const std::string& instance_id, uint64_t force_mute, uint64_t force_lang);
PacketWriter CreateLoginLINE(uint32_t version, uint32_t platform, const std::string& line_id,
                             const std::string& access_token, const std::string& client,
                             const std::string& instance_id, uint64_t force_mute, uint64_t force_lang);
PacketWriter CreateLoginAppleID(uint32_t version, uint32_t platform, const std::string& token,
                                const std::string& client, const std::string& instance_id,
                                uint64_t force_mute, uint64_t force_lang);
// Here app_id comes last, after the two 64-bit values, whereas CreateBindHarvoIDNew takes it
// straight after the access token.
PacketWriter CreateLoginHarvoID(uint32_t version, uint32_t platform, const std::string& email,
                                const std::string& access_token, const std::string& client,
                                const std::string& instance_id, uint64_t force_mute, uint64_t force_lang,
                                const std::string& app_id);
// The parameter types match those of CreateLoginLINE exactly, so calling the wrong one of the two
// still compiles.
PacketWriter CreateLoginGoogle(uint32_t version, uint32_t platform, const std::string& google_id,
                               const std::string& access_token, const std::string& client,
                               const std::string& instance_id, uint64_t force_mute, uint64_t force_lang);
PacketWriter CreateDeleteAccount();
// Takes a whole token record and needs no platform, client or instance id, unlike the logins
// above.
PacketWriter CreateLoginWithToken(uint32_t version, const wire::AccessToken& token);
PacketWriter CreateBindLINE(const std::string& line_id, const std::string& access_token);
PacketWriter CreateBindAppleID(const std::string& token);
PacketWriter CreateBindHarvoIDNew(const std::string& email, const std::string& access_token,
                                  const std::string& app_id);
PacketWriter CreateBindGoogle(const std::string& google_id, const std::string& access_token);
PacketWriter CreatePing();
PacketWriter CreatePong();

// Player data, team, inventory, gacha, leaderboard and cats.
PacketWriter CreateChangeTeamOutfit(uint32_t slot);
PacketWriter CreateUpdateTeam(uint32_t slot, const wire::Team& team);
// Eight numbers of one type: background, foreground, header and footer, each slot followed
// directly by its colour slot. Nothing but the order tells them apart.
PacketWriter CreateChangeTeamBadge(uint32_t background_slot, uint32_t background_color_slot,
                                   uint32_t foreground_slot, uint32_t foreground_color_slot,
                                   uint32_t header_slot, uint32_t header_color_slot, uint32_t footer_slot,
                                   uint32_t footer_color_slot);
PacketWriter CreateRemoveInventoryItem(uint32_t slot, uint32_t quantity);
PacketWriter CreateRemoveInventoryEquipment(uint32_t slot, uint32_t quantity);
// There is no quantity here, unlike the other three removals: a call names one cat by its slot.
PacketWriter CreateRemoveInventoryCat(uint32_t slot);
PacketWriter CreateRemoveInventoryFurniture(uint32_t slot, uint32_t quantity);
PacketWriter CreateEquipmentFusionRequest(const std::vector<uint32_t>& slots);
PacketWriter CreateGachaOpen(const std::string& id, uint32_t index);
PacketWriter CreateGachaReload();
PacketWriter CreateUpdateRegenTicketSingle();
PacketWriter CreateUpdateRegenTicketMulti();
// Energy belongs to a single cat, so this one needs a slot, while the two ticket requests take no
// argument.
PacketWriter CreateUpdateRegenCatEnergy(uint32_t slot);
PacketWriter CreateLeaderboardRequest();
PacketWriter CreateLeaderboardRewardRequest();
PacketWriter CreateLeaderboardRewardClaim();
// The cat's slot comes second here but first in CreateCatUnequip and CreateUseItemEnergy. All are
// plain numbers, so a swapped pair compiles and names the wrong slots.
PacketWriter CreateCatEquip(uint32_t inv_equipment_slot, uint32_t cat_slot);
PacketWriter CreateCatUnequip(uint32_t cat_slot, uint32_t unequip_slot);
PacketWriter CreateChangeCatName(uint32_t slot, const std::string& name);
PacketWriter CreateUseItemEnergy(uint32_t cat_slot, uint32_t inv_item_slot);

// Settings, shop, inbox, missions, features and tutorial.
PacketWriter CreateSetting(const wire::UserSetting& setting);
// Carries one setting as a numeric key and value, where CreateSetting takes the whole UserSetting
// record.
PacketWriter CreateSettingV2(uint32_t key, uint32_t value);
PacketWriter CreateShopRequest(uint32_t tab);
PacketWriter CreateShopNormalBuy(uint32_t id);
PacketWriter CreateShopIAPBuy(uint32_t id);
// Completion is reported with the text product_id, not the numeric id that CreateShopIAPBuy takes,
// so the caller needs both.
PacketWriter CreateShopIAPCompleted(const std::string& product_id);
PacketWriter CreateShopPromotionRequest(uint32_t tab);
PacketWriter CreateInboxRequest();
PacketWriter CreateInboxRequestMore();
PacketWriter CreateMissionGetReward(uint32_t mission_type);
PacketWriter CreateMissionTimeTrigger(uint32_t mission_type);
PacketWriter CreateTutorialComplete();
PacketWriter CreateTutorialClientComplete(const std::string& id);

// Homes, home generators and cat growth.
PacketWriter CreateUpdateHome(uint32_t slot, const wire::HomeParam& home);
PacketWriter CreateDeleteHome(uint32_t slot);
PacketWriter CreateActiveHome(uint32_t home_active_slot);
PacketWriter CreateHomeGenClaim(uint32_t id);
PacketWriter CreateHomeGenTimeTrigger(uint32_t id);
// The first argument is a single slot and the second a list, so a lone second source still has to
// be wrapped in a vector.
PacketWriter CreateCatUpRank(uint32_t src1_slot, const std::vector<uint32_t>& src2_slots);
PacketWriter CreateCatAscension(uint32_t cat_slot, const std::vector<uint32_t>& item_slots);
PacketWriter CreateCatUpLevel(uint32_t cat_slot, const std::vector<uint32_t>& item_slots);
// Takes the same arguments as CreateCatUpLevel, so a caller can preview a choice and then submit
// it unchanged.
PacketWriter CreateCatUpLevelPreview(uint32_t cat_slot, const std::vector<uint32_t>& item_slots);
PacketWriter CreateExpToMax(uint32_t cat_slot);

// Story map, matches, arena and developer commands.
PacketWriter CreateChangeMap(const std::string& map_id);
// The formation sits between the team and the instructions. Instruction and items are neighbouring
// lists of the same type, so their order needs care at the call.
PacketWriter CreatePlaySinglePlayer(uint32_t stage, const std::vector<uint32_t>& team, uint32_t formation,
                                    const std::vector<uint32_t>& instruction,
                                    const std::vector<uint32_t>& items);
// Three lists of one type come first: team, used items, used energy. The team, formation and
// instructions are sent along with the score, and both scores are unsigned, so a -1 would turn
// into 4294967295.
PacketWriter CreateEnd1stHalf(const std::vector<uint32_t>& team, const std::vector<uint32_t>& used_items,
                              const std::vector<uint32_t>& used_energy, uint32_t formation,
                              const std::vector<uint32_t>& instruction, uint32_t score_team1,
                              uint32_t score_team2, const std::string& report);
// The same arguments as CreatePlaySinglePlayer without the stage, so team, formation, instructions
// and items are given anew for this half.
PacketWriter CreatePlay2ndHalf(const std::vector<uint32_t>& team, uint32_t formation,
                               const std::vector<uint32_t>& instruction, const std::vector<uint32_t>& items);
// Unlike the end of the first half, this takes no team, formation or instructions, only what was
// used, the score and the report.
PacketWriter CreateEnd2ndHalf(const std::vector<uint32_t>& used_items,
                              const std::vector<uint32_t>& used_energy, uint32_t score_team1,
                              uint32_t score_team2, const std::string& report);
// A sweep names just a stage and a round; no team or items go with it.
PacketWriter CreatePlaySinglePlayerSweep(uint32_t stage, uint32_t round);
PacketWriter CreateGiveupSinglePlayer();
PacketWriter CreateMultiPlayerRequest();
PacketWriter CreateMultiPlayerPlay(uint32_t team_slot, uint32_t result);
PacketWriter CreateMultiPlayerRefresh();
// The opponent's slot leads, and the rest follows the order of CreatePlaySinglePlayer. That call
// also begins with a number, so the two have identical parameter types and can be mistaken for
// each other.
PacketWriter CreatePlayArena(uint32_t opponent_team_slot, const std::vector<uint32_t>& team,
                             uint32_t formation, const std::vector<uint32_t>& instruction,
                             const std::vector<uint32_t>& items);
// The parameters are those of CreateEnd1stHalf, and the other second-half and end-of-match calls
// pair up likewise. The compiler can't tell an arena match from a story match, so the caller must
// keep track of which one is running.
PacketWriter CreateEndArena1stHalf(const std::vector<uint32_t>& team, const std::vector<uint32_t>& used_items,
                                   const std::vector<uint32_t>& used_energy, uint32_t formation,
                                   const std::vector<uint32_t>& instruction, uint32_t score_team1,
                                   uint32_t score_team2, const std::string& report);
PacketWriter CreatePlayArena2ndHalf(const std::vector<uint32_t>& team, uint32_t formation,
                                    const std::vector<uint32_t>& instruction,
                                    const std::vector<uint32_t>& items);
PacketWriter CreateEndArena2ndHalf(const std::vector<uint32_t>& used_items,
                                   const std::vector<uint32_t>& used_energy, uint32_t score_team1,
                                   uint32_t score_team2, const std::string& report);
PacketWriter CreateRequestArenaHistory();
PacketWriter CreateRequestPlayArena(uint32_t team_slot);
// Expects the id of a history entry, while CreateRequestPlayArena expects a team slot. Both are
// uint32_t, so one passes for the other without a warning.
PacketWriter CreateRequestPlayArenaRevenge(uint32_t history_id);
// The same history_id kind of argument takes the place that opponent_team_slot has in
// CreatePlayArena; the remaining arguments are the same.
PacketWriter CreatePlayArenaRevenge(uint32_t history_id, const std::vector<uint32_t>& team,
                                    uint32_t formation, const std::vector<uint32_t>& instruction,
                                    const std::vector<uint32_t>& items);
PacketWriter CreateGiveupArena();
// The command is one string, arguments included, and CreateGmCmd has the same signature, so only
// the function's name selects the kind of command.
PacketWriter CreateDevCmd(const std::string& command);
PacketWriter CreateGmCmd(const std::string& command);

}  // namespace qf::ApiTranslator
