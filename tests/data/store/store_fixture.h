// A player on the game's own tables, whose requests to the server are recorded.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "data/store/current_data.h"
#include "engine/base/run_state.h"
#include "tests/support/game_data/game_data.h"
#include "tests/support/request_recorder.h"

namespace qf::test {

class StoreFixture : public testing::Test, public Lifetime {
protected:
    using Request = RequestRecorder::Request;

    StoreFixture() {
        // The story position is read through the callback at the time of asking, so a test may
        // assign a new one later.
        Utility::SetupData({&user, &database, [this] { return story; }});
    }
    // Ends the run while the members that were handed out still exist.
    ~StoreFixture() override { EndRun(); }

    std::vector<Request> TakeRequests() { return recorder.Take(); }

    void AddCat(uint64_t id, uint32_t energy) {
        // The number of cats is the next free slot, so this appends.
        user.UpdateCatData({.id = id, .energy = energy, .stats = database.GetDefaultPlayer().Stats},
                           static_cast<uint32_t>(user.GetCatData().size()));
    }

    // A copy for each test, whose tables may be replaced freely.
    Database database = GameDatabase();
    UserData user;
    Utility::StoryPosition story{"map2", 0};

private:
    RequestRecorder recorder;
};

}  // namespace qf::test
