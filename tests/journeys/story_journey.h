/// The story layer that the tutorial tells its talks on, for a journey to hand talks to itself.
#pragma once

#include "core/state/services.h"
#include "story/novel_runner.h"

namespace qf {

/// Kept across scene changes, until the caller destroys its node; `onComplete` runs at the end of each talk.
inline Handle<NovelRunner> NewStoryLayer(Action onComplete) {
    const Handle<Node> layer = Instantiate("Prefabs/NovelRunner");
    layer->MakePersistent();
    const Handle<NovelRunner> runner = layer->GetComponent<NovelRunner>();
    runner->Setup({.database = &Utility::CurrentDatabase(),
                   .resourceLoader = &Utility::CurrentResourceLoader(),
                   .onActionComplete = std::move(onComplete)});
    return runner;
}

}  // namespace qf
