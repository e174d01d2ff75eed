/// Reports each logged error, failed assertion and exception to the exception collector service, once a run.
#pragma once

#include <cstdint>
#include <string>

namespace qf::Vusk::ExceptionCollector {

/// Only the first call counts.
void Setup(int32_t gameId, std::string version, std::string accessKey, std::string clientId);

/// Throws std::logic_error before `Setup`.
void SetUsername(std::string username);

}  // namespace qf::Vusk::ExceptionCollector
