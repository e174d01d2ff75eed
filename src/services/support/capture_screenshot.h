/// Saves a picture of the screen into the data folder and the device's gallery.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/texture.h"
#include "engine/scene/component.h"

namespace qf {

/// Lives on an object of its own, for one screenshot.
class CaptureScreenshot : public Component {
public:
    /// Gets "ok" and the picture's path once the new picture is written, or "failed" and none.
    using Callback = std::function<void(const std::string& status, std::optional<std::string> path)>;

    static constexpr const char* NAME = "VUSK_SCREENSHOT";

    static void Capture(std::string filename, Owner owner, Callback callback);

private:
    void Start() override;
    Routine CaptureAfterDrawing();
    void Write(Ref<Texture> picture);
    void Publish(const std::string& path);
    void FinishFailed(std::string_view reason);
    void Finish(const std::string& status, std::optional<std::string> path);

    std::string filename;
    Owner caller;
    Callback callback;
};

}  // namespace qf
