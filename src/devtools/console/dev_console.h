/// The developer console: the commands that the log window's command line runs, and the console switch.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace qf {

class DatabaseLoader;
class UserData;

class DevConsole {
public:
    static constexpr const char* consoleEnable = "DEVELOPMENT_CONSOLE";

    /// The composition root's services and moves; they outlive the console.
    struct Param {
        UserData& userData;
        DatabaseLoader& databaseLoader;
        /// Whether a request can leave now.
        std::function<bool()> IsConnected;
        /// Logs in again on the current server.
        Action LoginWithCurrentServer;
        std::function<void(int channel)> SetServerChannel;
        /// The demo's first half from its kick-off.
        Action GoToDemoFirstHalf;
    };

    /// Fills the command table, turns the log capture on and applies the console switch.
    explicit DevConsole(Param param);

    static void SetEnable(bool enable);
    /// Shows the log button while the console is enabled, and closes the window when it is not.
    static void UpdateConsoleEnable();
    static bool IsEnable();

private:
    void SetupCommand();
    void SetupMatchCommands();
    void SetupHomeCommands();
    void SetupCatCommands();

    Param param;
};

/// A text field whose lines go to the server, unchanged, as developer commands.
class SendCommand : public Component {
public:
    void EndEdit(const std::string& cmd);

private:
    void OnCreated() override;
};

}  // namespace qf
