/*
 * Takes one screenshot in a chain of steps: ask for permission, wait for the end of the frame,
 * capture, write the file in a job, then save to the gallery. A step that fails leads to
 * FinishFailed, and both outcomes end in Finish, which removes the object and answers the caller.
 */
#include "services/support/capture_screenshot.h"

#include "engine/base/display.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "services/device/native.h"
#include "services/device/permission.h"

namespace qf {
namespace {

constexpr const char* GALLERY_FOLDER = "Screenshots";

}  // namespace

// The fields are filled in after the component is added, so Start must not run inside
// AddComponent: the steps it begins need all three.
void CaptureScreenshot::Capture(std::string filename, Owner owner, Callback callback) {
    const auto capture = Node::Create(NAME)->AddComponent<CaptureScreenshot>();
    capture->filename = std::move(filename);
    capture->caller = std::move(owner);
    capture->callback = std::move(callback);
}

void CaptureScreenshot::Start() {
    const auto proceed = [this](const std::string& answer) {
        if (answer == Vusk::AndroidPermission::ALLOW) {
            Log::Info("Allow permission");
            StartRoutine(CaptureAfterDrawing());
        } else {
            FinishFailed("Not Allow permission");
        }
    };
    Vusk::AndroidPermission::RequestPermission(Vusk::Permission::AndroidPermission::WRITE_EXTERNAL_STORAGE,
                                               this, proceed);
}

Routine CaptureScreenshot::CaptureAfterDrawing() {
    co_await EndOfFrame();
    const auto& capture = Display::Current().capture;
    // `filename` becomes part of a path in Write, so it is checked here, before a file is touched.
    // A display without a capture function takes the same failure path.
    if (capture && Files::IsPlainName(filename)) {
        Write(capture());
    } else {
        FinishFailed(fmt::format("No screenshot can be saved as \"{}\"", filename));
    }
}

void CaptureScreenshot::Write(Ref<Texture> picture) {
    // The job holds the picture and the full destination itself and does not touch the component,
    // so it does not depend on the component while it encodes and writes.
    const auto write = [picture, destination = Folders::Data() / filename] {
        Files::WriteAtomically(destination, picture->EncodePng());
        return destination.string();
    };
    RunJob(
        this, write, [this](const std::string& path) { Publish(path); },
        [this](const std::exception& error) { FinishFailed(error.what()); });
}

void CaptureScreenshot::Publish(const std::string& path) {
    // The picture is already in the data folder by now. It stays there if the gallery throws,
    // although the caller then gets "failed" and no path.
    try {
        // Cuts at the first dot: "cat.01.png" becomes "cat". Without a dot, find gives npos and
        // the whole name is used.
        Vusk::Native::SaveToGallery(filename.substr(0, filename.find('.')), GALLERY_FOLDER);
    } catch (const std::exception& error) {
        FinishFailed(error.what());
        return;
    }
    Finish("ok", path);
}

void CaptureScreenshot::FinishFailed(std::string_view reason) {
    Log::Info("{}", reason);
    Finish("failed", std::nullopt);
}

void CaptureScreenshot::Finish(const std::string& status, std::optional<std::string> path) {
    DestroyNode();
    if (caller.IsAlive()) {
        CallIfSet(callback, status, std::move(path));
    }
}

}  // namespace qf
