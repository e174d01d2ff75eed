/// Keeps one view below a container for each item of a model.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "ui/kit/lists/data_model.h"

namespace qf::Vusk::UIKit {

// The view at an index in `views` belongs to the item at that index in the model. Nothing is shown
// until model, factory and update function are all set. They may come in any order, since each
// setter ends in `Rebuild` and the last one fills the container.
template <class T>
class DataViewController : public Lifetime {
public:
    using CreateView = std::function<Handle<Node>(Handle<Node> container)>;
    using RemoveView = std::function<void(Handle<Node> view)>;
    using UpdateData = std::function<void(Handle<Node> view, const T& item)>;

    explicit DataViewController(Handle<Node> container) : dataViewContainer(std::move(container)) {}

    /// A removed view is destroyed after `remove` has seen it.
    void SetDataViewFactory(CreateView create, RemoveView remove = {}) {
        // Views that already exist stay; the new factory makes only those still missing.
        createView = std::move(create);
        removeView = std::move(remove);
        Rebuild();
    }

    void SetDataViewUpdate(UpdateData update) {
        updateData = std::move(update);
        Rebuild();
    }

    /// The views of the previous model are reused.
    void SetDataModel(BaseDataModel<T>& next) {
        // Drops the listeners on the previous model, so its later changes no longer touch the
        // views.
        listening.Renew();
        model = next;
        next.OnClearItem.Add(listening, [this] { Rebuild(); });
        next.OnRemoveItem.Add(listening, [this](int at) { Remove(at); });
        next.OnAddItem.Add(listening, [this](int at, const T& item) { Show(at, item); });
        next.OnUpdateItem.Add(listening, [this](int at, const T& item) { Show(at, item); });
        Rebuild();
    }

    Handle<BaseDataModel<T>> Model() const { return model; }

private:
    int ViewCount() const { return static_cast<int>(views.size()); }
    bool IsReady() const { return model && createView && updateData; }

    // Makes views until there is one at `at`, then fills it. With two views, an `at` of 2 makes
    // one more, and an `at` of 1 only refills the second.
    void Show(int at, const T& item) {
        if (!IsReady()) {
            return;
        }
        while (ViewCount() <= at) {
            views.push_back(createView(dataViewContainer));
            // The count already includes the new view, hence the minus one. Removed views may
            // linger as last siblings until the end of the frame, and this puts the new one before
            // them.
            views.back()->SetSiblingIndex(ViewCount() - 1);
        }
        updateData(views.at(at), item);
    }

    void Remove(int at) {
        // The model may lose items before the controller is ready, when they have no views yet.
        if (at >= ViewCount()) {
            return;
        }
        const Handle<Node> view = views.at(at);
        // The views behind it move down by one, as their items did.
        views.erase(views.begin() + at);
        CallIfSet(removeView, view);
        if (view) {
            // It lasts to the end of the frame, and must not take a place in the layout until then.
            view->SetActive(false);
            view->SetAsLastSibling();
            view->Destroy();
        }
    }

    void Rebuild() {
        if (!IsReady()) {
            return;
        }
        int count = 0;
        // `Data` returns a copy, so an update function that changes the list does not disturb this
        // loop.
        for (const T& item : model->Data()) {
            Show(count++, item);
        }
        while (ViewCount() > count) {
            // The same index each time, since the rest moves up: with five views and three items,
            // index 3 is removed twice.
            Remove(count);
        }
    }

    Handle<Node> dataViewContainer;
    CreateView createView;
    RemoveView removeView;
    UpdateData updateData;
    Handle<BaseDataModel<T>> model;
    std::vector<Handle<Node>> views;
    // Holds only the listeners on the current model, apart from the controller's own lifetime, so
    // that they can be ended alone.
    Lifetime listening;
};

}  // namespace qf::Vusk::UIKit
