/*
 * Builds a small template around an asset, instantiates it in an emptied world, frames it, and
 * captures it as simulated time passes. Shoot sets the screen size, arranges the subject, then
 * alternates between running and capturing. Unless the preview is live, time comes from a manual
 * clock, so pictures don't depend on how fast the machine draws. Generated templates live in a
 * memory source that is mounted once and filled as setups arrive.
 */
#include "tools/preview/studio.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/bundles/bundles.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/host/content_folder.h"
#include "engine/render/camera.h"
#include "engine/render/model_asset.h"
#include "engine/scene/template.h"
#include "tools/preview/framing.h"

namespace qf::preview {
namespace {

constexpr float FRAME_SECONDS = 1.0F / 60;
constexpr int BACKDROP_DEPTH = -1000;
/// Leaves room for a leap.
constexpr float ZOOM_FOR_CLIPS = 0.8F;

/// The template that shows an asset of any kind.
std::string TemplateFor(const Setup& setup) {
    const std::string extension = Assets::Read(setup.key)->extension;
    if (extension == ".png") {
        return fmt::format(
            "anchor: stretch\nmargin: 24\nImage: {{sprite: '{}', type: simple, preserveAspect: true}}",
            setup.key);
    }
    if (extension != ".glb" && extension != ".yaml") {
        Fail("\"{}\" is no picture, model or template", setup.key);
    }
    // Only models and templates get an animator; for a picture the clip is ignored.
    const std::string animator =
        setup.clip.empty() ? "" : fmt::format("Animator: {{clip: '{}'}}", setup.ClipAddress());
    return extension == ".glb" ? fmt::format("Model: {{source: '{}'}}\n{}", setup.key, animator)
                               : fmt::format("use: '{}'\nactive: true\n{}", setup.key, animator);
}

}  // namespace

Studio::Studio(const Request& request)
    : request(request), host({.title = "Quillfen preview", .headless = !request.live}) {
    Log::Subscribe(this, [this](const LogEntry& entry) {
        // Once set, the flag stays set, so an error in one setup still counts after later ones
        // succeed.
        sawError = sawError || (entry.type != LogType::Log && entry.type != LogType::Warning);
    });
    if (!request.live) {
        Time::UseClock(clock);
    }
    // Mounted while still empty; CreateSubject adds to this same shared source later.
    Assets::Mount(written);
    MountBuiltInContent();
    Bundles::UseLocal(std::make_shared<FolderSource>(ContentFolder() / "bundled"));
}

Handle<Node> Studio::CreateSubject(const Setup& setup) {
    // Entries are not removed here, so the count gives a new name each time: Preview0, then
    // Preview1.
    const std::string key = fmt::format("Preview{}", written->Keys().size());
    written->Add(key, TemplateFor(setup));
    const Handle<Node> source = Assets::Get<TemplateAsset>(key)->Root();

    Handle<Node> canvas;
    // A canvas is supplied if the root itself is a graphic, or if there are graphics below it but
    // no canvas among them. Otherwise the subject is created without a parent, which Arrange later
    // takes as the sign to frame it in the world.
    if (source->GetComponentInChildren<Graphic>(Inactive::Include) &&
        (source->GetComponent<Graphic>() || !source->GetComponentInChildren<Canvas>(Inactive::Include))) {
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    return Instantiate(source, canvas);
}

void Studio::Arrange(const Setup& setup) {
    ClearWorld();
    // Reseeding for each setup keeps its random choices independent of those shot before it.
    Random::Seed(1);
    const Handle<Node> subject = CreateSubject(setup);
    // Even zero seconds run one step, so the subject is up before it is measured and before a
    // camera of its own is looked for.
    RunFor(0);
    if (Camera::Main()) {
        return;
    }
    Camera& camera = *Node::Create("Camera")->AddComponent<Camera>();
    camera.background = ReadRecord<Color>(DataTree(request.background));
    camera.depth = BACKDROP_DEPTH;
    if (subject->Parent()) {
        FrameOnCanvas(*subject, request.zoom);
    } else {
        FrameInWorld(camera, *subject, {request.pitch, setup.yaw},
                     request.zoom * (setup.clip.empty() ? 1 : ZOOM_FOR_CLIPS));
    }
}

float Studio::LengthOf(const Setup& setup) const {
    // An explicit duration wins over the clip's length, and without either it is one second.
    if (request.seconds || setup.clip.empty()) {
        return request.seconds.value_or(1);
    }
    const std::string address = setup.ClipAddress();
    const std::size_t mark = address.find('#');
    const ModelClip* clip =
        Assets::Get<ModelAsset>(address.substr(0, mark))->FindClip(address.substr(mark + 1));
    return clip != nullptr ? clip->length : 0;
}

std::string Studio::CaptionOf(const Setup& setup, float time) const {
    // If there is no slash, rfind returns npos and adding 1 wraps to 0, which keeps the whole key.
    // The clip name below relies on the same effect.
    std::string caption = setup.key.substr(setup.key.rfind('/') + 1);
    caption += setup.clip.empty() ? "" : " " + setup.clip.substr(setup.clip.find('#') + 1);
    caption += request.yaws.size() > 1 ? fmt::format(" {}°", setup.yaw) : "";
    caption += request.frames > 1 ? fmt::format(" {:.2f} s", time) : "";
    return caption;
}

void Studio::RunFor(float seconds) {
    do {
        // The last step takes only what is left: 0.04 seconds run as two full frames and one of
        // about 0.007.
        clock->Advance(std::min(seconds, FRAME_SECONDS));
        host.Step();
        seconds -= FRAME_SECONDS;
    } while (seconds > 0);
}

std::vector<Shot> Studio::Shoot(const Setup& setup, Vec2i size) {
    // Framing reads the camera's aspect and the canvas size, so the screen must be resized first.
    Screen::Current().Resize(size);
    Arrange(setup);

    // A clip is caught in the middle of each share of its length, anything else at the end of it.
    const float interval = LengthOf(setup) / static_cast<float>(request.frames);
    // Four frames of a 2-second clip fall at 0.25, 0.75, 1.25 and 1.75. An explicit duration of 2
    // seconds gives 0.5, 1, 1.5 and 2 instead.
    const float first = setup.clip.empty() || request.seconds ? interval : interval / 2;
    std::vector<Shot> shots;
    for (int frame = 0; frame < request.frames; ++frame) {
        // The subject is not set up again between pictures, so each run continues from the
        // previous moment.
        RunFor(frame == 0 ? first : interval);
        shots.push_back(
            {host.Capture(Color::CLEAR), CaptionOf(setup, first + interval * static_cast<float>(frame))});
    }
    return shots;
}

void Studio::ShowLive(const Setup& setup) {
    Arrange(setup);
    host.Run();
}

void ClearWorld() {
    for (const Handle<Node>& root : World::Current().Roots()) {
        // Destroying one root may take others in the list with it, so each handle is checked
        // first.
        if (root) {
            root->DestroyNow();
        }
    }
}

}  // namespace qf::preview
