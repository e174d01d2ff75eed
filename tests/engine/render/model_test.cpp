#include "engine/render/model.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

constexpr const char* CAT = "cats/characters/meshes/0";

TEST(Model, ArrivesInTheGamesSpaceWithItsFrontsOutside) {
    Stage stage;
    const Handle<Node> cat = Model::Create(Assets::Get<ModelAsset>(CAT), "Cat");
    EXPECT_GT(cat->FindDeep("arm_R")->Position().x, 0);

    const MeshRenderer& skin = *cat->Find("skin")->GetComponent<MeshRenderer>();
    const std::vector<MeshVertex>& vertices = skin.mesh->Vertices();
    const std::vector<std::uint32_t>& indices = skin.mesh->Indices();
    float agreement = 0;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const MeshVertex& a = vertices[indices[first]];
        const Vec3 front = glm::cross(vertices[indices[first + 1]].position - a.position,
                                      vertices[indices[first + 2]].position - a.position);
        agreement += glm::dot(front, a.normal);
    }
    EXPECT_GT(agreement, 0);
}

TEST(Model, EachCopyIsBentByItsOwnBones) {
    Stage stage;
    const Handle<Node> first = stage.Build(fmt::format("Model: {{source: {}}}", CAT));
    const Handle<Node> second = Instantiate(first);
    const float height = WorldBoundsOf(*first).max.y;

    const Handle<Node> head = second->FindDeep("head");
    head->SetPosition(head->Position() + UP_AXIS);
    EXPECT_FLOAT_EQ(WorldBoundsOf(*first).max.y, height);
    EXPECT_NEAR(WorldBoundsOf(*second).max.y, height + 1, 1e-3);
}

TEST(Model, ADamagedFileIsRefusedOrReadButNeverOverrun) {
    Stage stage;
    const AssetFile whole = Assets::Read(CAT).value();
    AssetFile cut = whole;
    cut.bytes.resize(cut.bytes.size() / 2);
    EXPECT_THROW(ModelAsset::FromAsset(cut), std::exception);

    // The description comes first; a nine in place of a digit spoils a count, an offset or an index.
    const std::size_t description = whole.bytes.find("BIN");
    int refused = 0;
    for (std::size_t place = 0; place < description; place += 7) {
        if (std::isdigit(static_cast<unsigned char>(whole.bytes[place])) != 0) {
            AssetFile spoiled = whole;
            spoiled.bytes[place] = '9';
            try {
                ModelAsset::FromAsset(spoiled);
            } catch (const std::exception&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace qf
