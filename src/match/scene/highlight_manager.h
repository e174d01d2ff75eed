/// Keeps the last moments of play, and saves them when they ended in a goal.
#pragma once

#include <deque>
#include <vector>

#include "match/pitch/render_data.h"

namespace qf {

class HighlightManager {
public:
    using Frames = std::deque<qf::RenderDisplay>;

    struct Highlight {
        int Tick = 0;
        bool IsPlayerTeamScore = false;
        Frames RenderDisplay;
    };

    /// One frame is one tick of the engine.
    static constexpr std::size_t MAX_QUEUE = 250;

    void AddRenderDisplay(const RenderDisplay& frame) {
        if (renderQueue.size() >= MAX_QUEUE) {
            renderQueue.pop_front();
        }
        renderQueue.push_back(frame);
    }

    void SaveCurrentRenderToHighlight(int tick, bool isPlayerScore) {
        highlights.push_back({tick, isPlayerScore, std::exchange(renderQueue, {})});
    }

    const std::vector<Highlight>& GetHighlightList() const { return highlights; }
    std::size_t GetHighlightCount() const { return highlights.size(); }

    void Reset() {
        renderQueue.clear();
        highlights.clear();
    }

private:
    Frames renderQueue;
    std::vector<Highlight> highlights;
};

}  // namespace qf
