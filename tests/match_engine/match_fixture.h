#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "match_engine/soccer.h"
#include "tests/match_engine/support/event_counter.h"
#include "tests/match_engine/support/sample_teams.h"

namespace qf {

/// A match between two sample teams, on which a test stages one situation.
class MatchTest : public testing::Test {
protected:
    // Slots of the sample team.
    static constexpr int KEEPER = 0;
    static constexpr int LEFT_BACK = 1;
    static constexpr int RIGHT_BACK = 2;
    static constexpr int LEFT_MIDFIELD = 3;
    static constexpr int CENTRE_MIDFIELD = 4;
    static constexpr int RIGHT_MIDFIELD = 5;
    static constexpr int STRIKER = 6;

    /// Kicks off with the plans and options as they are now.
    void Start() {
        soccer.emplace(home, away, options, &events);
        soccer->StartGame();
    }

    void Step(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            soccer->Simulation();
        }
    }

    Player& Home(int slot) { return *soccer->GetPlayers(0)[slot]; }
    Player& Away(int slot) { return *soccer->GetPlayers(1)[slot]; }
    Ball& TheBall() { return soccer->GetBall(); }

    void GiveBall(Player& player, double x, double y) {
        player.SetPosition(x, y);
        TheBall().TakenBy(&player);
        TheBall().Update();
    }

    /// Keeps all players but the given ones standing where they are.
    void StopAllBut(std::initializer_list<const Player*> active = {}) {
        soccer->ExecuteSoccerTeam([&](SoccerTeam& team) {
            for (Player* player : team.GetPlayers()) {
                if (std::find(active.begin(), active.end(), player) == active.end()) {
                    player->SetTimeToRecover(Qen::Const::MAX_TIME);
                }
            }
        });
    }

    /// How many numbers the match has drawn. It draws one itself, so ask once.
    int CountDraws() {
        const double next = soccer->GetRandomGenerator().Random();
        RandomGenerator replay(options.randomSeed);
        int draws = 0;
        while (replay.Random() != next) {
            ++draws;
        }
        return draws;
    }

    SoccerTeamData home = CreateSampleTeam();
    SoccerTeamData away = CreateSampleTeam();

    /// Seed 0 draws 0.7596 first, so the first contest is won from a rate of 76.
    SoccerOptions options;
    EventCounter events;
    std::optional<Soccer> soccer;
};

}  // namespace qf
