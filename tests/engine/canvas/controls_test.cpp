/*
 * Drives toggles, a slider, a dropdown and text fields through simulated clicks, drags and keys,
 * then checks their values, the nodes they show and the changes they report. The controls are
 * built from YAML through the fixture, which steps the stage once so that places are settled
 * before the first click. Listeners append to a local list, so one comparison at the end checks
 * both the order of reports and the absence of extra ones.
 */
#include "engine/canvas/dropdown.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/input/input_feed.h"
#include "tests/engine/canvas/canvas_fixture.h"

namespace qf {
namespace {

using testing::ElementsAre;
using ControlsTest = CanvasFixture;

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAndReportsOnlyChanges) {
    Show(R"(
ToggleGroup: {}
RowLayout: {}
children:
  - {name: A, size: 100, Graphic: {}, Toggle: {group: .., isOn: true, whenOn: Mark}, children: [{name: Mark}]}
  - {name: B, size: 100, Graphic: {}, Toggle: {group: ..}}
)");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        The<Toggle>(name)->onValueChanged.Add(
            owner, [&, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
    }
    // A is already on, and clicking it neither turns it off nor reports. Clicking B reports A-
    // before B+ and hides Mark, which shows while A is on. Setting B on again is silent too, so
    // four calls leave two pairs of reports.
    stage.Click("A");
    stage.Click("B");
    EXPECT_FALSE(Named("Mark")->ActiveSelf());
    The<Toggle>("B")->SetIsOn(true);
    The<Toggle>("A")->SetIsOn(true);
    EXPECT_THAT(changes, ElementsAre("A-", "B+", "B-", "A+"));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    const Handle<Node> track = Show(R"(
size: [400, 40]
Graphic: {}
Slider: {maxValue: 10, wholeNumbers: true, fill: Fill}
children: [{name: Fill, anchor: stretch}]
)");
    const Handle<Slider> slider = track->GetComponent<Slider>();
    const Rect bounds = ScreenBounds(*track);
    // 125 of 400 pixels is 3.125 on a range of 10, which whole numbers round to 3; the fill is
    // then 3/10 of 400, or 120 pixels wide.
    stage.ClickAt(bounds.min + Vec2(125, 20));
    EXPECT_EQ(slider->Value(), 3);
    EXPECT_EQ(PlaceOf("Fill")[2], 120);

    // The drag ends 300 pixels beyond the top right corner, yet the value stops at 10.
    stage.DragBetween(bounds.Center(), bounds.Max() + 300.0F);
    EXPECT_EQ(slider->Value(), 10);
    slider->SetValue(NAN);
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAndClosesOnAnyClick) {
    const Handle<Node> control = Show(R"(
anchor: bottom
size: [300, 80]
Graphic: {}
Dropdown: {caption: Caption, list: List}
children:
  - {name: Caption, anchor: stretch, Text: {}, DropdownItem: {text: .}}
  - name: List
    active: false
    anchor: stretch-bottom
    pivot: [0.5, 1]
    size: [0, 500]
    Clip: {}
    ScrollView: {content: Rows}
    children:
      - name: Rows
        anchor: stretch-top
        ColumnLayout: {expandWidth: true}
        FitContent: {height: true}
        children: [{name: Item, size: 60, Text: {catchesTouches: true}, Toggle: {}, DropdownItem: {text: .}}]
)");
    const Handle<Dropdown> dropdown = control->GetComponent<Dropdown>();
    std::vector<int> chosen;
    dropdown->onValueChanged.Add(owner, [&](int index) { chosen.push_back(index); });
    dropdown->AddOptions({{"Tabby"}, {"Calico"}, {"Tuxedo"}});

    stage.Click(control);
    // The control fills x 810 to 1110 and y 0 to 80, so a list hanging below it would leave the
    // screen; it opens above, from y 80. Three rows of 60 make it 180 high instead of the 500
    // written in the YAML.
    EXPECT_THAT(PlaceOf("List(Clone)"), ElementsAre(810, 80, 300, 180));
    stage.Click("Item 2");
    EXPECT_EQ(stage.TextOf("Caption"), "Tuxedo");
    stage.Click(control);
    stage.ClickAt({10, 10});
    EXPECT_FALSE(dropdown->IsOpen());

    // Clearing by code is reported as well, as -1. The click outside closed the list without
    // choosing, so nothing stands between 2 and -1.
    dropdown->SetValue(Dropdown::NONE);
    EXPECT_EQ(stage.TextOf("Caption"), "");
    EXPECT_THAT(chosen, ElementsAre(2, -1));
}

class TextFieldTest : public CanvasFixture {
protected:
    void SetUp() override {
        // The asset must be added before Show, because both fields are made from it by name. The
        // click on First gives it the focus that Type and Press rely on.
        stage.AddAsset("Field", R"(
size: [300, 80]
Graphic: {}
Clip: {}
TextField: {label: Label, placeholder: Hint}
children: [{name: Hint}, {name: Label, anchor: stretch, Text: {align: left}}]
)");
        Show("{ColumnLayout: {}, children: [{name: First, use: Field}, {name: Second, use: Field}]}");
        field = The<TextField>("First");
        stage.Click("First");
    }

