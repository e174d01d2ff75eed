/// The notice board's public face, with its unread counters, and the game's front over it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/observable/pub_sub.h"

namespace qf {
class DialogBuilder;
}

namespace qf::Vusk::Notice {

/// How many pages there are, and how many of them the player has not seen.
struct NoticeNotify {
    PubSubValue<unsigned> NoticeReady{0};
    PubSubValue<unsigned> UnreadTotal{0};
    std::vector<std::string> Keys;

    /// The preference key of a page's read mark; a prefix keeps page names apart from every setting.
    static std::string ReadKey(const std::string& page);
    void Recount();
};

namespace Notice {

NoticeNotify& Notify();

void Setup(const std::string& path, Action on_ready);
/// `on_complete` gets an empty text on success. `ratio` is the slider's page width over its height.
void Show(std::function<void(const std::string& error)> on_complete, float ratio);
bool IsReady();
Handle<Node> GetPage(int index);
int Count();
std::vector<std::string> GetPagesName();
/// Marks a page read.
void MarkRead(const std::string& page);

}  // namespace Notice
}  // namespace qf::Vusk::Notice

namespace qf::News {

/// Reads the board of the channel's feed: the beta feed for the local channel or with the console on.
void Setup(int serverChannel, bool developerConsole);
void Show(const DialogBuilder& dialogBuilder);

}  // namespace qf::News
