/// What the server sends about settings, shop, inbox, missions, features and tutorial.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/message.h"
#include "net/wire/records.h"

namespace qf::wire::reply {

struct Setting {
    static constexpr MessageKind KIND{2000, "Setting"};

    UserSetting setting;

    static void Describe(auto& self, auto&& fields) { fields(self.setting); }
};

struct Shop {
    static constexpr MessageKind KIND{2100, "Shop"};

    std::vector<ShopNormalData> shopNormal;
    std::vector<ShopIAPData> shopIAP;
    std::vector<ShopAttribute> shopAttribute;
    uint32_t tab = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(self.shopNormal, self.shopIAP, self.shopAttribute, U8(self.tab));
    }
};

struct ShopIAP {
    static constexpr MessageKind KIND{2101, "ShopIAP"};

    std::string product_id;

    static void Describe(auto& self, auto&& fields) { fields(self.product_id); }
};

struct ShopResult {
    static constexpr MessageKind KIND{2102, "ShopResult"};

    RewardResult result;

    static void Describe(auto& self, auto&& fields) { fields(self.result); }
};

struct ShopUpdateAttribute {
    static constexpr MessageKind KIND{2103, "ShopUpdateAttribute"};

    ShopAttribute attribute;

    static void Describe(auto& self, auto&& fields) { fields(self.attribute); }
};

struct ShopPromotion {
    static constexpr MessageKind KIND{2104, "ShopPromotion"};

    std::vector<ShopNormalData> shopNormal;
    std::vector<ShopIAPData> shopIAP;
    std::vector<ShopAttribute> shopAttribute;
    uint32_t tab = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(self.shopNormal, self.shopIAP, self.shopAttribute, U8(self.tab));
    }
};

struct InboxUnread {
    static constexpr MessageKind KIND{2200, "InboxUnread"};

    uint32_t unread = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.unread)); }
};

struct InboxContent {
    static constexpr MessageKind KIND{2201, "InboxContent"};

    uint32_t read_msg_id = 0;
    std::vector<InboxEntry> content;

    static void Describe(auto& self, auto&& fields) { fields(U32(self.read_msg_id), self.content); }
};

struct MissionProgressUpdate {
    static constexpr MessageKind KIND{2300, "MissionProgressUpdate"};

    uint32_t mission_type = 0;
    std::string mission_id;
    uint32_t progress = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.mission_type), self.mission_id, U32(self.progress));
    }
};

struct MissionProgressRewardUpdate {
    static constexpr MessageKind KIND{2301, "MissionProgressRewardUpdate"};

    uint32_t mission_type = 0;
    uint32_t point = 0;
    uint32_t received_reward = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.mission_type), U32(self.point), U8(self.received_reward));
    }
};

struct NewMission {
    static constexpr MessageKind KIND{2302, "NewMission"};

    uint32_t mission_type = 0;
    GameMission mission;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.mission_type), self.mission); }
};

struct MissionReward {
    static constexpr MessageKind KIND{2303, "MissionReward"};

    RewardResult result;

    static void Describe(auto& self, auto&& fields) { fields(self.result); }
};

struct EnableFeature {
    static constexpr MessageKind KIND{2400, "EnableFeature"};

    uint32_t value = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.value)); }
};

struct DisableFeature {
    static constexpr MessageKind KIND{2401, "DisableFeature"};

    uint32_t value = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.value)); }
};

struct Tutorial {
    static constexpr MessageKind KIND{2500, "Tutorial"};

    std::string id;
    uint32_t step = 0;

    static void Describe(auto& self, auto&& fields) { fields(self.id, U8(self.step)); }
};

struct TutorialClientData {
    static constexpr MessageKind KIND{3000, "TutorialClientData"};

    std::vector<std::string> data;

    static void Describe(auto& self, auto&& fields) { fields(self.data); }
};

}  // namespace qf::wire::reply
