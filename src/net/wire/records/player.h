/// A player's identity, settings, standing, missions and mail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/field.h"

namespace qf::wire {

/// The credential that the login server issues for the frontend.
struct AccessToken {
    static constexpr auto NAME = "AccessToken";

    uint32_t user_id = 0;
    std::string token;

    static void Describe(auto& self, auto&& fields) { fields(U32(self.user_id), Secret(self.token)); }
    bool operator==(const AccessToken&) const = default;
};

/// The player's name and progress.
struct UserInfo {
    static constexpr auto NAME = "UserInfo";

    std::string display_name;
    uint32_t level = 0;
    uint32_t exp = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(self.display_name, U16(self.level), U32(self.exp));
    }
    bool operator==(const UserInfo&) const = default;
};

/// The player's options, in the order of their setting keys.
struct UserSetting {
    static constexpr auto NAME = "UserSetting";

    uint32_t music_mute = 0;
    uint32_t music_volume = 0;
    uint32_t sound_mute = 0;
    uint32_t sound_volume = 0;
    uint32_t vibrate = 0;
    uint32_t lang = 0;
    uint32_t speed = 0;  ///< Match speed; 0 stands for 1.

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.music_mute), U8(self.music_volume), U8(self.sound_mute), U8(self.sound_volume),
               U8(self.vibrate), U8(self.lang), U8(self.speed));
    }
    bool operator==(const UserSetting&) const = default;
};

/// The slots of the parts and colours of a team's badge.
struct UserBadge {
    static constexpr auto NAME = "UserBadge";

    uint32_t background = 0;
    uint32_t background_color = 0;
    uint32_t foreground = 0;
    uint32_t foreground_color = 0;
    uint32_t header = 0;
    uint32_t header_color = 0;
    uint32_t footer = 0;
    uint32_t footer_color = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U16(self.background), U16(self.background_color), U16(self.foreground),
               U16(self.foreground_color), U16(self.header), U16(self.header_color), U16(self.footer),
               U16(self.footer_color));
    }
    bool operator==(const UserBadge&) const = default;
};

/// A row of the leaderboard.
struct PlayerInfo {
    static constexpr auto NAME = "PlayerInfo";

    uint32_t rank = 0;
    uint32_t power = 0;
    std::string display_name;
    UserBadge badge;

    static void Describe(auto& self, auto&& fields) {
        fields(U32(self.rank), U32(self.power), self.display_name, self.badge);
    }
    bool operator==(const PlayerInfo&) const = default;
};

/// An opponent in the arena's match list.
struct PlayerInfoArena {
    static constexpr auto NAME = "PlayerInfoArena";

    uint32_t rank = 0;
    uint32_t power = 0;
    std::string display_name;
    UserBadge badge;
    uint32_t state = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U32(self.rank), U32(self.power), self.display_name, self.badge, U8(self.state));
    }
    bool operator==(const PlayerInfoArena&) const = default;
};

/// A past arena match.
struct ArenaHistory {
    static constexpr auto NAME = "ArenaHistory";

    uint32_t history_id = 0;
    std::string display_name;
    UserBadge badge;
    uint32_t type = 0;     ///< Counted from 0.
    uint32_t state = 0;    ///< The result, counted from 1.
    uint32_t time = 0;     ///< Seconds.
    uint32_t revenge = 0;  ///< Not 0 when a revenge match is offered.

    static void Describe(auto& self, auto&& fields) {
        fields(U32(self.history_id), self.display_name, self.badge, U8(self.type), U8(self.state),
               U32(self.time), U8(self.revenge));
    }
    bool operator==(const ArenaHistory&) const = default;
};

/// The progress of one mission.
struct MissionData {
    static constexpr auto NAME = "MissionData";

    std::string mission_id;
    uint32_t progress = 0;
    uint32_t progress_max = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(self.mission_id, U32(self.progress), U32(self.progress_max));
    }
    bool operator==(const MissionData&) const = default;
};

/// A set of missions, daily or weekly, with its shared reward.
struct GameMission {
    static constexpr auto NAME = "GameMission";

    std::vector<MissionData> data;
    uint32_t point = 0;
    uint32_t point_max = 0;
    uint32_t received_reward = 0;
    uint64_t duration = 0;  ///< Seconds until the set ends.

    static void Describe(auto& self, auto&& fields) {
        fields(self.data, U32(self.point), U32(self.point_max), U8(self.received_reward),
               Vu64(self.duration));
    }
    bool operator==(const GameMission&) const = default;
};

/// A message in the inbox.
struct InboxEntry {
    static constexpr auto NAME = "InboxEntry";

    uint32_t msg_id = 0;  ///< Rises with each message.
    uint32_t type = 0;
    std::string content;
    uint32_t time = 0;  ///< Seconds.

    static void Describe(auto& self, auto&& fields) {
        fields(U32(self.msg_id), U8(self.type), self.content, U32(self.time));
    }
    bool operator==(const InboxEntry&) const = default;
};

/// A parameter of an analytics event that the server pushes.
struct FireBaseParamData {
    static constexpr auto NAME = "FireBaseParamData";

    std::string name;
    std::string value;
    uint32_t type = 0;

    static void Describe(auto& self, auto&& fields) { fields(self.name, self.value, U8(self.type)); }
    bool operator==(const FireBaseParamData&) const = default;
};

}  // namespace qf::wire
