/// What the server sends about login, account and connection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/message.h"
#include "net/wire/records.h"

namespace qf::wire::reply {

struct Error {
    static constexpr MessageKind KIND{1, "Error"};

    std::string err_code;
    std::string err_string;
    uint32_t reconnect_to = 0;  ///< 0: the current server; 1: log in again; otherwise neither.

    static void Describe(auto& self, auto&& fields) {
        fields(self.err_code, self.err_string, U8(self.reconnect_to));
    }
};

struct NewUserData {
    static constexpr MessageKind KIND{2, "NewUserData"};

    uint32_t user_id = 0;
    std::string password;

    static void Describe(auto& self, auto&& fields) { fields(U32(self.user_id), Secret(self.password)); }
};

struct InvalidProtocolVersion : NoFields {
    static constexpr MessageKind KIND{3, "InvalidProtocolVersion"};
};

struct ErrorLogin {
    static constexpr MessageKind KIND{4, "ErrorLogin"};

    std::string err_code;
    std::string err_string;

    static void Describe(auto& self, auto&& fields) { fields(self.err_code, self.err_string); }
};

struct DialogCode {
    static constexpr MessageKind KIND{10, "DialogCode"};

    std::string code;

    static void Describe(auto& self, auto&& fields) { fields(self.code); }
};

struct Dialog {
    static constexpr MessageKind KIND{11, "Dialog"};

    std::string title;
    std::string content;

    static void Describe(auto& self, auto&& fields) { fields(self.title, self.content); }
};

struct DialogInventoryFull {
    static constexpr MessageKind KIND{12, "DialogInventoryFull"};

    uint32_t inv_item = 0;
    uint32_t inv_equipment = 0;
    uint32_t inv_cat = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.inv_item), U8(self.inv_equipment), U8(self.inv_cat));
    }
};

struct Reconnect : NoFields {
    static constexpr MessageKind KIND{20, "Reconnect"};
};

struct ForwardToFrontend {
    static constexpr MessageKind KIND{100, "ForwardToFrontend"};

    std::string host;
    AccessToken token;

    static void Describe(auto& self, auto&& fields) { fields(self.host, self.token); }
};

struct OpenBindAccountDialog : NoFields {
    static constexpr MessageKind KIND{120, "OpenBindAccountDialog"};
};

struct BindAccountData {
    static constexpr MessageKind KIND{121, "BindAccountData"};

    std::vector<uint32_t> data;  ///< One flag for each kind of account that can be bound.

    static void Describe(auto& self, auto&& fields) { fields(U8(self.data)); }
};

struct BindAccountComplete {
    static constexpr MessageKind KIND{122, "BindAccountComplete"};

    std::string platform;

    static void Describe(auto& self, auto&& fields) { fields(self.platform); }
};

struct DeleteAccountComplete : NoFields {
    static constexpr MessageKind KIND{130, "DeleteAccountComplete"};
};

struct Ping : NoFields {
    static constexpr MessageKind KIND{200, "Ping"};
};

struct Pong : NoFields {
    static constexpr MessageKind KIND{201, "Pong"};
};

struct AnnounceCode {
    static constexpr MessageKind KIND{300, "AnnounceCode"};

    std::string message;

    static void Describe(auto& self, auto&& fields) { fields(self.message); }
};

struct Announce {
    static constexpr MessageKind KIND{301, "Announce"};

    std::string message;

    static void Describe(auto& self, auto&& fields) { fields(self.message); }
};

struct Batch {
    static constexpr MessageKind KIND{302, "Batch"};

    RewardResult result;

    static void Describe(auto& self, auto&& fields) { fields(self.result); }
};

struct FirebaseEvent {
    static constexpr MessageKind KIND{500, "FirebaseEvent"};

    std::string name;
    std::string param_name;

    static void Describe(auto& self, auto&& fields) { fields(self.name, self.param_name); }
};

struct FirebaseEventCustom {
    static constexpr MessageKind KIND{501, "FirebaseEventCustom"};

    std::string name;
    std::vector<FireBaseParamData> param;

    static void Describe(auto& self, auto&& fields) { fields(self.name, self.param); }
};

}  // namespace qf::wire::reply
