/*
 * Loads a cat model, poses its bones and checks the geometry and the pictures that result. Some
 * tests read vertices, normals and world bounds straight from nodes, while one skins a
 * three-vertex mesh whose results can be worked out by hand. Another draws five posed cats
 * together and then singly, comparing pixels, and the last feeds damaged bytes to the reader. A
 * Stage is set up first wherever assets or nodes are used.
 */
#include "engine/render/model.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

constexpr const char* CAT = "cats/characters/meshes/0";

TEST(Model, ArrivesInTheGamesSpaceWithItsFrontsOutside) {
    Stage stage;
    const Handle<Node> cat = Model::Create(Assets::Get<ModelAsset>(CAT), "Cat");
    // A model left mirrored along x would bring arm_R out on the negative side.
    EXPECT_GT(cat->FindDeep("arm_R")->Position().x, 0);

    const MeshRenderer& skin = *cat->Find("skin")->GetComponent<MeshRenderer>();
    const std::vector<MeshVertex>& vertices = skin.mesh->Vertices();
    const std::vector<std::uint32_t>& indices = skin.mesh->Indices();
    float agreement = 0;
    // Takes three indices for each triangle. The cross product of two edges points out of the
    // front, and its length is twice the area, so large triangles weigh more in the sum. With
    // corners (0,0,0), (1,0,0) and (0,1,0) it is (0,0,1), which agrees with a normal along z.
    // Reversed winding would turn the sum negative.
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
    // Measured before the other copy is bent, so that bones shared between the copies would show
    // up as a changed height.
    const float height = WorldBoundsOf(*first).max.y;

    const Handle<Node> head = second->FindDeep("head");
    head->SetPosition(head->Position() + UP_AXIS);
    EXPECT_FLOAT_EQ(WorldBoundsOf(*first).max.y, height);
    EXPECT_NEAR(WorldBoundsOf(*second).max.y, height + 1, 1e-3);
}

TEST(Model, BendingBlendsTheBonesOfEachVertexAndKeepsTheRest) {
    const std::vector<MeshVertex> rest{
        {.position = {1, 0, 0}, .normal = {1, 0, 0}, .uv = {0.25F, 0.5F}, .color = {10, 20, 30, 40}},
        {.position = {0, 0, 1}, .normal = {0, 0, 1}},
        {.position = {1, 1, 0}, .normal = {1, 0, 0}},
    };
    // The first vertex follows bone 0 alone, the second is shared half and half, and the third
    // follows bone 1 alone.
    const std::vector<BoneWeights> weights{{.bones = {0}, .weights = {1}},
                                           {.bones = {0, 1}, .weights = {0.5F, 0.5F}},
                                           {.bones = {1}, .weights = {1}}};
    // The second bone sits one unit up when at rest.
    const Mat4 secondAtRest = glm::translate(Mat4(1), Vec3(0, 1, 0));
    // The inverse rest matrices bring a vertex into its bone's own space before the pose is
    // applied. Without the second one, the bone's rest height of one would be added twice.
    const Mesh mesh(rest, {0, 1, 2}, weights, {Mat4(1), glm::inverse(secondAtRest)});

    const Mat4 moved = glm::translate(Mat4(1), Vec3(3, 0, 0));
    const Mat4 turned = secondAtRest * glm::rotate(Mat4(1), glm::radians(90.0F), Vec3(0, 1, 0));
    std::vector<MeshVertex> posed;
    mesh.Skin(std::array{moved, turned}, posed);
    ASSERT_EQ(posed.size(), 3);
    const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5F; };
    EXPECT_TRUE(near(posed[0].position, {4, 0, 0}));
    EXPECT_TRUE(near(posed[0].normal, {1, 0, 0}));
    EXPECT_EQ(posed[0].uv, rest[0].uv);
    EXPECT_EQ(posed[0].color, rest[0].color);
    // Bone 0 takes (0,0,1) to (3,0,1) and bone 1 takes it to (1,0,0); half of each gives
    // (2,0,0.5).
    EXPECT_TRUE(near(posed[1].position, {2, 0, 0.5F}));
    // The blended normal is not brought back to unit length: half of (0,0,1) plus half of (1,0,0).
    EXPECT_TRUE(near(posed[1].normal, {0.5F, 0, 0.5F}));
    // In the bone's space (1,1,0) is (1,0,0), the quarter turn makes it (0,0,-1), and the rest
    // height lifts it to (0,1,-1).
    EXPECT_TRUE(near(posed[2].position, {0, 1, -1}));
    EXPECT_TRUE(near(posed[2].normal, {0, 0, -1}));

    // A bone that the pose leaves out keeps its vertices where they were made.
    mesh.Skin(std::array{moved}, posed);
    // Half of the moved (3,0,1) and half of the resting (0,0,1) make (1.5,0,1).
    EXPECT_TRUE(near(posed[1].position, {1.5F, 0, 1}));
    EXPECT_TRUE(near(posed[2].position, {1, 1, 0}));
}

// The cats of a frame are bent side by side on several threads; each must still be drawn in its own pose.
TEST(Model, CatsBentInOneFrameLookAsEachDoesAlone) {
    Stage stage{{.size = {600, 150}}};
    stage.Build("{position: [0, 0.8, -10], Camera: {orthographic: true, orthographicSize: 0.9}}");
    std::vector<Handle<Node>> cats;
    for (int index = 0; index < 5; ++index) {
        // The view is 1.8 units high and four times as wide, 7.2 units, so each of five cats gets
        // 1.44 units or 120 pixels.
        const Handle<Node> cat =
            stage.Build(fmt::format("{{position: [{}, 0, 0], rotation: [0, {}, 0], Model: {{source: {}}}}}",
                                    (index - 2) * 1.44F, index * 20 - 40, CAT));
        const Handle<Node> head = cat->FindDeep("head");
        head->SetLocalRotation(head->LocalRotation() * FromEuler({index * 8.0F, 0, index * -6.0F}));
        cats.push_back(cat);
    }
    const Ref<Texture> together = stage.Picture("together");

    const int width = together->Width() / static_cast<int>(cats.size());
    for (std::size_t alone = 0; alone < cats.size(); ++alone) {
        for (std::size_t other = 0; other < cats.size(); ++other) {
            // Sets every cat on each pass, since the one shown in the pass before has to go away
            // again.
            cats[other]->SetActive(other == alone);
        }
        const Ref<Texture> picture = stage.Picture(fmt::format("alone-{}", alone));
        int differing = 0;
        int drawn = 0;
        for (int y = 0; y < together->Height(); ++y) {
            // Compares just this cat's slot, because the other slots are empty in the picture
            // taken alone.
            for (int x = static_cast<int>(alone) * width; x < static_cast<int>(alone + 1) * width; ++x) {
                differing += picture->Pixel(x, y) != together->Pixel(x, y) ? 1 : 0;
                // The corner pixel stands for the background. Counting what differs from it keeps
                // two empty pictures from passing as equal.
                drawn += picture->Pixel(x, y) != picture->Pixel(0, 0) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << "cat " << alone;
        EXPECT_GT(drawn, 500) << "cat " << alone;
    }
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
    // Every seventh byte is a sample that keeps the number of parses small.
    for (std::size_t place = 0; place < description; place += 7) {
        if (std::isdigit(static_cast<unsigned char>(whole.bytes[place])) != 0) {
            AssetFile spoiled = whole;
            spoiled.bytes[place] = '9';
            try {
                // Reading without complaint is accepted too, as a changed digit can still describe
                // a valid model. An exception not derived from std::exception would fail the test.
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
