/*
 * Reads the deployment settings from YAML, writes them back and makes one set current for the run.
 * Each section has one function that pairs YAML names with fields and hands every pair to a
 * visitor. Reading, writing, trimming and redirecting are just different visitors, so the names
 * cannot drift apart between them.
 */
#include "platform/deployment/deployment.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <stdexcept>
#include <type_traits>

#include "engine/base/run_state.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/websocket/web_socket.h"

namespace qf {
namespace {

// The parameter is auto& so that the same list serves a constant deployment when writing and a
// changeable one when reading. A line added here makes the setting compulsory in every file that
// is loaded.
void ForEachAddress(auto& addresses, auto visit) {
    visit("login_local", addresses.login[0]);
    visit("login_trunk", addresses.login[1]);
    visit("login_beta", addresses.login[2]);
    visit("login_release", addresses.login[3]);
    visit("bundle_data", addresses.bundleData);
    visit("publisher_data", addresses.publisherData);
    visit("publisher_site", addresses.publisherSite);
    visit("harvo_id", addresses.harvoId);
    visit("payment", addresses.payment);
    visit("push", addresses.push);
    visit("activity_collector", addresses.activityCollector);
    visit("exception_collector", addresses.exceptionCollector);
    visit("help_desk", addresses.helpDesk);
    visit("stand_ins", addresses.standIns);
}

void ForEachKey(auto& keys, auto visit) {
    visit("exception_collector_access_key", keys.exceptionCollectorAccessKey);
    visit("help_desk_app_id", keys.helpDeskAppId);
    visit("help_desk_client_id", keys.helpDeskClientId);
    visit("store_public_key", keys.storePublicKey);
}

void ForEachPluginSetting(auto& plugins, auto visit) {
    visit("harvo_game_id", plugins.HARVOGameID);
    visit("game_code_name", plugins.GameCodeName);
    visit("apps_flyer_key", plugins.AppsFlyerHARVOKey);
    visit("app_id_ios", plugins.AppIDIOS);
    visit("ad_banner_android", plugins.AdMobBannerAdIDAndroid);
    visit("ad_banner_ios", plugins.AdMobBannerAdIDIOS);
    visit("ad_interstitial_android", plugins.AdMobInterstitialAdIDAndroid);
    visit("ad_interstitial_ios", plugins.AdMobInterstitialAdIDIOS);
    visit("line_channel_id", plugins.LineChannelID);
    visit("push_app_id", plugins.PushNotificationAppID);
    visit("push_sender_number", plugins.PushNotificationGCNNumber);
    visit("push_client_token", plugins.PushNotificationClientToken);
    visit("facebook_app_id", plugins.FacebookAppId);
    visit("facebook_client_token", plugins.FacebookClientToken);
    visit("adjust_app_token", plugins.AdjustAppToken);
    visit("adjust_secret_key", plugins.AdjustSecretKey);
    visit("adjust_purchase_token", plugins.AdjustPurchaseToken);
}

// Returns a visitor that fills one field at a time, with the field's own type choosing the
// conversion. A missing section, a missing name and a value of the wrong kind all end in the same
// error, which names the setting, such as "addresses.payment".
auto ReadFrom(const YAML::Node& root, const char* section) {
    return [=](const char* name, auto& setting) {
        try {
            // The captured root is constant here, so looking up an absent name does not create it
            // but yields a node whose conversion throws.
            setting = root[section][name].template as<std::decay_t<decltype(setting)>>();
        } catch (const YAML::Exception&) {
            throw std::runtime_error(
                fmt::format("The deployment setting {}.{} is missing or malformed.", section, name));
        }
    };
}

// Holds the root by reference, so the visitor must not outlive it. Sections come into being with
// the first value written to them.
auto WriteTo(YAML::Node& root, const char* section) {
    return [&root, section](const char* name, const auto& setting) { root[section][name] = setting; };
}

YAML::Node ParseYaml(std::string_view yaml) {
    try {
        const YAML::Node root = YAML::Load(std::string(yaml));
        // An empty file parses without error into a null node, which this catches. The exception
        // thrown here is not a YAML one, so it passes the handler below unchanged.
        if (!root.IsMap()) {
            throw std::runtime_error("The deployment file holds no settings.");
        }
        return root;
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("The deployment file is not valid YAML ({}).", error.what()));
    }
}

}  // namespace

Deployment Deployment::Load(const std::filesystem::path& file) {
    const auto yaml = Files::Read(file);
    if (!yaml) {
        throw std::runtime_error(fmt::format("The deployment file {} cannot be read.", file.string()));
    }
    return Parse(*yaml);
}

Deployment Deployment::Parse(std::string_view yaml) {
    const YAML::Node root = ParseYaml(yaml);
    Deployment deployment;
    ForEachAddress(deployment.addresses, ReadFrom(root, "addresses"));
    ForEachAddress(deployment.addresses, [](const char*, std::string& address) {
        // Cuts all slashes at the end: in "a/b//" the last other character is at 2, so everything
        // from 3 on goes. If there is none, npos + 1 wraps to 0 and the text becomes empty.
        address.erase(address.find_last_not_of('/') + 1);
    });
    ForEachKey(deployment.keys, ReadFrom(root, "keys"));
    ForEachPluginSetting(deployment.plugins, ReadFrom(root, "plugins"));
    // The one optional setting: when it is absent or not a scalar, the path stays empty.
    if (const YAML::Node trustRoot = root["extra_trust_root"]; trustRoot && trustRoot.IsScalar()) {
        deployment.extraTrustRoot = trustRoot.Scalar();
    }
    return deployment;
}

const Deployment& Deployment::Current() {
    return RunState<Deployment>();
}

void Deployment::Use(Deployment deployment) {
    // Both calls read the path before the last line moves the deployment away.
    Http::TrustExtraRoot(deployment.extraTrustRoot);
    WebSocket::TrustExtraRoot(deployment.extraTrustRoot);
    RunState<Deployment>() = std::move(deployment);
}

// Overwrites every address first, then adds the paths that tell three of the services apart on the
// shared server. The origin is used as given, so it should not end in a slash. Keys and plugin
// settings stay as they are.
void Deployment::PointAt(const std::string& origin) {
    ForEachAddress(addresses, [&](const char*, std::string& address) { address = origin; });
    addresses.harvoId += "/harvo";
    addresses.helpDesk += "/helpdesk";
    addresses.standIns += "/standin";
}

// Goes through the same lists as Parse, so the result has every setting that Parse demands.
std::string Deployment::ToYaml() const {
    YAML::Node root;
    ForEachAddress(addresses, WriteTo(root, "addresses"));
    root["extra_trust_root"] = extraTrustRoot;
    ForEachKey(keys, WriteTo(root, "keys"));
    ForEachPluginSetting(plugins, WriteTo(root, "plugins"));
    return YAML::Dump(root) + '\n';
}

void Deployment::Save(const std::filesystem::path& file) const {
    Files::WriteAtomically(file, ToYaml());
}

// Refers to the plugin part of the current deployment rather than to a copy, so it follows a later
// Use.
const PluginInfo& PluginInfo::Get() {
    return Deployment::Current().plugins;
}

}  // namespace qf
