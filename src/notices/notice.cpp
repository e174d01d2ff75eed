/*
 * Stands between the game and the notice manager: it opens the board, hands its pages to the
 * slider and keeps count of the unread ones. Setup loads a feed and fills the counters when it is
 * ready, and Show then opens the board and starts the slider with MarkRead as its view callback.
 * Each page that comes to rest thus gets a stored mark, and the unread total is counted anew. The
 * news functions on top choose the feed, set the language and report failures in a dialog.
 */
#include "notices/notice.h"

#include "core/state/services.h"
#include "data/store/current_data.h"
#include "data/store/user_data.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/canvas/button.h"
#include "engine/io/prefs.h"
#include "engine/scene/world.h"
#include "notices/control_slider.h"
#include "notices/notice_manager.h"
#include "platform/deployment/deployment.h"
#include "ui/game/dialog_builder.h"

namespace qf::Vusk::Notice {
namespace {

// Part of each stored key, so changing it would leave existing marks unfound and make every page
// count as unread.
constexpr const char* READ_PREFIX = "notice_read_";

}  // namespace

std::string NoticeNotify::ReadKey(const std::string& page) {
    return READ_PREFIX + page;
}

// Counts the names in Keys that have no stored mark; only the presence of the mark matters, not
// its value. With three keys and one mark the total is 2. Marks of pages that have left the feed
// are ignored.
void NoticeNotify::Recount() {
    unsigned unread = 0;
    for (const std::string& key : Keys) {
        unread += Prefs::HasKey(ReadKey(key)) ? 0 : 1;
    }
    UnreadTotal.SetValue(unread);
}

namespace Notice {

NoticeNotify& Notify() {
    return RunState<NoticeNotify>();
}

void Setup(const std::string& path, Action on_ready) {
    NoticeManager::Setup(path, [on_ready = std::move(on_ready)] {
        NoticeNotify& notify = Notify();
        // The names have to be in place before the recount, and NoticeReady is set last so that
        // whoever reacts to it finds the unread total up to date.
        notify.Keys = GetPagesName();
        notify.Recount();
        notify.NoticeReady.SetValue(static_cast<unsigned>(Count()));
        CallIfSet(on_ready);
    });
}

void Show(std::function<void(const std::string& error)> on_complete, float ratio) {
    NoticeManager::Show(
        [on_complete = std::move(on_complete), ratio](const std::string& error, const Handle<Node>& board) {
            if (error.empty() && board) {
                if (const Handle<ControlSlider> slider = board->GetComponentInChildren<ControlSlider>()) {
                    // Fills the board before the caller is told, and marks the first page read at
                    // once, since the slider reports it during its Setup.
                    slider->Setup(MarkRead, ratio);
                }
            }
            // Runs in every case, also when the board has no slider, and passes the manager's
            // error text on unchanged.
            CallIfSet(on_complete, error);
        });
}

void MarkRead(const std::string& page) {
    Prefs::SetInt(NoticeNotify::ReadKey(page), 1);
    Notify().Recount();
}

bool IsReady() {
    return NoticeManager::IsReady();
}

Handle<Node> GetPage(int index) {
    return NoticeManager::GetPage(index);
}

// Gives 0 while there is no data, the case that the slider's Wrap tests for before it divides.
int Count() {
    const NoticeManager::NoticeData* data = NoticeManager::Data();
    return data == nullptr ? 0 : static_cast<int>(data->page.size());
}

std::vector<std::string> GetPagesName() {
    std::vector<std::string> names;
    if (const NoticeManager::NoticeData* data = NoticeManager::Data()) {
        for (const NoticeManager::NoticePage& page : data->page) {
            names.push_back(page.name);
        }
    }
    return names;
}

}  // namespace Notice
}  // namespace qf::Vusk::Notice

namespace qf::News {
namespace {

constexpr float RATIO = 1.7777778F;

void ShowError(const DialogBuilder& dialogBuilder) {
    dialogBuilder.CreateNoticeDialog("notice", "error_news");
}

}  // namespace

void Setup(int serverChannel, bool developerConsole) {
    const std::string& host = Deployment::Current().addresses.publisherData;
    std::string pointer;
    // Channel 0 or the console is enough for the beta feed: channel 2 reads the release feed with
    // the console off and the beta feed with it on.
    if (developerConsole || serverChannel == 0) {
        pointer = host + "/qen/news/news_beta.json";
        Log::Info("setup news with dev mode at {}", pointer);
    } else {
        pointer = host + "/qen/news/news_rel.json";
        Log::Info("setup news at ${}", pointer);
    }
    Vusk::Notice::Notice::Setup(pointer, {});
}

// The completion callback keeps a reference to the dialog builder, so the builder has to outlive
// the opening of the board.
void Show(const DialogBuilder& dialogBuilder) {
    namespace Notice = Vusk::Notice::Notice;
    if (!Notice::IsReady()) {
        ShowError(dialogBuilder);
        return;
    }
    // Each showing asks for the pages drawn in the language that the player reads now.
    Vusk::Notice::NoticeManager::SetLanguage(std::string(EnumName(Utility::CurrentUserData().GetLanguage())));
    Notice::Show(
        [&dialogBuilder](const std::string& error) {
            // The callback receives only an error text, so the board is looked up by its root name
            // to connect its buttons.
            if (const Handle<Node> board = World::Current().Find(Vusk::Notice::NoticeManager::ROOT_NAME)) {
                for (const char* name : {"button0", "button1"}) {
                    const Handle<Node> button = board->FindDeep(name);
                    // A board may lack either button, or have a node of that name that is not
                    // clickable; such a name is skipped.
                    if (const Handle<Button> clickable = button ? button->GetComponent<Button>() : nullptr) {
                        clickable->OnClick().Add(board, [board] { board->Destroy(); });
                    }
                }
            }
            if (!error.empty()) {
                ShowError(dialogBuilder);
            }
        },
        RATIO);
}

}  // namespace qf::News
