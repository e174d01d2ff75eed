/*
 * Passes event names on to the activity collector and to Firebase, and takes screenshots in two
 * chained steps. The capture's status decides whether the sound and the effect run, and the
 * caller's callback travels through both steps.
 */
#include "core/state/analytics.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "services/collectors/activity_collector.h"
#include "services/firebase/firebase_at.h"
#include "services/support/capture_effect.h"
#include "services/support/capture_screenshot.h"
#include "ui/sound/sound_fx_player.h"

namespace qf::Utility {

void SendActivity(const std::string& eventName) {
    Log::Info("Send Activity: {}", eventName);
    Vusk::ActivityCollector::SendUserActivity(eventName);
}

void SendFirebaseLog(const std::string& eventName) {
    Vusk::FirebaseAT::LogEvent(eventName);
}

void CaptureScreenWithDatetime(
    const std::string& filename, Owner owner,
    std::function<void(const std::string& status, std::optional<std::string> path)> callback) {
    const DateTime now = Time::LocalNow();
    // Zero-padding makes the names sort by time: "cat.png" on 5 March 2024 at 09:07:02 becomes
    // "20240305-09-07-02_cat.png".
    const std::string stamped = fmt::format("{:04}{:02}{:02}-{:02}-{:02}-{:02}_{}", now.year, now.month,
                                            now.day, now.hour, now.minute, now.second, filename);
    CaptureScreenshot::Capture(
        stamped, owner,
        [owner, callback = std::move(callback)](const std::string& status, std::optional<std::string> path) {
            if (status != "ok") {
                // Callers may pass an empty callback.
                if (callback) {
                    callback(status, std::move(path));
                }
                return;
            }
            SoundFxPlayerEx::PlaySfx(SoundFxPlayerEx::SfxSoundType::SaveScreen);
            // `status` is a reference here, so the inner lambda copies it: the effect may end
            // after this handler has returned.
            CaptureEffect::Play(owner, [callback, status, path = std::move(path)] {
                if (callback) {
                    callback(status, path);
                }
            });
        });
}

}  // namespace qf::Utility
