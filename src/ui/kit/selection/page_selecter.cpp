/*
 * Tracks the index of the selected page and switches visibility, or raises events instead when
 * customPages is set. Creation first sets up all listed pages and then replays the selections that
 * came too early. From then on a change touches only the page left and the page entered.
 */
#include "ui/kit/selection/page_selecter.h"

#include <algorithm>
#include <utility>

#include "ui/kit/transitions/show_hide_ui.h"

namespace qf {

QF_COMPONENT(PageSelecter);

void PageSelecter::Describe(Fields& fields) {
    fields("pageList", pageList);
    fields("customPages", customPages);
}

void PageSelecter::OnCreated() {
    for (int index = 0; index < std::ssize(pageList); ++index) {
        InitPage(index);
    }
    // Must be set before the replay, or SetSelectPage would put the pages back in the queue.
    isInited = true;
    for (const int page : std::exchange(waiting, {})) {
        SetSelectPage(page);
    }
}

void PageSelecter::SetSelectPage(int page) {
    if (!isInited) {
        waiting.push_back(page);
        return;
    }
    // Any negative number becomes NONE, so -5 hides the current page and shows no other.
    page = std::max(page, NONE);
    if (page == selectPage || page >= std::ssize(pageList)) {
        return;
    }
    // Stored before the event, so a listener that asks for the selected page gets the new one.
    const int previous = std::exchange(selectPage, page);
    if (customPages) {
        onPageChange.Invoke(PageAt(previous), PageAt(page), previous, page);
        return;
    }
    for (const int index : {previous, page}) {
        // NONE yields a null page, which is skipped on the first selection and on deselection.
        if (const Handle<Node> changed = PageAt(index)) {
            SetVisible(*changed, index == page);
        }
    }
}

void PageSelecter::AddPage(const Handle<Node>& page) {
    pageList.push_back(page);
    // Pages added earlier are set up by the loop in OnCreated.
    if (isInited) {
        InitPage(static_cast<int>(pageList.size()) - 1);
    }
}

void PageSelecter::InitPage(int index) {
    if (customPages) {
        onPageInit.Invoke(PageAt(index), index);
    } else {
        SetVisible(*PageAt(index), false);
    }
}

}  // namespace qf
