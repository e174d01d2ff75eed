/// Sets one asset up before a camera or on a canvas, lets it run, and takes its pictures.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/memory_source.h"
#include "engine/base/clock.h"
#include "engine/host/host.h"
#include "tools/preview/preview.h"

namespace qf::preview {

struct Setup {
    std::string key;
    /// Empty for none.
    std::string clip;
    float yaw = 0;

    std::string ClipAddress() const { return clip.find('#') == std::string::npos ? key + "#" + clip : clip; }
};

struct Shot {
    Ref<Texture> picture;
    std::string caption;
};

class Studio : public Lifetime {
public:
    /// The request outlives the studio.
    explicit Studio(const Request& request);

    std::vector<Shot> Shoot(const Setup& setup, Vec2i size);
    /// Returns when the window is closed.
    void ShowLive(const Setup& setup);

    bool SawError() const { return sawError; }

private:
    void Arrange(const Setup& setup);
    Handle<Node> CreateSubject(const Setup& setup);
    float LengthOf(const Setup& setup) const;
    std::string CaptionOf(const Setup& setup, float time) const;
    void RunFor(float seconds);

    const Request& request;
    Host host;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<MemorySource> written = std::make_shared<MemorySource>();
    bool sawError = false;
};

/// Destroys everything in the world.
void ClearWorld();

}  // namespace qf::preview
