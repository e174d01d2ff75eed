/*
 * Turns the server's remaining seconds into running countdowns. Ticket timers also publish when
 * the next ticket comes and ask the server for a refresh when it is due, while gacha and generator
 * countdowns call the handler they were given. The destructors clean up the countdowns that these
 * classes create.
 */
#include "core/state/game_timer.h"

#include "core/loading/format.h"
#include "net/client/network_helper.h"

namespace qf {
namespace {

template <class T>
void Discard(const Handle<CountdownTimer<T>>& timer) {
    if (timer) {
        timer->Cleanup();
    }
}

}  // namespace

// `key` is copied rather than moved because the countdown's initialiser still reads the parameter.
TicketTimer::TicketTimer(std::string key, Action requestRefresh)
    : key(key), requestRefresh(std::move(requestRefresh)), countdown(CountdownTimerString::New(key)) {}

TicketTimer::~TicketTimer() {
    Discard(countdown);
}

void TicketTimer::SetTimer(uint64_t seconds) {
    nextTicket.SetValue(Utility::ConvertSecondToDateTime(static_cast<int>(seconds)));
    if (seconds == 0) {
        countdown->CancelCountdown(key);
    } else {
        countdown->StartCountdown(key, static_cast<int>(seconds), requestRefresh);
    }
}

GameTimer::GameTimer()
    : singlePlayerTicketTimer("SinglePlayerTicketTimer", NetworkHelper::SendUpdateRegenTicketSingle),
      multiPlayerTicketTimer("MultiPlayerTicketTimer", NetworkHelper::SendUpdateRegenTicketMulti) {}

GameTimer::~GameTimer() {
    Discard(gachaTimer);
    Discard(missionCountdownTimer);
    Discard(generateItemTimer);
}

void GameTimer::SetGachaTimer(const std::vector<wire::GachaActive>& gachaActives, const Action& onFinish) {
    // The exchange empties the member before new ids are collected, so it lists just the
    // countdowns started by the latest call, for the next one to cancel.
    for (const std::string& id : std::exchange(currentGachaTimerId, {})) {
        gachaTimer->CancelCountdown(id);
    }
    for (const wire::GachaActive& gacha : gachaActives) {
        if (gacha.remain != 0) {
            currentGachaTimerId.push_back(GetGachaTimerId(gacha.gacha_id));
            gachaTimer->StartCountdown(currentGachaTimerId.back(), static_cast<int>(gacha.remain), onFinish);
        }
    }
}

void GameTimer::SetGenerateItemTimer(const std::vector<wire::HomeGenData>& data,
                                     const OnGeneratorDue& onFinish) {
    for (const wire::HomeGenData& generator : data) {
        // Cancelled first because the update leaves a countdown alone when nothing remains:
        // generator 4 with 0 stops, generator 5 with 60 starts again from 60.
        generateItemTimer->CancelCountdown(generator.id);
        UpdateGenerateItemTimer(generator.id, generator.remain, onFinish);
    }
}

void GameTimer::UpdateGenerateItemTimer(uint32_t id, uint64_t remain, OnGeneratorDue onFinish) {
    if (remain != 0) {
        // The id and the handler are captured by value, since the countdown outlasts this call.
        generateItemTimer->StartCountdown(id, static_cast<int>(remain),
                                          [id, onFinish] { CallIfSet(onFinish, id); });
    }
}

}  // namespace qf
