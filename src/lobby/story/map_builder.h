/// Puts a world's map together: its picture, the path through every stage, the line through the
/// stages reached so far, and a place for each stage's node.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/loading/resource_loader.h"
#include "engine/scene/node.h"

namespace qf {

class MapBuilder {
public:
    struct Option {
        float Width = 0;
        float Height = 0;
        Color32 LineColor;
        float LineSize = 0;
        Color32 CompleteLineColor;
        float CompleteLineSize = 0;
        /// From the picture's lower left corner; `Build` moves them to be from its centre.
        std::vector<Vec2> Stages;
        /// The furthest stage reached; the complete line runs up to it.
        int CompleteStage = 0;
        std::function<void(OnSprite setBG)> OnSetBG;
        /// The handler creates the stage's node and hands it to `place` before it returns.
        std::function<void(int stage, bool completed, std::function<void(const Handle<Node>&)> place)>
            OnCreateStage;
    };

    /// Returns the map at once; `callback` runs when its picture has arrived.
    static Handle<Node> Build(Option& op, const Handle<Node>& parent, Action callback);
    /// Puts `obj` under `parent` at its origin, unscaled and unturned.
    static void SetParent(const Handle<Node>& obj, const Handle<Node>& parent);
    /// A new node that covers its parent.
    static Handle<Node> CreateChild(std::string name, const Handle<Node>& parent);
};

}  // namespace qf
