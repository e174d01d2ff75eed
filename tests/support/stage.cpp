/*
 * Drives a headless host frame by frame for a test. All stepping and waiting goes through
 * RunFrame, which moves the test clock by one frame, or holds it while I/O is pending, so time
 * limits are counted in game time. The finding methods ask ScreenSearch about the present state of
 * the tree. A wait that runs out ends in GiveUp, which saves a picture and fails with the reason.
 */
#include "tests/support/stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/base/pending_io.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/bundles/bundles.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/host/content_folder.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "tests/support/screen_search.h"

namespace qf {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Measured in real time, unlike the limits of the waits, because the test clock stands still
// during a hold.
constexpr std::chrono::seconds LONGEST_IO{90};
constexpr std::chrono::microseconds IO_POLL{500};
constexpr std::uint32_t SEED = 1;

/// Counts the pictures of the running test, across all its stages; those of its last run are removed first.
int& PictureCount() {
    static std::filesystem::path folder;
    static int count = 0;
    // A second stage in the same test has the same folder, so it goes on with the numbering and
    // keeps the earlier pictures.
    if (folder != Stage::TestFolder()) {
        folder = Stage::TestFolder();
        count = 0;
        // The folder may not exist yet; with an error code the iterator is then simply at its end
        // instead of throwing.
        std::error_code absent;
        for (const auto& entry : std::filesystem::directory_iterator(folder, absent)) {
            if (entry.path().extension() == ".png") {
                std::filesystem::remove(entry);
            }
        }
    }
    return count;
}

/// A text that no table has is shown as its key, without a word in the log.
bool LooksLikeTextKey(std::string_view text) {
    // "shop_title" passes; "shop" has no underscore, and "Shop_title" has a capital.
    return text.find('_') != std::string_view::npos &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos;
}

// Each test has a folder of its own, named after it. It is emptied at every call, so a second
// stage that should find the first one's files has to be given a folder in its options.
std::filesystem::path FreshDataFolder() {
    std::filesystem::path folder =
        ContentFolder().parent_path() / "test-data" / Stage::TestFolder().filename();
    std::filesystem::remove_all(folder);
    return folder;
}

}  // namespace

Stage::Stage(StageOptions options)
    : host({.size = options.size, .headless = true, .drawsOffscreen = options.drawsFrames}),
      clock(options.clock) {
    // Called for its side effect: the pictures of the last run go even if this one takes none.
    PictureCount();
    Time::UseClock(clock);
    // The same seed for every stage, so that a test draws the same random numbers each time it
    // runs.
    Random::Seed(SEED);
    Folders::Override(options.dataFolder.empty() ? FreshDataFolder() : options.dataFolder);
    Assets::Mount(written);
    MountBuiltInContent();
    if (options.localBundles) {
        Bundles::UseLocal(std::make_shared<FolderSource>(ContentFolder() / "bundled"));
    }
}

std::filesystem::path Stage::TestFolder() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        test != nullptr ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "no-test";
    // Parameterised tests have slashes in their names, which would make nested folders:
    // "Sizes/Shop.Opens/0" becomes "Sizes-Shop.Opens-0".
    std::ranges::replace(name, '/', '-');
    return ContentFolder().parent_path().parent_path() / "screens" / name;
}

Handle<Node> Stage::CanvasNode() {
    if (!canvas) {
        canvas = Node::Create("StageCanvas");
        canvas->AddComponent<Canvas>();
    }
    return canvas;
}

Handle<Node> Stage::Build(std::string yaml, const Handle<Node>& parent) {
    // A new key for every build, "Built1" and then "Built2", so that one never replaces the asset
    // of another.
    const std::string key = fmt::format("Built{}", ++builtCount);
    AddAsset(key, std::move(yaml));
    return Instantiate(key, parent);
}

void Stage::Resize(Vec2i size) {
    Screen::Current().Resize(size);
    Step();
}

