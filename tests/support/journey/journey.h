/// The real client against the real local server, over loopback and on one test clock.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/bundles.h"
#include "platform/desktop/desktop_sdks.h"
#include "server/local_server.h"
#include "tests/support/stage.h"

namespace qf {

class Game;

/// `journey->Click(...)` plays the client that is running.
class Journey {
public:
    struct Options {
        /// New accounts begin with the tutorial; by default they start past it.
        bool tutorial = false;
        /// The server serves the bundles from a folder of the journey's own, so that `WithdrawBundle` can
        /// take one away.
        bool ownBundles = false;
    };

    /// Starts the server, with no accounts; the client waits for `Start`.
    Journey();
    explicit Journey(Options options);

    /// Starts the client at its logo. One that is running quits first, and its files stay.
    void Start();
    /// The next `Start` runs another installation of the game, with files of its own, such as a second
    /// player's phone. The first one is "client".
    void UseClient(std::string name) { clientName = std::move(name); }
    /// From a first start to the title scene's choice of logins.
    void PassFirstDialogs(std::string_view language = "English");
    /// From a first start to the lobby.
    void StartAsNewGuest(std::string_view language = "English");
    /// The same, for a client that `Start` has started already.
    void BecomeNewGuest(std::string_view language = "English");
    void WaitForLobby();

    void StopServer() { server.reset(); }
    /// On the same port, with the same accounts.
    void StartServer();
    /// The server no longer has the bundle `name`, such as "animations", and the client's cache loses its
    /// copy; needs `ownBundles`.
    void WithdrawBundle(std::string_view name);
    /// The server has every bundle again.
    void RestoreBundles();
    /// Runs a developer command, such as "item 2001 5", on the player's account.
    void Command(const std::string& command);

    Stage* operator->() { return &stage.value(); }
    server::LocalServer& Server() { return server.value(); }
    desktop::DesktopSdks& Sdks() { return *sdks; }
    Game& GetGame();
    /// Holds the accounts, the outbox and the collectors' logs.
    std::filesystem::path ServerFolder() const { return folder / "server"; }
    /// The code of the latest mail that Harvo ID sent.
    std::string MailedCode() const;
    /// What the next `Start` is given.
    Deployment& ClientDeployment() { return deployment; }

private:
    std::filesystem::path ServedBundles() const {
        return folder / "content" / "remote" / Bundles::PLATFORM_FOLDER;
    }

    const Options options;
    const std::filesystem::path folder;
    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    /// The clock's time, for the server's thread.
    std::atomic<WallTime> serverTime{clock->Wall()};
    Deployment deployment;
    uint16_t port = 0;
    std::string clientName = "client";
    std::optional<server::LocalServer> server;
    std::optional<Stage> stage;
    desktop::DesktopSdks* sdks = nullptr;
};

/// For a list that is as tall as its rows: each row lies inside it, and below the last one it has less room
/// left than a row takes.
void ExpectListFitsItsRows(const Node& list, const std::vector<Handle<Node>>& rows);

}  // namespace qf
