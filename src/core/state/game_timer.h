/// The client's side of the server's countdowns: tickets, gacha offers, missions and the house's generators.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "net/wire/records.h"
#include "ui/kit/countdown/countdown_timer.h"
#include "ui/observable/pub_sub.h"

namespace qf {

/// The regeneration of one kind of ticket.
class TicketTimer {
public:
    /// When the next ticket comes; none while no regeneration is pending.
    using NextTicket = std::optional<WallTime>;

    /// `requestRefresh` asks the server for the count when a ticket is due.
    TicketTimer(std::string key, Action requestRefresh);
    ~TicketTimer();

    Vusk::PubSubValue<NextTicket> nextTicket;
    /// The seconds that one ticket takes.
    Vusk::PubSubValue<int> timeMax;
    /// Raised only by whoever relays `nextTicket`.
    Event<NextTicket> onTimer;

private:
    friend class GameTimer;
    /// The seconds until the next ticket; 0 for none.
    void SetTimer(uint64_t seconds);

    std::string key;
    Action requestRefresh;
    Handle<CountdownTimerString> countdown;
};

class GameTimer : public Lifetime {
public:
    using OnGeneratorDue = std::function<void(uint32_t id)>;

    /// By mission type.
    static constexpr std::array missionKey{"MissionDailyTimer", "MissionWeeklyTimer"};

    GameTimer();
    ~GameTimer();

    /// The server's seconds until the next ticket; 0 stops the countdown and publishes none.
    void SetSinglePlayerTicketTimer(uint64_t timer) { singlePlayerTicketTimer.SetTimer(timer); }
    void SetMultiPlayerTicketTimer(uint64_t timer) { multiPlayerTicketTimer.SetTimer(timer); }
    /// The seconds that one ticket takes to come back.
    void SetSinglePlayerTicketTimeMax(int32_t value) { singlePlayerTicketTimer.timeMax.SetValue(value); }
    void SetMultiPlayerTicketTimeMax(int32_t value) { multiPlayerTicketTimer.timeMax.SetValue(value); }

    /// Replaces all gacha countdowns. An offer with nothing remaining has no end.
    void SetGachaTimer(const std::vector<wire::GachaActive>& gachaActives, const Action& onFinish);
    static std::string GetGachaTimerId(const std::string& id) { return "gacha_" + id; }

    /// A listed generator with nothing remaining loses its countdown; those not listed keep theirs.
    void SetGenerateItemTimer(const std::vector<wire::HomeGenData>& data, const OnGeneratorDue& onFinish);
    /// With nothing remaining, a running countdown goes on.
    void UpdateGenerateItemTimer(uint32_t id, uint64_t remain, OnGeneratorDue onFinish);

    CountdownTimerString& GetMissionCountdownTimer() const { return *missionCountdownTimer; }

    TicketTimer singlePlayerTicketTimer;
    TicketTimer multiPlayerTicketTimer;

private:
    Handle<CountdownTimerString> gachaTimer = CountdownTimerString::New("GachaTimer");
    Handle<CountdownTimerString> missionCountdownTimer = CountdownTimerString::New("MissionTimer");
    Handle<CountdownTimerUint> generateItemTimer = CountdownTimerUint::New("GenerateItemTimer");
    std::vector<std::string> currentGachaTimerId;
};

}  // namespace qf
