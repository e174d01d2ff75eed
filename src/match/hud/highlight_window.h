/// Lists the goals of a half, and steps aside while one is replayed.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "match/hud/break_window.h"

namespace qf {

// One row of the list; it knows nothing of replays and just passes a click on to the action it was
// given.
class HighlightEntry : public Component {
public:
    struct Param {
        int Minutes = 0;
        bool IsPlayerScore = false;
        std::string ScorerName;
        Action OnDisplayHighlight;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    Handle<Text> timeText;
    Handle<Node> playerScoreIcon;
    Handle<Node> oppScoreIcon;
    Handle<Text> highlightText;
    Handle<ButtonManager> highlightButton;
};

// Keeps no copy of the entries itself: each row's action holds its own.
class UIHighlight : public BreakWindow {
public:
    struct Entry {
        int Minutes = 0;
        bool IsPlayerScore = false;
        std::string ScorerName;
        // Starts the replay and takes the action that brings the window back, so whoever supplies
        // it has to call that action at the end. It must be set, as calling an empty std::function
        // throws.
        std::function<void(Action onReplayEnded)> OnReplayHighlight;
    };

    struct Param {
        // 1 stands for half-time, where the team can be managed and the outcome stays hidden.
        uint32_t Half = 1;
        MatchOutcome Result = MatchOutcome::Win;
        std::vector<Entry> Entries;
        Action OnMatchStats;
        Action OnManageTeam;
        Action OnContinue;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    void Replay(const Entry& entry);

    Handle<LocalizedTextBase> header;
    Handle<ButtonManager> matchStatsButton;
    Handle<Node> emptyHighlight;
    Handle<Node> highlightContent;
    Template<HighlightEntry> highlightEntryTemplate;
};

}  // namespace qf
