/// Creates interface objects from templates, and opens the choice of language.
#pragma once

#include <functional>
#include <string>

#include "core/loading/resource_loader.h"

namespace qf {

class DatabaseLoader;
class UserData;

class UIFactory : public Lifetime {
public:
    /// All three must outlive the factory.
    UIFactory(const ResourceLoader& resource, DatabaseLoader& database, UserData& user)
        : resource(resource), database(database), user(user) {}

    static std::string GetDialogPath(const std::string& name) { return "Dialogs/" + name; }

    /// Calls back with the new object's `T`.
    template <class T>
    void LoadUI(const std::string& name, Owner owner, std::function<void(Handle<T>)> callback = {},
                Handle<Node> parent = {}, bool ignoreMoveToMainCanvas = false) const {
        const auto handOver = [callback = std::move(callback)](const Handle<Node>& ui) {
            CallIfSet(callback, NodeOrComponent<T>(ui.Get()));
        };
        resource.LoadAndNewUI(name, std::move(owner), handOver, {parent, ignoreMoveToMainCanvas});
    }

    /// `covered`, when given, is the window that the dialog was opened from, and that it stands in for.
    void NewSelectLanguageDialog(Handle<Node> covered = {});

private:
    const ResourceLoader& resource;
    DatabaseLoader& database;
    UserData& user;
};

}  // namespace qf
