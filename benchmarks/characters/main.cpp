// What it takes to build the fourteen cats of a match, from a fresh builder to the last cat dressed.
#include <fmt/format.h>

#include <chrono>

#include "characters/character_builder.h"
#include "characters/config/character_config.h"
#include "core/loading/resource_loader.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf {
namespace {

constexpr int CATS = 14;
constexpr int TEAM = 7;

void Measure() {
    GameStage stage;
    const ResourceLoader& loader = stage.game.resourceLoader;
    const std::vector<int> models = loader.GetCharacterConfig().ModelList();
    Lifetime owner;

    // Wall time: the textures are merged on worker threads.
    const auto start = std::chrono::steady_clock::now();
    const Handle<CharacterBuilder> builder = CharacterBuilder::New(loader);
    int built = 0;
    for (int index = 0; index < CATS; ++index) {
        const bool home = index < TEAM;
        const CharacterBuilder::CreateOption option{
            .ModelId = models.at(home ? index % 7 : (7 + index) % models.size()),
            .FaceId = index % 4,
            .SkinId = index % 4,
            .OutfitId = home ? 0 : 1,
            .Number = index % TEAM + 1};
        builder->Create(option, owner, [&built](const Handle<Node>&) { ++built; });
    }
    stage.StepUntil([&built] { return built == CATS; });
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    fmt::print("build_14_cats_ms {:.1f} ms\n", elapsed.count());
}

}  // namespace
}  // namespace qf

int main() {
    qf::Measure();
}
