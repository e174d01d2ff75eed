/*
 * Runs the whole game against a local server, so that a test can play through it by clicking. The
 * constructor clears the test's folder and starts the server; Start then launches the client with
 * the deployment the server hands out. Server and client keep separate folders and follow one
 * clock, which is copied to the server as each frame begins. With ownBundles the server reads a
 * folder of links, from which bundles can be withdrawn and restored.
 */
#include "tests/support/journey/journey.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "app/game.h"
#include "app/launch.h"
#include "data/store/current_data.h"
#include "engine/host/content_folder.h"
#include "engine/websocket/web_socket.h"
#include "net/client/network_helper.h"

namespace qf {
namespace {

// Fixed, so that each run starts the server from the same seed.
constexpr uint32_t SERVER_SEED = 1;

namespace fs = std::filesystem;

/// Links everything that the content folder holds into `served`, each bundle through a link of its own.
void LinkContent(const fs::path& served) {
    const fs::path content = ContentFolder();
    for (const fs::directory_entry& entry : fs::directory_iterator(content)) {
        // The remote folder is rebuilt below as real folders. A single link to it would make
        // removing a bundle there delete the real file.
        if (entry.path().filename() != "remote") {
            fs::create_symlink(entry.path(), served / entry.path().filename());
        }
    }
    for (const fs::directory_entry& platform : fs::directory_iterator(content / "remote")) {
        const fs::path linked = served / "remote" / platform.path().filename();
        fs::create_directories(linked);
        for (const fs::directory_entry& file : fs::directory_iterator(platform.path())) {
            fs::create_symlink(file.path(), linked / file.path().filename());
        }
    }
}

/// The bundle files of `name` in `folder`, whatever their hash.
std::vector<fs::path> BundleFiles(const fs::path& folder, std::string_view name) {
    std::vector<fs::path> files;
    // With an error code, a folder that does not exist gives an empty list instead of a throw, as
    // for a client that has cached nothing yet.
    std::error_code missing;
    for (const fs::directory_entry& file : fs::directory_iterator(folder, missing)) {
        const std::string filename = file.path().filename().string();
        // The dash belongs to the match: "ui" finds "ui-3f.zip" but not "ui2-3f.zip".
        if (filename.starts_with(fmt::format("{}-", name)) && filename.ends_with(".zip")) {
            files.push_back(file.path());
        }
    }
    return files;
}

}  // namespace

Journey::Journey() : Journey(Options{}) {}

Journey::Journey(Options options)
    : options(options), folder(ContentFolder().parent_path() / "test-data" / Stage::TestFolder().filename()) {
    // Accounts and caches left by an earlier run of the same test would change its course.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "server");
    if (options.ownBundles) {
        std::filesystem::create_directories(folder / "content");
        LinkContent(folder / "content");
    }
    StartServer();
}

void Journey::StartServer() {
    // A server that is already there is destroyed before the new one is built, so its data folder
    // and port can be taken over.
    server.emplace(server::LocalServer::Options{
        .contentFolder = options.ownBundles ? folder / "content" : ContentFolder(),
        .rulesFolder = ContentFolder() / "../config/server",
        .dataFolder = folder / "server",
        .deployment = Deployment::Load("config/deployment.yaml"),
        .port = port,
        .clock = [this] { return serverTime.load(); },
        .tutorial = options.tutorial,
        .seed = SERVER_SEED});
    deployment = server->ClientDeployment();
    const std::string& origin = server->Origin();
    port = static_cast<uint16_t>(std::stoi(origin.substr(origin.rfind(':') + 1)));
}

void Journey::Start() {
    // A second call acts as a restart of the game: the old world is told to quit before its stage
    // is replaced. The new stage uses the same clock, and the same data if clientName is
    // unchanged.
    if (stage) {
        World::Current().NotifyQuit();
    }
    stage.emplace(StageOptions{.localBundles = false, .clock = clock, .dataFolder = folder / clientName});
    // The game need not speak the language of the machine that runs the test.
    stage->log.Allow("not found use default");
    WebSocket::CountAnswersAsPendingIo();
    // Added to the world of the new stage, before the launch. Between frames the server's time
    // stands still.
    World::Current().frameBegan.Add(Owner::Forever(), [this] { serverTime = clock->Wall(); });
    sdks = &Launch(deployment, desktop::Session::Headless);
}

void Journey::PassFirstDialogs(std::string_view language) {
    stage->Click(fmt::format("SelectLanguage/{}", language));
    stage->Click("PolicyDialog/Confirm");
    stage->WaitUntilGone("PolicyDialog");
}

void Journey::StartAsNewGuest(std::string_view language) {
    Start();
    BecomeNewGuest(language);
}

void Journey::BecomeNewGuest(std::string_view language) {
    PassFirstDialogs(language);
    stage->Click("LoginSelection/OtherWay");
    stage->Click("OtherWayLogin/CreateGuestId");
    stage->Click("CreateGuestId/StartGame");
    WaitForLobby();
}

void Journey::WaitForLobby() {
    stage->WaitFor<SceneLobby>();
    // The lobby can be there while the fade is still up, so both are waited for.
    stage->WaitUntilGone("SceneFadeUp");
}

std::string Journey::MailedCode() const {
    std::ifstream outbox(ServerFolder() / "outbox.txt");
    std::string line;
    std::string last;
    while (std::getline(outbox, line)) {
        last = line;
    }
    // Takes what follows the last space of the last line: "code 4821" gives "4821". Without a
    // space it is the whole line, and with a missing or empty file an empty text.
    return last.substr(last.rfind(' ') + 1);
}

void Journey::WithdrawBundle(std::string_view name) {
    // Among the links made by LinkContent, remove takes away the link and leaves its target.
    for (const fs::path& served : BundleFiles(ServedBundles(), name)) {
        fs::remove(served);
    }
    // The client's own copy has to go as well, or it could do without the download.
    for (const fs::path& cached : BundleFiles(folder / clientName / "cache" / "bundles" / "archives", name)) {
        fs::remove(cached);
    }
}

void Journey::RestoreBundles() {
    const fs::path served = ServedBundles();
    for (const fs::directory_entry& file :
         fs::directory_iterator(ContentFolder() / "remote" / Bundles::PLATFORM_FOLDER)) {
        // Bundles still in place are skipped, since creating a link over an existing name throws.
        if (!fs::exists(served / file.path().filename())) {
            fs::create_symlink(file.path(), served / file.path().filename());
        }
    }
}

void Journey::Command(const std::string& command) {
    Server().Command(Utility::CurrentUserData().GetUserId(), command);
    // The answer to a ping arrives behind whatever the command pushed.
    NetworkHelper::SendPing();
    stage->Step(2);
}

Game& Journey::GetGame() {
    return *stage->WaitFor<Game>();
}

void ExpectListFitsItsRows(const Node& list, const std::vector<Handle<Node>>& rows) {
    // Returns from this function when there are no rows, as front() below needs one.
    ASSERT_FALSE(rows.empty());
    const Rect window = list.WorldRect();
    // Y grows upwards, so the search for the lowest edge starts at the top of the window.
    float lowest = window.Max().y;
    for (const Handle<Node>& row : rows) {
        const Rect place = row->WorldRect();
        EXPECT_GE(place.min.y, window.min.y) << row->name;
        EXPECT_LE(place.Max().y, window.Max().y) << row->name;
        lowest = std::min(lowest, place.min.y);
    }
    // The gap under the last row must be smaller than the first row's height. In a window of 100,
    // three rows of 30 leave 10 and pass; two leave 40 and fail.
    EXPECT_LT(lowest - window.min.y, rows.front()->WorldRect().size.y) << list.name << " has room to spare";
}

}  // namespace qf
