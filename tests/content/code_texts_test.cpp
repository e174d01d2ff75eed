// Every text key that the code names as it stands, where it hands a key to a label, a dialog, the header or
// the ticker, has its text in each of the three languages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/data_tree.h"
#include "tests/support/game_data/game_data.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

/// A literal that is the whole key; one followed by `+` is only the start of one.
constexpr auto KEY = R"re("([a-z][a-z0-9_\-]*)"(?!\s*\+))re";

/// A call or field that takes a text key: where it starts, and the pattern from there to the key.
struct Sink {
    std::string start;
    std::regex toKey;
};

const std::vector<Sink>& KeySinks() {
    static const std::vector<Sink> SINKS = [] {
        std::vector<Sink> sinks;
        const auto add = [&](std::string start, const std::string& rest) {
            sinks.push_back({start, std::regex(std::regex_replace(start, std::regex(R"([().])"), R"(\$&)") +
                                               rest + KEY)});
        };
        for (const char* call : {"LocalizedString(", "GetText(", "->SetText(", "SetTitle(", "MessageDialog(",
                                 "LoginErrorDialog(", "CreateFetalErrorDialog(", "CreateAnnounce(",
                                 "AddAnnounce(", "CreateNoticeDialog("}) {
            add(call, R"(\s*)");
        }
        add("CreateNoticeDialog(", R"(\s*"[^"]*",\s*)");
        add("SetHeaderTitle(", R"([^,;()]+,\s*)");
        add("CreateInsufficientCurrenyDialog(", R"([^;]*?,\s*)");
        for (const char* field : {".Title", ".Content", ".Confirm", ".Close", ".Description"}) {
            add(field, R"(\s*=\s*)");
        }
        return sinks;
    }();
    return SINKS;
}

/// Key -> the first file that names it.
std::map<std::string, std::string> KeysNamedInCode() {
    std::map<std::string, std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string source = text.str();
        for (const Sink& sink : KeySinks()) {
            for (size_t at = source.find(sink.start); at != std::string::npos;
                 at = source.find(sink.start, at + 1)) {
                // A call's arguments, however they are wrapped, are within a few lines of it.
                const auto from = source.begin() + static_cast<std::ptrdiff_t>(at);
                const auto to =
                    source.begin() + static_cast<std::ptrdiff_t>(std::min(source.size(), at + 400));
                std::smatch match;
                if (std::regex_search(from, to, match, sink.toKey, std::regex_constants::match_continuous)) {
                    keys.emplace(match.str(1),
                                 std::filesystem::relative(entry.path(), SOURCE_FOLDER).string());
                }
            }
        }
    }
    return keys;
}

TEST(Content, EveryTextKeyThatTheCodeNamesHasItsTextInEachLanguage) {
    Stage stage;
    Assets::Mount(std::make_shared<FolderSource>(test::BundledFolder()));
    const std::map<std::string, std::string> keys = KeysNamedInCode();
    // The scan finds the keys of the lobby's menu title and of the plainest dialog.
    ASSERT_TRUE(keys.contains("title_default"));
    ASSERT_TRUE(keys.contains("notice"));
    for (const std::string language : {"en", "ja", "th"}) {
        const DataTree texts =
            DataTree::Parse(Assets::Get<TextAsset>("database/localize/" + language + "/" + language)->text);
        for (const auto& [key, file] : keys) {
            EXPECT_TRUE(texts.Find(key)) << file << " names " << key << ", which has no text in " << language;
        }
    }
}

TEST(Content, EveryErrorThatTheLoginOrTheGameServerCanAnswerHasItsTextInEachLanguage) {
    Stage stage;
    Assets::Mount(std::make_shared<FolderSource>(test::BundledFolder()));
    // An error dialog shows "error_" and the code: a transport failure (0), each status of 400 or more that
    // the local login service answers with, a reply without its fields, and the game server's own codes.
    const std::vector<std::string> codes{"0", "400", "401", "404", "500", "invalid_reply", "session_ended"};
    for (const std::string language : {"en", "ja", "th"}) {
        const DataTree texts =
            DataTree::Parse(Assets::Get<TextAsset>("database/localize/" + language + "/" + language)->text);
        for (const std::string& code : codes) {
            EXPECT_TRUE(texts.Find("error_" + code)) << "error_" << code << " has no text in " << language;
        }
    }
}

}  // namespace
}  // namespace qf
