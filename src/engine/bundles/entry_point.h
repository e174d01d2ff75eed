/// The entry point: the small file on the game-data host that says where this release's bundles are kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qf::Bundles {

/// The data location that an entry point such as "url: https://host/data" names: its second word, without
/// the spaces and line ends around it. Nothing when the text holds fewer than two words.
std::optional<std::string> ReadEntryPoint(std::string_view text);

}  // namespace qf::Bundles
