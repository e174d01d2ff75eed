/*
 * Passes a file's text or a parser's result on to callbacks, and turns a missing file or an
 * exception into a message for the caller's failure handler.
 */
#include "data/loading/database_utility.h"

#include "engine/base/dispatcher.h"
#include "engine/bundles/bundles.h"

namespace qf::DatabaseUtility {
namespace {

void Report(const OnFailure& onFailure, const std::string& message) {
    if (onFailure) {
        onFailure(message);
    } else {
        Log::Error("{}", message);
    }
}

}  // namespace

void LoadFile(std::string fileName, Owner owner, std::function<void(std::string text)> callback,
              OnFailure onFailure) {
    Bundles::Load<TextAsset>(fileName, std::move(owner), [=](const Ref<TextAsset>& asset) {
        if (!asset) {
            Report(onFailure, fileName + ": file not found");
            return;
        }
        // `asset` still refers to the text here, so it can be passed on after the release by name.
        Assets::Release(fileName);
        CallIfSet(callback, asset->text);
    });
}

void ReadData(Owner owner, std::function<Action()> parse, OnFailure onFailure) {
    // An exception from `parse` takes the place of the continuation, so nothing goes on with
    // half-read data.
    RunJob(
        std::move(owner), std::move(parse), [](const Action& continuation) { CallIfSet(continuation); },
        [onFailure = std::move(onFailure)](const std::exception& error) { Report(onFailure, error.what()); });
}

}  // namespace qf::DatabaseUtility
