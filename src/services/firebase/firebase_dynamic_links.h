/// Receives the links that lead into the game, and hands them on with their query parameters.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace qf::Vusk::FirebaseDynamicLinks {

using Query = std::map<std::string, std::string>;
using LinkAction = std::function<void(const std::string& url, const Query& query)>;

/// The action of the first successful set-up stays for the rest of the run.
Routine Setup(LinkAction action);

/// A repeated key keeps its first value.
Query ParseQueryString(std::string_view url);

}  // namespace qf::Vusk::FirebaseDynamicLinks
