/*
 * Writes small YAML templates as text, instantiates them and inspects the nodes that come out. The
 * card component has fields of several kinds, so one template can exercise text, colours, enums,
 * references and nested templates. The tests cover how includes, parameters and styles combine,
 * how copies treat references, which messages mistakes give and how rectangles are laid out.
 */
#include "tests/engine/scene/scene_fixture.h"

namespace qf {
namespace {

struct Card : Component {
    enum class Suit { Paws, FishBones };

    // Ties the YAML names to the members; a name that is not listed here is reported as an unknown
    // field.
    void Describe(Fields& fields) override {
        fields("text", text);
        fields("color", color);
        fields("suit", suit);
        fields("links", links);
        fields("row", row);
    }

    std::string text;
    Color color;
    Suit suit = Suit::Paws;
    std::vector<Handle<Card>> links;
    Template<Card> row;
};

QF_COMPONENT(Card);

using TemplateTest = SceneTest;

TEST_F(TemplateTest, IncludesParametersRepeatsAndStylesCombine) {
    // The style gives both a colour and a text. The number after the slash is the alpha, so
    // $ink/0.5 becomes (1, 0, 0, 0.5).
    source->files["theme"] = "{colors: {ink: '#FF0000'}, styles: {inked: {color: $ink/0.5, text: styled}}}";
    source->files["Kit/Part"] = R"(
        params: {text: none}
        Card: {links: [Label]}
        children: [{name: Label, Card: {style: inked, text: $text}}])";
    // The list makes Part_1 and Part_2. For the second, $item is b, which replaces the default of
    // `text`, reaches the label as $text and wins over the style's own text. `set` then changes a
    // field deep inside the included part.
    source->files["Prefabs/Whole"] = R"(
        children:
          - each: [a, b]
            name: Part_$number
            use: Kit/Part
            with: {text: $item}
            set: {Label: {Card: {suit: fish-bones}}})";

    const Handle<Node> whole = Instantiate("Prefabs/Whole");
    EXPECT_EQ(whole->name, "Whole(Clone)");
    const Handle<Card> label = whole->Find("Part_2")->GetComponent<Card>()->links.at(0);
    EXPECT_EQ(label->GetNode().Path(), "Whole(Clone)/Part_2/Label");
    EXPECT_EQ(label->text, "b");
    EXPECT_EQ(label->color, (Color{1, 0, 0, 0.5F}));
    EXPECT_EQ(label->suit, Card::Suit::FishBones);
}

TEST_F(TemplateTest, ACopyRemapsItsInnerReferencesAndKeepsTheOuterOnes) {
    source->files["List"] = R"(
        Card: {row: Row}
        children:
          - {name: Row, active: false, Card: {links: [Inner, ..]}, children: [{name: Inner, Card: }]})";
    // Row is an inactive child that serves as a template. Inner lies within it and has to point
    // into the copy, while `..` lies outside and has to stay the original list.
    const Handle<Card> list = Instantiate("List")->GetComponent<Card>();
    const Handle<Card> row = list->row.Instantiate(list->GetNode());

    // The copy runs although the row it was made from is inactive.
    EXPECT_TRUE(row->IsRunning());
    EXPECT_EQ(row->links.at(0)->GetNode().Path(), "List(Clone)/Row(Clone)/Inner");
    EXPECT_EQ(row->links.at(1), list);
}

TEST_F(TemplateTest, MistakesAreNamed) {
    // Each text is used as the whole template, next to a piece of the message it must cause.
    const std::pair<const char*, const char*> cases[]{
        {"Nope:", "Nope: unknown component"},
        {"Card: {txet: a}", "unknown field \"txet\""},
        {"sise: [1, 1]", "unknown field \"sise\""},
        {"Card: {links: [Ghost]}", "\"Ghost\" names nothing"},
        {"{Card: {links: [Bare]}, children: [{name: Bare}]}", "lacks the component"},
        {"Card: {row: Prefabs/Ghost}", "names nothing"},
        {"Card: {text: $ghost}", "unknown variable $ghost"},
        {"use: Broken", "includes itself"},
    };
    for (const auto& [yaml, message] : cases) {
        source->files["Broken"] = yaml;
        // Drops the text loaded in the pass before, so that the new one is read.
        Assets::Release("Broken");
        EXPECT_THAT([] { Instantiate("Broken"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

TEST_F(TemplateTest, RectanglesFollowTheirParentAndCanKeepTheirPlaceWhenMoved) {
    source->files["Frame"] = R"(
        size: [200, 100]
        children:
          - {name: Bar, anchor: stretch-top, size: [0, 20], margin: [10, 0, 30, 0], at: [0, -5]}
          - {name: Big, scale: 2, at: [7, 9]})";
    const Handle<Node> frame = Instantiate("Frame");
    const Handle<Node> bar = frame->Find("Bar");
    // The frame spans -100 to 100 and -50 to 50. Margins of 10 and 30 leave x from -90 and a width
    // of 160; the top is 50 - 5 = 45, so the bottom is 25.
    EXPECT_EQ(bar->WorldRect(), (Rect{{-90, 25}, {160, 20}}));

    frame->SetSize({400, 300});
    const Rect resized{{-190, 125}, {360, 20}};
    EXPECT_EQ(bar->WorldRect(), resized);
    bar->SetParent(frame->Find("Big"), Keep::World);
    // Big is scaled by 2, so the bar's local size and place have to change for its world rectangle
    // to stay.
    EXPECT_EQ(bar->WorldRect(), resized);
}

}  // namespace
}  // namespace qf
