/*
 * Builds the outgoing packets, one function for each request type. Each function places its
 * arguments in a struct from wire::request and returns what wire::Encode makes of it as a
 * PacketWriter, which the caller then has to send. The functions keep no state and do not inspect
 * the values, so choosing valid arguments and a sensible order of requests is up to the caller.
 * The structs are filled by position, so the order inside the braces has to follow the order of
 * the struct's fields.
 */
#include "net/client/api_translator.h"
#include "net/wire/codec.h"
#include "net/wire/requests.h"

namespace qf::ApiTranslator {

using wire::Encode;
namespace request = wire::request;

// Brace initialization refuses narrowing, so if the version field were made smaller than uint32_t
// this would stop compiling. The same goes for the integers in the builders below, whereas two
// swapped arguments of one type go unnoticed.
PacketWriter CreateNewUser(uint32_t version) {
    return Encode(request::NewUser{version});
}

// Three uint32_t values stand first and four strings follow in two lines, so a call with version
// and platform exchanged, or password and client, still compiles. The two force values are 64 bits
// wide, unlike the other numbers.
PacketWriter CreateLoginGuest(uint32_t version, uint32_t platform, uint32_t user_id,
                              const std::string& password, const std::string& client,
                              const std::string& instance_id, uint64_t force_mute, uint64_t force_lang) {
    return Encode(request::LoginGuest{version, platform, user_id, password, client, instance_id, force_mute,
                                      force_lang});
}

PacketWriter CreateLoginLINE(uint32_t version, uint32_t platform, const std::string& line_id,
                             const std::string& access_token, const std::string& client,
                             const std::string& instance_id, uint64_t force_mute, uint64_t force_lang) {
    return Encode(request::LoginLINE{version, platform, line_id, access_token, client, instance_id,
                                     force_mute, force_lang});
}

// Takes a single token where the LINE and Google logins take an id and an access token, so the
// arguments after platform sit one place earlier than in those calls.
PacketWriter CreateLoginAppleID(uint32_t version, uint32_t platform, const std::string& token,
                                const std::string& client, const std::string& instance_id,
                                uint64_t force_mute, uint64_t force_lang) {
    return Encode(
        request::LoginAppleID{version, platform, token, client, instance_id, force_mute, force_lang});
}

// The only login builder with an app_id, which comes last, after the two force values.
PacketWriter CreateLoginHarvoID(uint32_t version, uint32_t platform, const std::string& email,
                                const std::string& access_token, const std::string& client,
                                const std::string& instance_id, uint64_t force_mute, uint64_t force_lang,
                                const std::string& app_id) {
    return Encode(request::LoginHarvoID{version, platform, email, access_token, client, instance_id,
                                        force_mute, force_lang, app_id});
}

PacketWriter CreateLoginGoogle(uint32_t version, uint32_t platform, const std::string& google_id,
                               const std::string& access_token, const std::string& client,
                               const std::string& instance_id, uint64_t force_mute, uint64_t force_lang) {
    return Encode(request::LoginGoogle{version, platform, google_id, access_token, client, instance_id,
                                       force_mute, force_lang});
}

// The request is given no account, so whoever receives it must know from elsewhere which one is
// meant. Calling this only builds the packet.
PacketWriter CreateDeleteAccount() {
    return Encode(request::DeleteAccount{});
}

// Needs just the version and the token structure. Platform, client, instance_id and the force
// values of the other logins are not part of this request.
PacketWriter CreateLoginWithToken(uint32_t version, const wire::AccessToken& token) {
    return Encode(request::LoginWithToken{version, token});
}

// The bind requests carry the same credentials as the matching logins, in the same order, but no
// version, platform or client data.
PacketWriter CreateBindLINE(const std::string& line_id, const std::string& access_token) {
    return Encode(request::BindLINE{line_id, access_token});
}

PacketWriter CreateBindAppleID(const std::string& token) {
    return Encode(request::BindAppleID{token});
}

// Here app_id directly follows the access token, while in the matching login several arguments lie
// between them.
PacketWriter CreateBindHarvoIDNew(const std::string& email, const std::string& access_token,
                                  const std::string& app_id) {
    return Encode(request::BindHarvoIDNew{email, access_token, app_id});
}

PacketWriter CreateBindGoogle(const std::string& google_id, const std::string& access_token) {
    return Encode(request::BindGoogle{google_id, access_token});
}

PacketWriter CreatePing() {
    return Encode(request::Ping{});
}

PacketWriter CreatePong() {
    return Encode(request::Pong{});
}

PacketWriter CreateChangeTeamOutfit(uint32_t slot) {
    return Encode(request::ChangeTeamOutfit{slot});
}

PacketWriter CreateUpdateTeam(uint32_t slot, const wire::Team& team) {
    return Encode(request::UpdateTeam{slot, team});
}

// The eight numbers form four pairs, each a part followed by its color. Called with 1 to 8, the
// background gets slot 1 and color slot 2, the foreground 3 and 4, the header 5 and 6, and the
// footer 7 and 8. All share one type, so a shifted argument is not caught.
PacketWriter CreateChangeTeamBadge(uint32_t background_slot, uint32_t background_color_slot,
                                   uint32_t foreground_slot, uint32_t foreground_color_slot,
                                   uint32_t header_slot, uint32_t header_color_slot, uint32_t footer_slot,
                                   uint32_t footer_color_slot) {
    return Encode(request::ChangeTeamBadge{background_slot, background_color_slot, foreground_slot,
                                           foreground_color_slot, header_slot, header_color_slot, footer_slot,
                                           footer_color_slot});
}

PacketWriter CreateRemoveInventoryItem(uint32_t slot, uint32_t quantity) {
    return Encode(request::RemoveInventoryItem{slot, quantity});
}

PacketWriter CreateRemoveInventoryEquipment(uint32_t slot, uint32_t quantity) {
    return Encode(request::RemoveInventoryEquipment{slot, quantity});
}

// Takes no quantity, unlike the remove requests for items, equipment and furniture: a slot stands
// for one whole cat.
PacketWriter CreateRemoveInventoryCat(uint32_t slot) {
    return Encode(request::RemoveInventoryCat{slot});
}

PacketWriter CreateRemoveInventoryFurniture(uint32_t slot, uint32_t quantity) {
    return Encode(request::RemoveInventoryFurniture{slot, quantity});
}

// The list is passed on as given. An empty list or a slot named twice still produces a packet, so
// the caller decides what makes a valid selection.
PacketWriter CreateEquipmentFusionRequest(const std::vector<uint32_t>& slots) {
    return Encode(request::EquipmentFusionRequest{slots});
}

PacketWriter CreateGachaOpen(const std::string& id, uint32_t index) {
    return Encode(request::GachaOpen{id, index});
}

PacketWriter CreateGachaReload() {
    return Encode(request::GachaReload{});
}

PacketWriter CreateUpdateRegenTicketSingle() {
    return Encode(request::UpdateRegenTicketSingle{});
}

PacketWriter CreateUpdateRegenTicketMulti() {
    return Encode(request::UpdateRegenTicketMulti{});
}

PacketWriter CreateUpdateRegenCatEnergy(uint32_t slot) {
    return Encode(request::UpdateRegenCatEnergy{slot});
}

PacketWriter CreateLeaderboardRequest() {
    return Encode(request::LeaderboardRequest{});
}

PacketWriter CreateLeaderboardRewardRequest() {
    return Encode(request::LeaderboardRewardRequest{});
}

PacketWriter CreateLeaderboardRewardClaim() {
    return Encode(request::LeaderboardRewardClaim{});
}

// The inventory slot comes first and the cat second, the reverse of CreateCatUnequip, which starts
// with the cat. To put the equipment in inventory slot 5 on the cat in slot 2, call
// CreateCatEquip(5, 2). The reversed call compiles too and names other slots.
PacketWriter CreateCatEquip(uint32_t inv_equipment_slot, uint32_t cat_slot) {
    return Encode(request::CatEquip{inv_equipment_slot, cat_slot});
}

PacketWriter CreateCatUnequip(uint32_t cat_slot, uint32_t unequip_slot) {
    return Encode(request::CatUnequip{cat_slot, unequip_slot});
}

PacketWriter CreateChangeCatName(uint32_t slot, const std::string& name) {
    return Encode(request::ChangeCatName{slot, name});
}

// The cat comes first here, as in CreateCatUnequip but not as in CreateCatEquip.
PacketWriter CreateUseItemEnergy(uint32_t cat_slot, uint32_t inv_item_slot) {
    return Encode(request::UseItemEnergy{cat_slot, inv_item_slot});
}

PacketWriter CreateSetting(const wire::UserSetting& setting) {
    return Encode(request::Setting{setting});
}

// Carries one key and one value, where CreateSetting carries a complete UserSetting. With this
// form, changing one entry does not require the caller to hold the current values of the others.
PacketWriter CreateSettingV2(uint32_t key, uint32_t value) {
    return Encode(request::SettingV2{key, value});
}

PacketWriter CreateShopRequest(uint32_t tab) {
    return Encode(request::ShopRequest{tab});
}

PacketWriter CreateShopNormalBuy(uint32_t id) {
    return Encode(request::ShopNormalBuy{id});
}

PacketWriter CreateShopIAPBuy(uint32_t id) {
    return Encode(request::ShopIAPBuy{id});
}

// Names the product by a string, while CreateShopIAPBuy uses a number. Nothing here converts
// between them, so the caller has to hold both.
PacketWriter CreateShopIAPCompleted(const std::string& product_id) {
    return Encode(request::ShopIAPCompleted{product_id});
}

PacketWriter CreateShopPromotionRequest(uint32_t tab) {
    return Encode(request::ShopPromotionRequest{tab});
}

PacketWriter CreateInboxRequest() {
    return Encode(request::InboxRequest{});
}

// No offset or page is passed, so the request itself cannot say how much of the inbox has been
// received already.
PacketWriter CreateInboxRequestMore() {
    return Encode(request::InboxRequestMore{});
}

PacketWriter CreateMissionGetReward(uint32_t mission_type) {
    return Encode(request::MissionGetReward{mission_type});
}

PacketWriter CreateMissionTimeTrigger(uint32_t mission_type) {
    return Encode(request::MissionTimeTrigger{mission_type});
}

PacketWriter CreateTutorialComplete() {
    return Encode(request::TutorialComplete{});
}

PacketWriter CreateUpdateHome(uint32_t slot, const wire::HomeParam& home) {
    return Encode(request::UpdateHome{slot, home});
}

PacketWriter CreateDeleteHome(uint32_t slot) {
    return Encode(request::DeleteHome{slot});
}

PacketWriter CreateActiveHome(uint32_t home_active_slot) {
    return Encode(request::ActiveHome{home_active_slot});
}

PacketWriter CreateHomeGenClaim(uint32_t id) {
    return Encode(request::HomeGenClaim{id});
}

PacketWriter CreateHomeGenTimeTrigger(uint32_t id) {
    return Encode(request::HomeGenTimeTrigger{id});
}

// The first argument is one slot and the second a list. Whether src1_slot also appears in
// src2_slots is not checked here.
PacketWriter CreateCatUpRank(uint32_t src1_slot, const std::vector<uint32_t>& src2_slots) {
    return Encode(request::CatUpRank{src1_slot, src2_slots});
}

PacketWriter CreateCatAscension(uint32_t cat_slot, const std::vector<uint32_t>& item_slots) {
    return Encode(request::CatAscension{cat_slot, item_slots});
}

PacketWriter CreateCatUpLevel(uint32_t cat_slot, const std::vector<uint32_t>& item_slots) {
    return Encode(request::CatUpLevel{cat_slot, item_slots});
}

// Takes the same arguments as CreateCatUpLevel, and only the request type tells them apart. The
// same selection can be given to both, but calling the wrong one asks for a real level up instead
// of a preview.
PacketWriter CreateCatUpLevelPreview(uint32_t cat_slot, const std::vector<uint32_t>& item_slots) {
    return Encode(request::CatUpLevelPreview{cat_slot, item_slots});
}

PacketWriter CreateExpToMax(uint32_t cat_slot) {
    return Encode(request::ExpToMax{cat_slot});
}

PacketWriter CreateTutorialClientComplete(const std::string& id) {
    return Encode(request::TutorialClientComplete{id});
}

PacketWriter CreateChangeMap(const std::string& map_id) {
    return Encode(request::ChangeMap{map_id});
}

// The lists for team, instruction and items have the same type, so only their position gives them
// meaning. An empty list is accepted here and encoded as such.
PacketWriter CreatePlaySinglePlayer(uint32_t stage, const std::vector<uint32_t>& team, uint32_t formation,
                                    const std::vector<uint32_t>& instruction,
                                    const std::vector<uint32_t>& items) {
    return Encode(request::PlaySinglePlayer{stage, team, formation, instruction, items});
}

// Three lists of one type stand side by side: team, used_items and used_energy. The scores go by
// team number, so a 2 to 1 lead for team 1 is passed as score_team1 = 2 and score_team2 = 1.
PacketWriter CreateEnd1stHalf(const std::vector<uint32_t>& team, const std::vector<uint32_t>& used_items,
                              const std::vector<uint32_t>& used_energy, uint32_t formation,
                              const std::vector<uint32_t>& instruction, uint32_t score_team1,
                              uint32_t score_team2, const std::string& report) {
    return Encode(request::End1stHalf{team, used_items, used_energy, formation, instruction, score_team1,
                                      score_team2, report});
}

// Has no stage argument, unlike CreatePlaySinglePlayer, so the packet does not say which stage is
// being continued.
PacketWriter CreatePlay2ndHalf(const std::vector<uint32_t>& team, uint32_t formation,
                               const std::vector<uint32_t>& instruction, const std::vector<uint32_t>& items) {
    return Encode(request::Play2ndHalf{team, formation, instruction, items});
}

// Shorter than CreateEnd1stHalf: team, formation and instruction are absent, and the list of used
// items comes first.
PacketWriter CreateEnd2ndHalf(const std::vector<uint32_t>& used_items,
                              const std::vector<uint32_t>& used_energy, uint32_t score_team1,
                              uint32_t score_team2, const std::string& report) {
    return Encode(request::End2ndHalf{used_items, used_energy, score_team1, score_team2, report});
}

PacketWriter CreatePlaySinglePlayerSweep(uint32_t stage, uint32_t round) {
    return Encode(request::PlaySinglePlayerSweep{stage, round});
}

PacketWriter CreateGiveupSinglePlayer() {
    return Encode(request::GiveupSinglePlayer{});
}

PacketWriter CreateMultiPlayerRequest() {
    return Encode(request::MultiPlayerRequest{});
}

PacketWriter CreateMultiPlayerPlay(uint32_t team_slot, uint32_t result) {
    return Encode(request::MultiPlayerPlay{team_slot, result});
}

PacketWriter CreateMultiPlayerRefresh() {
    return Encode(request::MultiPlayerRefresh{});
}

// Laid out like CreatePlaySinglePlayer with the opponent's slot in place of the stage. The types
// are identical, so calling the wrong one of the two compiles.
PacketWriter CreatePlayArena(uint32_t opponent_team_slot, const std::vector<uint32_t>& team,
                             uint32_t formation, const std::vector<uint32_t>& instruction,
                             const std::vector<uint32_t>& items) {
    return Encode(request::PlayArena{opponent_team_slot, team, formation, instruction, items});
}

// Same parameters as CreateEnd1stHalf. Only the request type marks the result as an arena one, so
// code shared by both modes must pick the right builder.
PacketWriter CreateEndArena1stHalf(const std::vector<uint32_t>& team, const std::vector<uint32_t>& used_items,
                                   const std::vector<uint32_t>& used_energy, uint32_t formation,
                                   const std::vector<uint32_t>& instruction, uint32_t score_team1,
                                   uint32_t score_team2, const std::string& report) {
    return Encode(request::EndArena1stHalf{team, used_items, used_energy, formation, instruction, score_team1,
                                           score_team2, report});
}

PacketWriter CreatePlayArena2ndHalf(const std::vector<uint32_t>& team, uint32_t formation,
                                    const std::vector<uint32_t>& instruction,
                                    const std::vector<uint32_t>& items) {
    return Encode(request::PlayArena2ndHalf{team, formation, instruction, items});
}

PacketWriter CreateEndArena2ndHalf(const std::vector<uint32_t>& used_items,
                                   const std::vector<uint32_t>& used_energy, uint32_t score_team1,
                                   uint32_t score_team2, const std::string& report) {
    return Encode(request::EndArena2ndHalf{used_items, used_energy, score_team1, score_team2, report});
}

PacketWriter CreateRequestArenaHistory() {
    return Encode(request::RequestArenaHistory{});
}

// Sends only a team slot. The full lineup goes into CreatePlayArena, which is a different request.
PacketWriter CreateRequestPlayArena(uint32_t team_slot) {
    return Encode(request::RequestPlayArena{team_slot});
}

PacketWriter CreateRequestPlayArenaRevenge(uint32_t history_id) {
    return Encode(request::RequestPlayArenaRevenge{history_id});
}

// The first number is a history id, not an opponent's team slot as in CreatePlayArena. Both are
// uint32_t, so the compiler cannot tell them apart.
PacketWriter CreatePlayArenaRevenge(uint32_t history_id, const std::vector<uint32_t>& team,
                                    uint32_t formation, const std::vector<uint32_t>& instruction,
                                    const std::vector<uint32_t>& items) {
    return Encode(request::PlayArenaRevenge{history_id, team, formation, instruction, items});
}

PacketWriter CreateGiveupArena() {
    return Encode(request::GiveupArena{});
}

PacketWriter CreateDevCmd(const std::string& command) {
    return Encode(request::DevCmd{command});
}

// Takes the same plain string as CreateDevCmd but sends it as another request type. Neither
// function parses the text.
PacketWriter CreateGmCmd(const std::string& command) {
    return Encode(request::GmCmd{command});
}

}  // namespace qf::ApiTranslator
