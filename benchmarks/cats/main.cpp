// What it costs the main thread to open the cat picker on a full collection, up to its first portrait.
#include <fmt/format.h>
#include <ctime>

#include "cats/selection/select_inventory_helper.h"
#include "cats/selection/select_panels.h"
#include "tests/support/game_stage/game_stage.h"
#include "ui/game/slot_script.h"

namespace qf {

namespace {

constexpr uint32_t CATS = 250;

/// Processor time, which other programs on the machine don't add to.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void Measure() {
    GameStage stage;
    UserData& user = stage.game.userData;
    const std::vector<UserData::CatData> samples = user.GetCatData();
    for (uint32_t slot = 0; slot < CATS; ++slot) {
        wire::Cat cat = samples[slot % samples.size()].cat;
        const int number = static_cast<int>(slot);
        cat.id = slot + 1;
        cat.appearance = {number % 7, number / 7 % 4, number / 28 % 4};
        user.UpdateCatData(cat, slot);
    }

    const double start = ThreadMilliseconds();
    SelectInventoryHelper::CreateSelectCatPanel(SelectInventoryHelper::ConvertCatData(user.GetCatData()), {},
                                                stage.game.resourceLoader,
                                                {.defaultSort = SortType::COMBAT_POWER});
    const Handle<SlotScript> first = World::Current().FindComponent<SlotScript>();
    stage.StepUntil([first] { return first->GetImage()->sprite != nullptr; });
    fmt::print("open_250_cats_ms {:.2f} ms\n", ThreadMilliseconds() - start);
}

}  // namespace

}  // namespace qf

int main() {
    qf::Measure();
}