    void Type(std::string text) {
        InputFeed::Type(std::move(text));
        stage.Step();
    }

    void Press(Key key, bool shift = false, bool control = false) {
        InputFeed::Press(key, shift, control);
        stage.Step();
    }

    Handle<TextField> field;
};

TEST_F(TextFieldTest, EditsByLetterAndErasesByMark) {
    Type("aที่z");
    // The Thai letter is three code points but one step for the caret: Left passes z, and
    // Shift+Left selects the whole letter for cutting. Backspace after the paste takes off just
    // the last mark, so the consonant and its vowel stay.
    EXPECT_FALSE(Named("Hint")->ActiveSelf());
    Press(Key::Left);
    Press(Key::Left, true);
    Press(Key::X, false, true);
    EXPECT_EQ(field->GetText(), "az");
    Press(Key::End);
    Press(Key::V, false, true);
    Press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "azที");
}

TEST_F(TextFieldTest, FiltersAndLimitsWhatComesIn) {
    field->content = TextField::Content::Digits;
    field->characterLimit = 3;
    field->validator = [](std::u32string_view, size_t position, char32_t digit) {
        return position == 0 && digit == U'0' ? 0 : digit;
    };
    // The validator drops the leading 0 by returning 0; a, the line break and the minus are no
    // digits. 1, 0 and 2 fill the limit of three, so the final 3 is refused.
    Type("0a1\n0-23");
    EXPECT_EQ(field->GetText(), "102");
}

TEST_F(TextFieldTest, APasswordIsNeitherShownNorCopied) {
    field->content = TextField::Content::Password;
    Type("<b>");
    Press(Key::A, false, true);
    Press(Key::C, false, true);
    EXPECT_EQ(stage.TextOf("First/Label"), "•••");
    EXPECT_EQ(Input::Clipboard(), "");
}

TEST_F(TextFieldTest, ComposedTextCountsOnlyOnceItIsConfirmed) {
    InputFeed::Compose("ねこ");
    stage.Step();
    EXPECT_EQ(stage.TextOf("First/Label"), "ねこ");
    EXPECT_EQ(field->GetText(), "");
    Type("猫");
    EXPECT_EQ(stage.TextOf("First/Label"), "猫");
}

TEST_F(TextFieldTest, TheCaretStaysInViewAndEditingEndsOnce) {
    std::vector<std::string> ended;
    field->onEndEdit.Add(owner, [&](const std::string& text) { ended.push_back(text); });
    const std::string longText(60, 'm');
    // Sixty letters are far wider than the 300 pixel field, so the label has to shift for the
    // caret to stay inside.
    Type(longText);
    EXPECT_TRUE(ScreenBounds(field->GetNode()).Contains(CenterOf("Caret")));

    Press(Key::Tab);
    EXPECT_TRUE(The<TextField>("Second")->IsFocused());
    // Once First loses the focus its label returns to its resting place. Tab has already ended the
    // edit, so the later click outside must not report it again.
    EXPECT_EQ(PlaceOf("Label"), PlaceOf("First"));
    stage.ClickAt({10, 10});
    EXPECT_FALSE(Input::TypingArea());
    EXPECT_THAT(ended, ElementsAre(longText));
}

}  // namespace
}  // namespace qf
