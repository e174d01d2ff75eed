/*
 * Loads small text assets through FindOnWorker and checks who is answered, when, and how often a
 * file is decoded. Files come from a source in memory that the fixture mounts; an answer that is
 * not yet cached arrives only while RunFramesUntil runs posted work on the test's own thread.
 * Counted keeps the number of decodings for all its objects, so the fixture sets it back to 0
 * before each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/assets/decode_on_worker.h"
#include "engine/assets/memory_source.h"
#include "engine/base/run_state.h"

namespace qf {
namespace {

/// Counts its decodings; a file that says "broken" is refused.
struct Counted {
    // Atomic, because decoding may happen on another thread than the one that reads the count.
    static inline std::atomic<int> decodings = 0;

    std::string text;

    static Ref<Counted> FromAsset(const AssetFile& file) {
        ++decodings;
        if (file.bytes == "broken") {
            Fail("not a counted file");
        }
        return std::make_shared<Counted>(Counted{file.bytes});
    }
};

class FindOnWorkerTest : public testing::Test {
protected:
    FindOnWorkerTest() {
        Counted::decodings = 0;
        source->Add("cat/skin", "striped");
        source->Add("cat/broken", "broken");
        // The fixture keeps its own reference to the source, so a test can still change files
        // after mounting it.
        Assets::Mount(source);
    }
    ~FindOnWorkerTest() override { EndRun(); }

    /// Runs frames until `done` or a few seconds have passed.
    static void RunFramesUntil(const std::function<bool()>& done) {
        // Running out of time ends the loop without a failure, so callers must check their
        // condition again afterwards.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            Dispatcher::RunPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::shared_ptr<MemorySource> source = std::make_shared<MemorySource>();
};

TEST_F(FindOnWorkerTest, OverlappingLoadsShareOneDecodingAndTheCache) {
    std::vector<Ref<Counted>> found;
    for (int load = 0; load < 3; ++load) {
        Assets::FindOnWorker<Counted>("cat/skin", Owner::Forever(),
                                      [&found](Ref<Counted> asset) { found.push_back(asset); });
    }
    // An asset that is not cached is not answered within the call, even if its decoding were
    // already finished, since no posted work has run yet.
    EXPECT_TRUE(found.empty());
    RunFramesUntil([&found] { return found.size() == 3; });

    // Fatal, because the lines below index into the list.
    ASSERT_EQ(found.size(), 3U);
    ASSERT_TRUE(found[0]);
    EXPECT_EQ(found[0]->text, "striped");
    EXPECT_EQ(found[1], found[0]);
    EXPECT_EQ(found[2], found[0]);
    EXPECT_EQ(Assets::Find<Counted>("cat/skin"), found[0]);

    Ref<Counted> again;
    Assets::FindOnWorker<Counted>("cat/skin", Owner::Forever(),
                                  [&again](Ref<Counted> asset) { again = asset; });
    // No frames have run since the request, so the answer must have come before FindOnWorker
    // returned.
    EXPECT_EQ(again, found[0]) << "a cached asset is answered at once";
    EXPECT_EQ(Counted::decodings, 1);
}

TEST_F(FindOnWorkerTest, MissingAndBrokenFilesAreAnsweredWithNothingAndNotKept) {
    for (const char* key : {"cat/absent", "cat/broken"}) {
        SCOPED_TRACE(key);
        bool answered = false;
        // Starts out filled, so that an empty value afterwards can only have come from the
        // callback.
        Ref<Counted> found = std::make_shared<Counted>();
        Assets::FindOnWorker<Counted>(key, Owner::Forever(), [&](Ref<Counted> asset) {
            answered = true;
            found = asset;
        });
        RunFramesUntil([&answered] { return answered; });
        EXPECT_TRUE(answered);
        EXPECT_FALSE(found);
    }
    source->Add("cat/broken", "mended");
    // Finding the mended text shows that the earlier failure was not cached under this key.
    EXPECT_EQ(Assets::Find<Counted>("cat/broken")->text, "mended");
}

TEST_F(FindOnWorkerTest, AnOwnerThatIsGoneIsNotAnsweredButTheOthersAre) {
    bool goneAnswered = false;
    Ref<Counted> found;
    {
        // Ends with this block, before any posted work has run. The second request names the same
        // key, so losing the first owner must not cancel the decoding for it.
        const Lifetime gone;
        Assets::FindOnWorker<Counted>("cat/skin", gone, [&](const Ref<Counted>&) { goneAnswered = true; });
    }
    Assets::FindOnWorker<Counted>("cat/skin", Owner::Forever(),
                                  [&found](Ref<Counted> asset) { found = asset; });
    RunFramesUntil([&found] { return found != nullptr; });
    EXPECT_TRUE(found);
    EXPECT_FALSE(goneAnswered);
}

}  // namespace
}  // namespace qf
