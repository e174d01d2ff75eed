/// What the client sends about login, account and connection.
#pragma once

#include <cstdint>
#include <string>

#include "net/wire/message.h"
#include "net/wire/records.h"

namespace qf::wire::request {

struct NewUser {
    static constexpr MessageKind KIND{1, "NewUser"};

    uint32_t version = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.version)); }
};

struct LoginGuest {
    static constexpr MessageKind KIND{2, "LoginGuest"};

    uint32_t version = 0;
    uint32_t platform = 0;
    uint32_t user_id = 0;
    std::string password;
    std::string client;
    std::string instance_id;
    uint64_t force_mute = 0;
    uint64_t force_lang = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.version), U8(self.platform), U32(self.user_id), Secret(self.password), self.client,
               self.instance_id, Vu64(self.force_mute), Vu64(self.force_lang));
    }
};

struct LoginLINE {
    static constexpr MessageKind KIND{3, "LoginLINE"};

    uint32_t version = 0;
    uint32_t platform = 0;
    std::string line_id;
    std::string access_token;
    std::string client;
    std::string instance_id;
    uint64_t force_mute = 0;
    uint64_t force_lang = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.version), U8(self.platform), self.line_id, Secret(self.access_token), self.client,
               self.instance_id, Vu64(self.force_mute), Vu64(self.force_lang));
    }
};

struct LoginAppleID {
    static constexpr MessageKind KIND{4, "LoginAppleID"};

    uint32_t version = 0;
    uint32_t platform = 0;
    std::string token;
    std::string client;
    std::string instance_id;
    uint64_t force_mute = 0;
    uint64_t force_lang = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.version), U8(self.platform), Secret(self.token), self.client, self.instance_id,
               Vu64(self.force_mute), Vu64(self.force_lang));
    }
};

struct LoginHarvoID {
    static constexpr MessageKind KIND{5, "LoginHarvoID"};

    uint32_t version = 0;
    uint32_t platform = 0;
    std::string email;
    std::string access_token;
    std::string client;
    std::string instance_id;
    uint64_t force_mute = 0;
    uint64_t force_lang = 0;
    std::string app_id;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.version), U8(self.platform), self.email, Secret(self.access_token), self.client,
               self.instance_id, Vu64(self.force_mute), Vu64(self.force_lang), self.app_id);
    }
};

struct LoginGoogle {
    static constexpr MessageKind KIND{6, "LoginGoogle"};

    uint32_t version = 0;
    uint32_t platform = 0;
    std::string google_id;
    std::string access_token;
    std::string client;
    std::string instance_id;
    uint64_t force_mute = 0;
    uint64_t force_lang = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.version), U8(self.platform), self.google_id, Secret(self.access_token), self.client,
               self.instance_id, Vu64(self.force_mute), Vu64(self.force_lang));
    }
};

struct DeleteAccount : NoFields {
    static constexpr MessageKind KIND{20, "DeleteAccount"};
};

struct LoginWithToken {
    static constexpr MessageKind KIND{100, "LoginWithToken"};

    uint32_t version = 0;
    AccessToken token;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.version), self.token); }
};

struct BindLINE {
    static constexpr MessageKind KIND{120, "BindLINE"};

    std::string line_id;
    std::string access_token;

    static void Describe(auto& self, auto&& fields) { fields(self.line_id, Secret(self.access_token)); }
};

struct BindAppleID {
    static constexpr MessageKind KIND{121, "BindAppleID"};

    std::string token;

    static void Describe(auto& self, auto&& fields) { fields(Secret(self.token)); }
};

struct BindHarvoIDNew {
    static constexpr MessageKind KIND{122, "BindHarvoIDNew"};

    std::string email;
    std::string access_token;
    std::string app_id;

    static void Describe(auto& self, auto&& fields) {
        fields(self.email, Secret(self.access_token), self.app_id);
    }
};

struct BindGoogle {
    static constexpr MessageKind KIND{123, "BindGoogle"};

    std::string google_id;
    std::string access_token;

    static void Describe(auto& self, auto&& fields) { fields(self.google_id, Secret(self.access_token)); }
};

struct Ping : NoFields {
    static constexpr MessageKind KIND{200, "Ping"};
};

struct Pong : NoFields {
    static constexpr MessageKind KIND{201, "Pong"};
};

}  // namespace qf::wire::request
