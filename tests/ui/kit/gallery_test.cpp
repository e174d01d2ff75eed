/*
 * Builds a screen full of kit controls from one YAML text, takes a picture of it and holds its
 * draw calls under a limit. A second test builds an icon and a chip without giving them a picture
 * and checks that their image parts stay empty. Both go through the kit's prefabs by name, so a
 * change to a prefab shows up here.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

// Two panels side by side: Controls is 1000 units wide from the left and Rows starts at 1024,
// which leaves a gap of 24. `each` repeats its entry for every item and puts the item where
// `$item` stands. Labels mix Latin, Thai and Japanese text, so the count of draw calls covers
// several scripts. In a row the label keeps 230 units free on the right for a button that takes
// 200 + 16 = 216.
constexpr const char* GALLERY = R"(
use: Kit/Window
set:
  Body:
    children:
      - name: Controls
        use: Kit/Panel
        anchor: stretch-left
        size: [1000, 0]
        ColumnLayout: {padding: 48, spacing: 16, align: top-left}
        children:
          - size: [900, 96]
            ToggleGroup:
            RowLayout: {spacing: 12}
            children:
              - {use: Kit/Tab, with: {text: Cats}, Toggle: {isOn: true}}
              - {use: Kit/Tab, with: {text: อุปกรณ์}}
              - {use: Kit/Tab, with: {text: アイテム}}
          - size: [900, 112]
            RowLayout: {spacing: 16}
            children:
              - {use: Kit/Button, with: {text: Kick off!, kind: main}}
              - {use: Kit/IconTextButton, with: {text: เริ่มใหม่, icon: ui/icons/refresh}}
              - {use: Kit/Button, with: {text: Locked}, size: [220, 112], Button: {interactable: false}}
          - size: [900, 104]
            RowLayout: {spacing: 16}
            children:
              - {each: [main, alt, danger, gold, good, blue, purple, plain], use: Kit/IconButton, with: {kind: $item, icon: ui/icons/gear}}
          - size: [900, 88]
            RowLayout: {spacing: 16}
            children:
              - {use: Kit/Checkbox, with: {text: Vibration}, Toggle: {isOn: true}}
              - {use: Kit/Switch, Toggle: {isOn: true}}
              - {use: Kit/Switch}
          - {use: Kit/Slider, Slider: {value: 0.6}}
          - {use: Kit/ProgressBar, Slider: {value: 0.4}}
          - {use: Kit/TextField, with: {placeholder: Name your cat}}
          - size: [900, 64]
            RowLayout: {spacing: 32}
            children:
              - {use: Kit/Tag, with: {text: Lv. 12}, children: [{use: Kit/Dot}]}
              - {use: Kit/Chip, with: {text: "1,250", icon: ui/icons/star}}
      - name: Rows
        use: Kit/Panel
        anchor: stretch
        margin: [1024, 0, 0, 0]
        children:
          - use: Kit/ScrollList
            anchor: stretch
            margin: [32, 44, 32, 32]
            set:
              Content:
                children:
                  - each: [Win three matches with a team of tabbies, ชนะการแข่งขันสามครั้งด้วยทีมแมวลายสลิดที่น่ารักที่สุด,
                           トラねこのチームで試合に３回勝とう, Feed a cat, Nap, Purr, Score a goal]
                    use: Kit/Row
                    children:
                      - {use: Kit/Label, with: {text: $item, align: left}, anchor: stretch, margin: [32, 12, 230, 8]}
                      - {use: Kit/Button, with: {text: Claim, kind: good}, anchor: right, at: [-16, -2], size: [200, 96]}
)";

TEST(Gallery, AFullScreenOfControlsIsDrawnInFewCalls) {
    // An upper bound for the whole screen, not an exact count: fewer calls pass, and a change that
    // pushes the total past 40 fails.
    constexpr int MAX_DRAW_CALLS = 40;
    Stage stage;
    stage.Build(GALLERY, stage.CanvasNode());
    stage.StepSeconds(0.5F);
    stage.Picture("controls");
    EXPECT_LE(stage.DrawCalls(), MAX_DRAW_CALLS);
}

// A picture that the code sets, and that may never come, must not show the kit's own picture meanwhile.
TEST(Gallery, AnIconOrAChipGivenNoPictureShowsNone) {
    Stage stage;
    const Handle<Node> icon = stage.Build("use: Kit/Icon", stage.CanvasNode());
    const Handle<Node> chip = stage.Build("{use: Kit/Chip, with: {text: '3'}}", stage.CanvasNode());
    EXPECT_EQ(icon->GetComponent<Image>()->sprite, nullptr);
    EXPECT_EQ(chip->Find("Icon")->GetComponent<Image>()->sprite, nullptr);
    // Only the inner icon is empty; the chip's own background must still have its sprite.
    EXPECT_NE(chip->GetComponent<Image>()->sprite, nullptr);
}

}  // namespace
}  // namespace qf
