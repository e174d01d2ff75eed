/// The named objects on which the services live.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qf {

/// Creates an object that survives scene changes, with one component.
template <class T>
Handle<T> NewPersistentObject(std::string name) {
    const Handle<Node> node = Node::Create(std::move(name));
    node->MakePersistent();
    return node->AddComponent<T>();
}

}  // namespace qf
