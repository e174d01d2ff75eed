// What it costs the main thread to open the cat picker on a full collection, up to its first portrait.
#include <fmt/format.h>
#include <chrono>

#include "cats/selection/select_inventory_helper.h"
#include "cats/selection/select_panels.h"
#include "tests/support/game_stage/game_stage.h"
#include "ui/game/slot_script.h"

namespace qf {

namespace {

constexpr uint32_t CATS = 250;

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

    const auto start = std::chrono::steady_clock::now();
    SelectInventoryHelper::CreateSelectCatPanel(SelectInventoryHelper::ConvertCatData(user.GetCatData()), {},
                                                stage.game.resourceLoader,
                                                {.defaultSort = SortType::COMBAT_POWER});
    const Handle<SlotScript> first = World::Current().FindComponent<SlotScript>();
    stage.StepUntil([first] { return first->GetImage()->sprite != nullptr; });
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    fmt::print("open_250_cats_ms {:.2f} ms\n", taken.count());
}

}  // namespace

}  // namespace qf

int main() {
    qf::Measure();
}
