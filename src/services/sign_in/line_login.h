/// Sign-in with LINE. The first profile it gets is kept for the rest of the run.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/lifetime.h"

namespace qf::Vusk::LineLogin {

constexpr bool IsSupport() {
    return true;
}

/// Only the first call counts.
void Setup(const std::string& channelId, const std::string& gameCodeName);

/// Answers "ok", "not ready" before `Setup`, or the `GetErrorKey` of a failure.
void Login(Owner owner, std::function<void(const std::string& status)> done);

bool IsLogin();

// None until a login has succeeded.
std::optional<std::string> GetAccessToken();
std::optional<std::string> GetUserId();
std::optional<std::string> GetDisplayName();

/// The text key for one of LINE's error messages; any other message is its own key.
std::string GetErrorKey(const std::string& message);

}  // namespace qf::Vusk::LineLogin
