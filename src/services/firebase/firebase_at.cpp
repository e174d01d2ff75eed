/*
 * Forwards events, screen views and the user id to the analytics SDK once Firebase is ready. Setup
 * waits for FirebaseCore, turns collection on, subscribes to scene changes and last of all sets a
 * flag in the run state. SetUserId and LogEvent look at that flag first and return if it is not
 * set. An event's values are turned into text and then parsed into the type that each parameter
 * asks for.
 */
#include "services/firebase/firebase_at.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/run_state.h"
#include "engine/scene/world.h"
#include "platform/sdk/firebase.h"
#include "platform/sdk/sdks.h"
#include "services/firebase/firebase_core.h"

namespace qf::Vusk::FirebaseAT {
namespace {

struct State {
    bool inited = false;
};

// The whole text has to be the number: "12" gives 12, while "12a", empty text and a number out of
// range fail.
template <class Number>
Number ParseWhole(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) {
        Fail("the analytics value \"{}\" is not a number of its type", text);
    }
    return number;
}

sdk::Analytics::Parameter Convert(const ParamData& parameter) {
    const std::string text =
        std::visit([](const auto& value) { return fmt::to_string(value); }, parameter.value);
    const double* real = std::get_if<double>(&parameter.value);
    switch (parameter.type) {
        case ValueType::LONG:
            // An integer parse would stop at a decimal point, so a double is first rounded to
            // whole digits: 3.7 becomes "4".
            return {parameter.name, ParseWhole<int64_t>(real ? fmt::format("{:.0f}", *real) : text)};
        case ValueType::DOUBLE:
            return {parameter.name, ParseWhole<double>(text)};
        default:
            return {parameter.name, text};
    }
}

}  // namespace

Routine Setup() {
    Log::Info("FirebaseAT Setup");
    co_await FirebaseCore::Setup();
    if (!FirebaseCore::IsReady()) {
        Log::Error("FirebaseAT: Initialization failed");
        co_return;
    }
    sdk::Current().GetAnalytics().SetCollectionEnabled(true);
    World::Current().activeSceneChanged.Add(Owner::Forever(),
                                            [](Handle<Scene> scene) { SetCurrentScreen(scene->Name(), ""); });
    RunState<State>().inited = true;
}

void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    LogEvent("screen_view", {{"screen_name", screenName}, {"screen_class", screenClass}});
}

void SetUserId(const std::string& userId) {
    if (RunState<State>().inited) {
        sdk::Current().GetAnalytics().SetUserId(userId);
    }
}

void LogEvent(const std::string& name, const std::vector<ParamData>& parameters) {
    // Checked before the conversion, so an unsuitable value throws only after set-up has
    // succeeded.
    if (!RunState<State>().inited) {
        return;
    }
    std::vector<sdk::Analytics::Parameter> converted;
    for (const ParamData& parameter : parameters) {
        converted.push_back(Convert(parameter));
    }
    sdk::Current().GetAnalytics().LogEvent(name, converted);
}

}  // namespace qf::Vusk::FirebaseAT