// Returns whether game time moved. While I/O is pending and `waitsForIo` is set, the host still
// steps, so that the answers can be taken in, but the clock stands. `heldSince` is the real time
// at which the present hold began, and is empty outside one; the first frame without pending I/O
// clears it.
bool Stage::RunFrame() {
    if (!waitsForIo || !PendingIo::Any()) {
        heldSince.reset();
        clock->Advance(FRAME_SECONDS);
    } else if (!heldSince) {
        heldSince = SteadyClock::now();
    } else if (SteadyClock::now() - *heldSince < LONGEST_IO) {
        std::this_thread::sleep_for(IO_POLL);
    } else {
        GiveUp("some I/O never ended");
    }
    host.Step();
    return !heldSince;
}

void Stage::Step(int frames) {
    // Held frames are not counted: Step(3) moves the clock by three frames, however many times the
    // host steps meanwhile.
    while (frames > 0) {
        frames -= RunFrame() ? 1 : 0;
    }
}

void Stage::StepSeconds(float seconds) {
    Step(RoundToInt(seconds / FRAME_SECONDS));
}

// The condition is checked before the first frame and again after the last. One that is true
// already costs no time, and a limit of zero seconds still gives it one look.
bool Stage::TryUntil(const Condition& condition, float seconds) {
    int frames = RoundToInt(seconds / FRAME_SECONDS);
    while (!condition()) {
        if (frames <= 0) {
            return false;
        }
        frames -= RunFrame() ? 1 : 0;
    }
    return true;
}

void Stage::StepUntil(const Condition& condition, float seconds, int line) {
    if (!TryUntil(condition, seconds)) {
        GiveUp(fmt::format("the condition on line {} never came true", line));
    }
}

Handle<Node> Stage::Find(std::string_view path) const {
    const std::vector<Handle<Node>> found = FindAll(path);
    return found.empty() ? nullptr : found.front();
}

std::vector<Handle<Node>> Stage::FindAll(std::string_view path) const {
    return ScreenSearch::FindAll(path);
}

Handle<Node> Stage::WaitFor(std::string_view path, float seconds) {
    if (!TryUntil([&] { return static_cast<bool>(Find(path)); }, seconds)) {
        GiveUp(fmt::format("\"{}\" never appeared", path));
    }
    // Looked up again because TryUntil only tells whether it was there; no frame runs in between.
    return Find(path);
}

void Stage::WaitUntilGone(std::string_view path, float seconds) {
    // Find passes over inactive nodes, so a node that is only switched off counts as gone.
    if (!TryUntil([&] { return !Find(path); }, seconds)) {
        GiveUp(fmt::format("\"{}\" never went away", path));
    }
}

// Waits for the node but not for its label, and reads the label whether or not it is drawn, unlike
// Shows.
std::string Stage::TextOf(std::string_view path) {
    const Handle<Text> label = WaitFor(path)->GetComponentInChildren<Text>();
    if (!label) {
        GiveUp(fmt::format("\"{}\" has no label", path));
    }
    return label->GetText();
}

bool Stage::Shows(std::string_view text) const {
    return std::ranges::any_of(ScreenSearch::ShownTexts(), [text](const std::string& shown) {
        return shown.find(text) != std::string::npos;
    });
}

// Judges only the first match in tree order; a later one that is on the screen does not count.
bool Stage::ShowsWindow(std::string_view path) const {
    const Handle<Node> node = Find(path);
    return node && ScreenSearch::IsShown(*node);
}

Ref<Texture> Stage::Picture(std::string_view name) {
    Ref<Texture> picture = SavePicture(name);
    for (const std::string& text : ScreenSearch::ShownTexts()) {
        if (LooksLikeTextKey(text)) {
            // The word "missing" makes this warning a fault to LogWatch, so a test with a watch
            // fails unless it has declared the text.
            Log::Warning("missing text: \"{}\" is shown as its key", text);
        }
    }
    return picture;
}

Ref<Texture> Stage::SavePicture(std::string_view name) {
    Ref<Texture> picture = host.Capture();
    // The count is raised before use and padded to two digits, so that the files sort in the order
    // taken: the third picture, named "shop", is "03-shop.png".
    Files::WriteAtomically(TestFolder() / fmt::format("{:02}-{}.png", ++PictureCount(), name),
                           picture->EncodePng());
    return picture;
}

void Stage::GiveUp(const std::string& reason) {
    // SavePicture rather than Picture, so that texts shown as keys add no warnings of their own to
    // the failure.
    SavePicture("failure");
    Fail("{} (see {})", reason, TestFolder().string());
}

}  // namespace qf
