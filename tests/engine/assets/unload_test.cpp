#include "engine/assets/unload.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/memory_source.h"
#include "engine/base/run_state.h"

namespace qf {
namespace {

/// An asset that holds the one its text names, as a template holds the pictures it shows.
struct Holder {
    Ref<TextAsset> held;

    static Ref<Holder> FromAsset(const AssetFile& file) {
        auto holder = std::make_shared<Holder>();
        if (!file.bytes.empty()) {
            holder->held = Assets::Get<TextAsset>(file.bytes);
        }
        return holder;
    }
};

class UnloadTest : public testing::Test {
protected:
    UnloadTest() { Assets::Mount(source); }
    ~UnloadTest() override { EndRun(); }

    std::shared_ptr<MemorySource> source = std::make_shared<MemorySource>();
};

TEST_F(UnloadTest, AnAssetThatOnlyAnUnusedOneHeldGoesWithItWhateverTheOrderOfTheirKeys) {
    const std::pair<const char*, const char*> cases[]{{"a/picture", "z/window"}, {"z/picture", "a/window"}};
    for (const auto& [pictureKey, windowKey] : cases) {
        SCOPED_TRACE(windowKey);
        source->Add(pictureKey, "pixels");
        source->Add(windowKey, pictureKey);
        std::weak_ptr<TextAsset> picture = Assets::Get<Holder>(windowKey)->held;
        ASSERT_FALSE(picture.expired());

        Assets::UnloadUnused();
        EXPECT_TRUE(picture.expired());
    }
}

TEST_F(UnloadTest, WhatIsStillShownStaysWithWhatItHolds) {
    source->Add("a/picture", "pixels");
    source->Add("z/window", "a/picture");
    source->Add("m/other", "");
    const Ref<Holder> shown = Assets::Get<Holder>("z/window");
    std::weak_ptr<Holder> other = Assets::Get<Holder>("m/other");

    Assets::UnloadUnused();
    EXPECT_TRUE(other.expired());
    EXPECT_EQ(Assets::Get<Holder>("z/window"), shown);
    EXPECT_EQ(Assets::Get<TextAsset>("a/picture"), shown->held);
}

#ifdef __GLIBC__

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QF_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QF_OWN_ALLOCATOR 1
#endif
#endif

using Stretch = std::pair<std::uintptr_t, std::uintptr_t>;

/// The share of the pages inside the stretches that are in memory.
double ResidentShare(const std::vector<Stretch>& stretches) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::size_t pages = 0;
    std::size_t resident = 0;
    for (auto [from, to] : stretches) {
        // The pages wholly inside, which nothing but the block's own contents ever touched.
        from = (from + page - 1) / page * page;
        to = to / page * page;
        std::vector<unsigned char> flags((to - from) / page);
        if (mincore(reinterpret_cast<void*>(from), to - from, flags.data()) != 0) {
            ADD_FAILURE() << "cannot tell which pages are in memory";
            return 1;
        }
        pages += flags.size();
        resident += std::ranges::count_if(flags, [](unsigned char flag) { return (flag & 1) != 0; });
    }
    return static_cast<double>(resident) / static_cast<double>(pages);
}

TEST_F(UnloadTest, MemoryThatTheLastSceneFreedGoesBackToTheSystem) {
#ifdef QF_OWN_ALLOCATOR
    GTEST_SKIP() << "a sanitizer's allocator keeps freed memory on purpose";
#endif
    // Small blocks come from the heap; one kept after them stops the heap from simply shrinking.
    constexpr int BLOCKS = 512;
    constexpr std::size_t BLOCK_BYTES = 64 << 10;
    std::vector<std::unique_ptr<char[]>> scene;
    std::vector<Stretch> stretches;
    for (int block = 0; block < BLOCKS; ++block) {
        scene.emplace_back(new char[BLOCK_BYTES]);
        std::memset(scene.back().get(), 1, BLOCK_BYTES);
        // Past the first page, where the allocator writes its own records once the block is free.
        const auto start = reinterpret_cast<std::uintptr_t>(scene.back().get());
        stretches.emplace_back(start + sysconf(_SC_PAGESIZE), start + BLOCK_BYTES);
    }
    const auto kept = std::make_unique<char[]>(BLOCK_BYTES);
    scene.clear();
    ASSERT_GT(ResidentShare(stretches), 0.9);

    Assets::UnloadUnused();
    EXPECT_LT(ResidentShare(stretches), 0.1);
}

#endif

}  // namespace
}  // namespace qf
