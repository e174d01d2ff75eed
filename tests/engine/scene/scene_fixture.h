/// A world on a manual clock, with assets given as text and a record of what happened.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/run_state.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace qf {

// Being a Lifetime, the fixture can own subscriptions, loads and routines itself. Tests fill
// `source->files`, call Step and compare TakeTrace with the words they expect.
class SceneTest : public testing::Test, public Lifetime {
public:
    struct Trace {
        std::string text;
    };

    // Static, so components can write without knowing the fixture. Each word is followed by a
    // space, hence the space at the end of expected traces.
    static void Note(std::string_view word) { RunState<Trace>().text += std::string(word) + " "; }

protected:
    static constexpr double FRAME = 0.1;

    struct TextSource : AssetSource {
        bool Has(std::string_view key) const override { return files.contains(key); }
        AssetFile Read(std::string_view key) const override {
            // The key must be present in `files`, as the result of the search is used directly.
            return {std::string(key), ".yaml", files.find(key)->second};
        }
        std::vector<std::string> Keys() const override { return {}; }

        std::map<std::string, std::string, std::less<>> files;
    };

    SceneTest() {
        Time::UseClock(clock);
        Assets::Mount(source);
        Log::Subscribe(this, [](const LogEntry& entry) { Note("log:" + entry.message); });
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            // Time moves before the world does, so a frame already sees its own time.
            clock->Advance(FRAME);
            world.Step();
        }
    }

    static std::string TakeTrace() { return std::exchange(RunState<Trace>().text, {}); }

    World world;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<TextSource> source = std::make_shared<TextSource>();
};

}  // namespace qf
