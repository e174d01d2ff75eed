/// A world that draws nothing, with a data folder of its own, the desktop stand-ins and a scripted web
/// server.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "platform/desktop/desktop_sdks.h"
#include "tests/support/fake_remote/fake_remote.h"

namespace qf {

/// Every address of the deployment leads to `remote`. The clock moves only in `Pass`.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    /// Ends the run and starts another on the same data folder.
    void Restart();

    /// Steps frames until no request, job or late answer is outstanding.
    void Settle();

    /// Lets game time go by, settling as it goes.
    void Pass(double seconds);

    desktop::DesktopSdks& Sdks() const { return *sdks; }

    /// Has `remote` answer `path` with a JSON object.
    void AnswerJson(const std::string& path, const Json::Object& members);

    /// The bodies of the requests for `path` so far.
    std::vector<std::string> Posts(const std::string& path) const;

    /// The messages of one kind that this run has logged.
    std::vector<std::string> Logged(LogType type) const;

    /// Whether any file below the data folder holds `text` in the clear.
    bool DataFolderHolds(std::string_view text) const;

    const std::filesystem::path folder;
    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeRemote remote;

private:
    std::vector<LogEntry> log;
    std::optional<World> world;
    desktop::DesktopSdks* sdks = nullptr;
};

}  // namespace qf
