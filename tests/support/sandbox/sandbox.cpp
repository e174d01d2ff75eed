/*
 * Runs a world on a temporary data folder and steps it by hand. Restart replaces the world and
 * then installs the folder, the clock, the log listener, the deployment and the SDKs for it.
 * Settle steps frames while the clock stands still, and Pass alternates that with small moves of
 * the clock. The folder, the clock and the remote outlast a restart; the collected log does not.
 */
#include "tests/support/sandbox/sandbox.h"

#include <algorithm>
#include <thread>

#include "engine/base/pending_io.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "platform/deployment/deployment.h"

namespace qf {
namespace {

/// More than any chain of next-frame answers is long.
constexpr int QUIET_FRAMES = 10;
// The longest move of the clock between two settlings: Pass(0.6) moves it by 0.25, 0.25 and 0.1.
constexpr double STEP_SECONDS = 0.25;

}  // namespace

Sandbox::Sandbox()
    : folder(std::filesystem::temp_directory_path() / ("quillfen-" + Crypto::RandomIdentifier())) {
    std::filesystem::create_directories(folder);
    Restart();
}

Sandbox::~Sandbox() {
    // The world ends before its files are removed. The error code keeps a failed removal from
    // throwing out of the destructor.
    world.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void Sandbox::Restart() {
    // The old world is destroyed before the new one is built. The log is cleared after that, so
    // whatever the old one logged while ending is dropped too.
    world.emplace();
    log.clear();
    Folders::Override(folder);
    Time::UseClock(clock);
    Log::Subscribe(Owner::Forever(), [this](const LogEntry& entry) { log.push_back(entry); });

    Deployment deployment = Deployment::Load("config/deployment.yaml");
    deployment.PointAt(remote.Url());
    Deployment::Use(deployment);
    sdks = &desktop::DesktopSdks::Install(desktop::Session::Headless);
}

void Sandbox::Settle() {
    // Pending I/O sets the count back to zero, so this returns only after ten frames in a row that
    // each left none. It has no time limit.
    for (int quiet = 0; quiet < QUIET_FRAMES; quiet = PendingIo::Any() ? 0 : quiet + 1) {
        world->Step();
        std::this_thread::yield();
    }
}

void Sandbox::Pass(double seconds) {
    for (double left = seconds; left > 0; left -= STEP_SECONDS) {
        Settle();
        clock->Advance(std::min(left, STEP_SECONDS));
    }
    Settle();
}

void Sandbox::AnswerJson(const std::string& path, const Json::Object& members) {
    remote.Answer(path, {Json(members).Dump()});
}

std::vector<std::string> Sandbox::Posts(const std::string& path) const {
    std::vector<std::string> bodies;
    std::ranges::transform(remote.Requests(path), std::back_inserter(bodies), &FakeRemote::Request::body);
    return bodies;
}

std::vector<std::string> Sandbox::Logged(LogType type) const {
    std::vector<std::string> messages;
    for (const LogEntry& entry : log) {
        if (entry.type == type) {
            messages.push_back(entry.message);
        }
    }
    return messages;
}

bool Sandbox::DataFolderHolds(std::string_view text) const {
    return std::ranges::any_of(
        std::filesystem::recursive_directory_iterator(folder), [text](const auto& entry) {
            // An entry that gives no content counts as empty and does not end the search.
            return Files::Read(entry.path()).value_or("").find(text) != std::string::npos;
        });
}

}  // namespace qf
