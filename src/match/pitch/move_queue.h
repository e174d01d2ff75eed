/// Moves that come in at the engine's pace and are played back on the display clock.
#pragma once

#include <deque>

namespace qf {

template <class Move>
class MoveQueue {
public:
    void Add(const Move& move) { moves.push_back(move); }
    void Clear() { moves.clear(); }

    /// Null when there is none; valid until the next `Shift` or `Clear`.
    const Move* Current() const { return moves.empty() ? nullptr : &moves.front(); }
    const Move* Latest() const { return moves.empty() ? nullptr : &moves.back(); }

    /// Leaves the moves that are over, calling `onShift(left, entered)` for each. The last one stays.
    template <class OnShift>
    void Shift(float time, OnShift onShift) {
        while (moves.size() > 1 && time >= moves[0].endTime && time >= moves[1].beginTime) {
            const Move left = moves[0];
            const Move entered = moves[1];
            moves.pop_front();
            onShift(left, entered);
        }
    }

private:
    std::deque<Move> moves;
};

}  // namespace qf
