/// What the client sends about settings, shop, inbox, missions, features and tutorial.
#pragma once

#include <cstdint>
#include <string>

#include "net/wire/message.h"
#include "net/wire/records.h"

namespace qf::wire::request {

// Sends the whole settings record at once, where SettingV2 sends one key with its value.
struct Setting {
    static constexpr MessageKind KIND{2000, "Setting"};

    UserSetting setting;

    static void Describe(auto& self, auto&& fields) { fields(self.setting); }
};

struct SettingV2 {
    static constexpr MessageKind KIND{2001, "SettingV2"};

    uint32_t key = 0;
    uint32_t value = 0;

    // Both halves of the pair are 8-bit, so a setting whose value can pass 255 does not fit this
    // message.
    static void Describe(auto& self, auto&& fields) { fields(U8(self.key), U8(self.value)); }
};

struct ShopRequest {
    static constexpr MessageKind KIND{2100, "ShopRequest"};

    uint32_t tab = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.tab)); }
};

// Shares its layout with ShopIAPBuy, a lone 16-bit id, so the kind number decides which of the two
// purchases the id belongs to.
struct ShopNormalBuy {
    static constexpr MessageKind KIND{2101, "ShopNormalBuy"};

    uint32_t id = 0;

    static void Describe(auto& self, auto&& fields) { fields(U16(self.id)); }
};

struct ShopIAPBuy {
    static constexpr MessageKind KIND{2102, "ShopIAPBuy"};

    uint32_t id = 0;

    static void Describe(auto& self, auto&& fields) { fields(U16(self.id)); }
};

// Identifies the product by text, not by the 16-bit id that ShopIAPBuy sends, so the receiver has
// to match the two forms itself.
struct ShopIAPCompleted {
    static constexpr MessageKind KIND{2103, "ShopIAPCompleted"};

    std::string product_id;

    static void Describe(auto& self, auto&& fields) { fields(self.product_id); }
};

struct ShopPromotionRequest {
    static constexpr MessageKind KIND{2104, "ShopPromotionRequest"};

    uint32_t tab = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.tab)); }
};

struct InboxRequest : NoFields {
    static constexpr MessageKind KIND{2200, "InboxRequest"};
};

// Carries no page number or offset, so the receiver has to know how far the earlier inbox requests
// got.
struct InboxRequestMore : NoFields {
    static constexpr MessageKind KIND{2201, "InboxRequestMore"};
};

struct MissionGetReward {
    static constexpr MessageKind KIND{2300, "MissionGetReward"};

    uint32_t mission_type = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.mission_type)); }
};

// Has the layout of MissionGetReward; the same mission_type value means a trigger here and a
// reward claim there.
struct MissionTimeTrigger {
    static constexpr MessageKind KIND{2301, "MissionTimeTrigger"};

    uint32_t mission_type = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.mission_type)); }
};

struct TutorialComplete : NoFields {
    static constexpr MessageKind KIND{2500, "TutorialComplete"};
};

// Names the tutorial by a text id, while TutorialComplete has no fields and cannot say which one
// ended.
struct TutorialClientComplete {
    static constexpr MessageKind KIND{3000, "TutorialClientComplete"};

    std::string id;

    static void Describe(auto& self, auto&& fields) { fields(self.id); }
};

}  // namespace qf::wire::request
