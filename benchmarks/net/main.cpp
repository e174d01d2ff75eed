// How long the largest reply, a full account, takes from its packet to its event.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "net/client/api_translator.h"
#include "net/client/delegate_receiver.h"
#include "net/wire/codec.h"
#include "net/wire/replies.h"

namespace qf {
namespace {

// Encodes one made-up account once, outside the clock, then reads and dispatches that same packet
// 2000 times and prints the median in microseconds. Nothing is subscribed to the receiver here, so
// no handler's work is added to the time.
constexpr size_t CATS = 100;
constexpr size_t STACKS_PER_LIST = 100;
constexpr size_t RUNS = 2000;

wire::reply::UserData MakeAccount() {
    const wire::Cat cat{
        .id = 1'000'000,
        .name = "แมวส้มจอมซน",
        .stats = std::vector<uint32_t>(12, 250),
        .equipments = std::vector<wire::CatEquipment>(3),
    };
    const wire::Team team{.instruction_slot = {0, 1}, .cats_slot = {0, 1, 2, 3, 4, 5, 6}};

    wire::reply::UserData account;
    account.currency.resize(8);
    account.inventory.cats.assign(CATS, cat);
    // Entries made by resize hold default values: these lists weigh by their number, while the
    // cats above are copies of a filled one.
    account.inventory.items.resize(STACKS_PER_LIST);
    account.inventory.unique.resize(STACKS_PER_LIST);
    account.inventory.equipments.resize(STACKS_PER_LIST);
    account.inventory.furnitures.resize(STACKS_PER_LIST);
    account.teams.assign(5, team);
    account.mission_daily.data.assign(8, {.mission_id = "daily_play_matches"});
    account.mission_weekly = account.mission_daily;
    return account;
}

double MedianDecodeMicroseconds() {
    using Clock = std::chrono::steady_clock;

    const Vusk::PacketWriter packet = wire::Encode(MakeAccount());
    DelegateReceiver receiver;
    std::vector<double> times;
    for (size_t run = 0; run < RUNS; ++run) {
        const Clock::time_point start = Clock::now();
        // A new reader for each run starts at the beginning of the packet, and making it belongs
        // to the timed work.
        Vusk::PacketReader reader(packet.GetContent());
        ApiTranslator::DispatchPacket(receiver, reader);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[RUNS / 2];
}

}  // namespace
}  // namespace qf

int main() {
    fmt::print("snapshot_decode_us {:.1f} us\n", qf::MedianDecodeMicroseconds());
}
