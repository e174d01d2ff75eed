/// Shows one page of several; the others stay active, but invisible and untouchable.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qf {

class PageSelecter : public Component {
public:
    static constexpr int NONE = -1;

    void Describe(Fields& fields) override;

    /// A negative page is none, and one past the end is ignored. Before creation, it waits for that.
    void SetSelectPage(int page);
    int GetSelectPage() const { return selectPage; }
    void AddPage(const Handle<Node>& page);

    // With `customPages` these are raised, and the pages are left alone.
    Event<Handle<Node>, int> onPageInit;
    /// The previous page, the new one, and their indices.
    Event<Handle<Node>, Handle<Node>, int, int> onPageChange;

protected:
    void OnCreated() override;

private:
    void InitPage(int index);
    Handle<Node> PageAt(int index) const { return index == NONE ? nullptr : pageList.at(index); }

    std::vector<Handle<Node>> pageList;
    bool customPages = false;

    int selectPage = NONE;
    bool isInited = false;
    std::vector<int> waiting;
};

}  // namespace qf
