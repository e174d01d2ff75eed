/*
 * Builds a team badge from four layers, background, foreground, header and footer, each a part id
 * with a colour id. `BadgeEditor::Setup` copies the current ids, gathers the parts on offer and
 * gives each list callbacks that write a choice back into the editor and redraw the preview. The
 * widgets and the preview work with ids; these become inventory slots only when the badge is
 * saved. `SceneBadgeEditor` runs the same editor as a scene of its own: it waits for the bundles,
 * loads the tables and the character config, and then offers the parts found in the tables.
 */
#include "characters/badge_editor/badge_editor.h"

#include <fmt/format.h>

#include <algorithm>

#include "cats/selection/select_inventory_helper.h"
#include "core/loading/resource_loader.h"
#include "core/state/services.h"
#include "data/tables/database.h"
#include "engine/base/enum_names.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "net/client/network_helper.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_string.h"

namespace qf {

QF_COMPONENT(BadgePartColorSelection);
QF_COMPONENT(BadgePartList);
QF_COMPONENT(BadgeEditor);
QF_COMPONENT(SceneBadgeEditor);

namespace {

constexpr int SWATCH_SIZE = 20;
// The ids in these three lists are offered outside editor mode whether or not the player owns
// them. They have no inventory slot, so `DefaultEntry` makes one up.
constexpr std::array<uint32_t, 4> DEFAULT_COLORS{6001, 6002, 6003, 6004};
constexpr std::array<uint32_t, 4> DEFAULT_BACKGROUNDS{6101, 6102, 6103, 6104};
constexpr std::array<uint32_t, 4> DEFAULT_FOREGROUNDS{6201, 6202, 6203, 6204};

// The slot is the id moved up by `DEFAULT_SLOT_BASE`, so 6101 gets `DEFAULT_SLOT_BASE` + 6101. The
// image is named from the plain id, not from that slot.
UniqueSelectionEntry DefaultEntry(uint32_t id) {
    return {.id = id,
            .slot = BadgeEditor::DEFAULT_SLOT_BASE + id,
            .image = BadgeEditor::GetImageFromDefaultSlot(id)};
}

void AppendDefaults(std::vector<UniqueSelectionEntry>& list, std::span<const uint32_t> ids) {
    for (const uint32_t id : ids) {
        list.push_back(DefaultEntry(id));
    }
}

std::string Lower(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

void BadgePartColorSelection::Describe(Fields& fields) {
    fields("dropdown", dropdown);
    fields("optionSprite", optionSprite);
}

void BadgePartColorSelection::Setup(uint32_t currentId, const std::vector<uint32_t>& colorList,
                                    std::function<void(uint32_t)> onChangeColor) {
    // Each option shows the colour's name: several colours look alike.
    std::vector<DropdownOption> options;
    // `optionIds` runs parallel to the dropdown's options. Those already there get 0, which stands
    // for no colour, so an index from the dropdown can be used here unchanged.
    optionIds.assign(dropdown->Options().size(), 0);
    for (const uint32_t id : colorList) {
        auto swatch = std::make_shared<Texture>(Vec2i{SWATCH_SIZE, SWATCH_SIZE},
                                                Database::GetColorFromId(id).ToBytes());
        options.push_back({.text = LocalizedTextCenter::GetText(fmt::format("item_name_{}", id)),
                           .image = Sprite::Of(std::move(swatch))});
        optionIds.push_back(id);
    }
    // Must be read before the new options are added, since it is the offset of the first colour.
    // With one option already there and the colours 6001 and 6002, `optionIds` is 0, 6001, 6002,
    // and a current colour of 6002 selects 1 + 1 = 2. A colour that isn't in the list selects
    // nothing.
    const int before = static_cast<int>(dropdown->Options().size());
    dropdown->AddOptions(options);
    const auto found = std::ranges::find(colorList, currentId);
    dropdown->SetValueWithoutNotify(
        found == colorList.end() ? Dropdown::NONE : before + static_cast<int>(found - colorList.begin()));
    dropdown->onValueChanged.Add(this, [this, onChangeColor = std::move(onChangeColor)](int index) {
        // An option of the template's own names no colour.
        if (index >= 0 && index < std::ssize(optionIds) && optionIds.at(index) != 0) {
            onChangeColor(optionIds.at(index));
        }
    });
}

void BadgePartColorSelection::SetInteractable(bool flag) {
    dropdown->SetInteractable(flag);
}

void BadgePartList::Describe(Fields& fields) {
    fields("badgePartTemplate", badgePartTemplate);
    fields("badgePartParent", badgePartParent);
    fields("colorSelection", colorSelection);
    fields("whiteHint", whiteHint);
}

// The hint shows while a real part is coloured white. It depends on both the part and the colour,
// so it is worked out again after a change of either; part 0 hides it whatever the colour.
void BadgePartList::ShowWhiteHint() {
    if (whiteHint) {
        whiteHint->SetActive(shownPart != 0 && Database::GetColorFromId(shownColor) == Color::WHITE);
    }
}

// Creates one thumbnail for each entry and then fills the colour dropdown they share. `shownPart`
// and `shownColor` are this list's own copy of the choice, kept for the white hint; the editor
// learns of changes through the two callbacks.
void BadgePartList::Setup(const std::vector<UniqueSelectionEntry>& badgePartList,
                          const std::vector<uint32_t>& colorList, BadgePartType partType,
                          uint32_t currentPartId, uint32_t currentColorId, OnSelectPart onSelectPart,
                          std::function<void(uint32_t)> onSelectColor, const ResourceLoader& resourceLoader) {
    // The images are looked up in a folder named after the part type in lower case, so
    // `BACKGROUND` gives "background".
    const std::string folder = Lower(EnumName(partType));
    shownPart = currentPartId;
    shownColor = currentColorId;
    for (const UniqueSelectionEntry& entry : badgePartList) {
        const Handle<Node> part = badgePartTemplate.Instantiate(badgePartParent);
        const Handle<Toggle> toggle = part->GetComponentInChildren<Toggle>();
        if (!toggle) {
            continue;
        }
        part->name = fmt::format("Part {}", entry.id);
        // The thumbnails of one list are one choice.
        if (const Handle<ToggleGroup> group = badgePartParent->GetComponent<ToggleGroup>()) {
            toggle->SetGroup(group);
        }
        // The template's "None" node marks the entry with id 0, the choice of having no part.
        if (const Handle<Node> none = part->Find("None")) {
            none->SetActive(entry.id == 0);
        }
        // A child called "Picture" is preferred; otherwise the first image found under the toggle
        // takes the thumbnail, which may then be a part of the toggle's own look.
        const Handle<Node> picture = toggle->GetNode().Find("Picture");
        const Handle<Image> image =
            picture ? picture->GetComponent<Image>() : toggle->GetComponentInChildren<Image>();
        resourceLoader.LoadBadgePartImage(entry.image, folder, this, [image](Ref<Sprite> sprite) {
            if (image) {
                image->sprite = std::move(sprite);
            }
        });
        if (entry.id == currentPartId) {
            // Marks the current part without reporting it as a new choice. The colour can't be
            // picked while the current part is the empty one, as there is nothing to colour.
            toggle->SetIsOnWithoutNotify(true);
            colorSelection->SetInteractable(entry.id != 0);
        }
        toggle->onValueChanged.Add(this, [this, entry, onSelectPart](bool on) {
            // Picking another thumbnail in a group also switches the old one off. Only the switch
            // to on counts, so one pick is reported once.
            if (on) {
                onSelectPart(entry);
                colorSelection->SetInteractable(entry.id != 0);
                shownPart = entry.id;
                ShowWhiteHint();
            }
        });
    }
    colorSelection->Setup(currentColorId, colorList,
                          [this, onSelectColor = std::move(onSelectColor)](uint32_t color) {
                              onSelectColor(color);
                              shownColor = color;
                              ShowWhiteHint();
                          });
    ShowWhiteHint();
}

void BadgeEditor::Describe(Fields& fields) {
    fields("backgroundPartList", backgroundPartList);
    fields("foregroundPartList", foregroundPartList);
    fields("headerPartList", headerPartList);
    fields("footerPartList", footerPartList);
    fields("badgeImage", badgeImage);
    fields("saveBtn", saveBtn);
    fields("toggleList", toggleList);
    fields("tabList", tabList);
}

void BadgeEditor::Start() {
    for (int tab = 0; tab < std::ssize(toggleList); ++tab) {
        toggleList.at(tab)->onValueChanged.Add(this, [this, tab](bool on) {
            if (on) {
                SetTab(tab);
            }
        });
    }
    if (!toggleList.empty()) {
        // Off and then on makes the toggle change even if it was on from the start. `SetTab(0)`
        // then opens the first page without relying on a notification.
        toggleList.front()->SetIsOn(false);
        toggleList.front()->SetIsOn(true);
        SetTab(0);
    }
}

void BadgeEditor::SetTab(int tab) {
    // Pages and toggles are matched by index, so `tabList` and `toggleList` must be in the same
    // order.
    for (int page = 0; page < std::ssize(tabList); ++page) {
        tabList.at(page)->SetActive(page == tab);
    }
}

// Copies the choice first and builds the lists after it, because the lists take the current ids as
// their starting selection. `resourceLoader` and `database` are kept as pointers and used again on
// later changes, so both must outlive the editor's use of them.
void BadgeEditor::Setup(Param param) {
    uniqueList = std::move(param.uniqueList);
    resourceLoader = param.resourceLoader;
    database = param.database;
    currentBackground = param.background;
    currentForeground = param.foreground;
    currentHeader = param.header;
    currentFooter = param.footer;
    color1 = param.color1;
    color2 = param.color2;
    color3 = param.color3;
    color4 = param.color4;

    // Filled in editor mode too, where the defaults are not added to the lists: `GetSlotFromId`
    // looks here first.
    allDefaultUnique.clear();
    AppendDefaults(allDefaultUnique, DEFAULT_COLORS);
    AppendDefaults(allDefaultUnique, DEFAULT_BACKGROUNDS);
    AppendDefaults(allDefaultUnique, DEFAULT_FOREGROUNDS);

    const UniqueEntries owned = SelectInventoryHelper::ConvertUniqueData(uniqueList);
    UniqueEntries colors = SelectInventoryHelper::FilterUniqueByType(owned, UniqueType::COLOR);
    UniqueEntries backgrounds = SelectInventoryHelper::FilterUniqueByType(owned, UniqueType::BACKGROUND);
    UniqueEntries foregrounds = SelectInventoryHelper::FilterUniqueByType(owned, UniqueType::FOREGROUND);
    UniqueEntries headers = SelectInventoryHelper::FilterUniqueByType(owned, UniqueType::HEADER);
    UniqueEntries footers = SelectInventoryHelper::FilterUniqueByType(owned, UniqueType::FOOTER);
    // The defaults go behind the player's own parts. In editor mode the lists hold just what the
    // caller passed in.
    if (!param.isEditorMode) {
        AppendDefaults(colors, DEFAULT_COLORS);
        AppendDefaults(backgrounds, DEFAULT_BACKGROUNDS);
        AppendDefaults(foregrounds, DEFAULT_FOREGROUNDS);
    }
    // Headers and footers may be left out, so their lists begin with an entry for nothing.
    // Backgrounds and foregrounds get no such entry.
    const UniqueSelectionEntry empty{.id = 0, .slot = EMPTY_SLOT, .image = "default"};
    headers.insert(headers.begin(), empty);
    footers.insert(footers.begin(), empty);

    // A header or footer colour of 0 becomes the first one offered: the player's first own colour,
    // or 6001 if there is none. In editor mode no defaults are added, so the caller must then
    // offer at least one colour, or `at` throws. `color1` and `color2` are taken as they come.
    if (color3 == 0) {
        color3 = colors.at(0).id;
    }
    if (color4 == 0) {
        color4 = colors.at(0).id;
    }

    std::vector<uint32_t> colorIds;
    for (const UniqueSelectionEntry& color : colors) {
        colorIds.push_back(color.id);
    }
    // Makes a colour callback that writes through a reference into the editor. The reference
    // outlives this call, so it must be given a member such as `color1`, never a local variable.
    const auto refresh = [this](uint32_t& value) {
        return [this, &value](uint32_t id) {
            value = id;
            UpdateBadgeImg();
        };
    };
    backgroundPartList->Setup(
        backgrounds, colorIds, BadgePartType::BACKGROUND, currentBackground, color1,
        [this](const auto& entry) { SetCurrentBackground(entry); }, refresh(color1), *resourceLoader);
    foregroundPartList->Setup(
        foregrounds, colorIds, BadgePartType::FOREGROUND, currentForeground, color2,
        [this](const auto& entry) { SetCurrentForeground(entry); }, refresh(color2), *resourceLoader);
    headerPartList->Setup(
        headers, colorIds, BadgePartType::HEADER, currentHeader, color3,
        [this](const auto& entry) { SetCurrentHeader(entry); }, refresh(color3), *resourceLoader);
    footerPartList->Setup(
        footers, colorIds, BadgePartType::FOOTER, currentFooter, color4,
        [this](const auto& entry) { SetCurrentFooter(entry); }, refresh(color4), *resourceLoader);
    // Taken after the colour fallbacks, so a colour filled in above is already part of the saved
    // state.
    savedChoice = Choice();
    UpdateBadgeImg();
    saveBtn->AddAndReplaceListener([this] { Save(); });
}

void BadgeEditor::SetCurrentBackground(const UniqueSelectionEntry& entry) {
    currentBackground = entry.id;
    UpdateBadgeImg();
}

void BadgeEditor::SetCurrentForeground(const UniqueSelectionEntry& entry) {
    currentForeground = entry.id;
    UpdateBadgeImg();
}

void BadgeEditor::SetCurrentHeader(const UniqueSelectionEntry& entry) {
    currentHeader = entry.id;
    UpdateBadgeImg();
}

void BadgeEditor::SetCurrentFooter(const UniqueSelectionEntry& entry) {
    currentFooter = entry.id;
    UpdateBadgeImg();
}

void BadgeEditor::UpdateBadgeImg() {
    // Pairs a part's image name with its colour as bytes. The layers are passed as background,
    // foreground, header, footer, with `color1` to `color4` in that order.
    const auto layer = [this](uint32_t part, uint32_t color) {
        return BadgeLayer{GetImg(part), Database::GetColorFromId(color).ToBytes()};
    };
    // Only the newest choice may show: a composition that an older one started is dropped.
    previewLoad.Renew();
    resourceLoader->LoadBadgeImage({layer(currentBackground, color1), layer(currentForeground, color2),
                                    layer(currentHeader, color3), layer(currentFooter, color4)},
                                   previewLoad,
                                   Guard([this](Ref<Sprite> sprite) { ShowPreview(std::move(sprite)); }));
}

void BadgeEditor::ShowPreview(Ref<Sprite> sprite) {
    badgeImage->sprite = std::move(sprite);
}

// An id without a row gives "default", the same image name that the empty header and footer
// entries carry.
std::string BadgeEditor::GetImg(uint32_t id) const {
    const auto row = database->MapIdToItemUniqueEntry(id);
    return row ? row->Image() : "default";
}

std::string BadgeEditor::GetImageFromDefaultSlot(uint32_t id) {
    return fmt::format("item_{}", id);
}

// Tries the empty part, then the defaults, then the player's own parts. An id that is both a
// default and owned therefore gets the default's slot, and of several owned copies the first one
// counts. An id found nowhere ends in `Fail`.
uint32_t BadgeEditor::GetSlotFromId(uint32_t id) const {
    if (id == 0) {
        return EMPTY_SLOT;
    }
    if (const auto found = std::ranges::find(allDefaultUnique, id, &UniqueSelectionEntry::id);
        found != allDefaultUnique.end()) {
        return found->slot;
    }
    const auto owned = std::ranges::find(uniqueList, id,
                                         [](const UserData::UniqueData& unique) { return unique.Unique.Id; });
    if (owned == uniqueList.end()) {
        Fail("badge part {} is neither a default nor offered", id);
    }
    return owned->Slot;
}

// Each part is followed by its colour, and `Save` passes the eight on by position, so the order
// here must match the arguments of `SendChangeTeamBadge`. An empty header still sends the slot of
// `color3` beside `EMPTY_SLOT`.
BadgeEditor::SaveSlots BadgeEditor::GetSaveSlots() const {
    return {GetSlotFromId(currentBackground), GetSlotFromId(color1),
            GetSlotFromId(currentForeground), GetSlotFromId(color2),
            GetSlotFromId(currentHeader),     GetSlotFromId(color3),
            GetSlotFromId(currentFooter),     GetSlotFromId(color4)};
}

void BadgeEditor::Save() {
    const SaveSlots slots = GetSaveSlots();
    NetworkHelper::SendChangeTeamBadge(slots[0], slots[1], slots[2], slots[3], slots[4], slots[5], slots[6],
                                       slots[7]);
    savedChoice = Choice();
}

// The same order as `GetSaveSlots`, but with ids in place of slots, so it can be taken without any
// lookup.
std::array<uint32_t, 8> BadgeEditor::Choice() const {
    return {currentBackground, color1, currentForeground, color2,
            currentHeader,     color3, currentFooter,     color4};
}

void SceneBadgeEditor::Describe(Fields& fields) {
    fields("badgeEditor", badgeEditor);
}

void SceneBadgeEditor::OnCreated() {
    StartRoutine(WaitForBundles());
}

Routine SceneBadgeEditor::WaitForBundles() {
    // The bundles are the game's own; its start-up may still be getting them ready.
    const IAddressableBundle& bundles = Utility::CurrentResourceLoader().GetAddressableBundle();
    // Checks once a frame and gives control back in between, so the start-up can go on. If the
    // bundles are ready already, loading begins without a wait.
    while (!bundles.IsReady()) {
        co_await NextFrame();
    }
    Load();
}

void SceneBadgeEditor::Load() {
    characterConfig = std::make_unique<CharacterConfig>();
    database = std::make_unique<Database>();
    // The art is checked against the English names.
    databaseLoader = std::make_unique<DatabaseLoader>(*database, [] { return Language::en; });
    // The steps run one after the other: the tables, then the character config, then `Open`, which
    // needs both. The loader fills `*database`, so the database has to be created before it.
    databaseLoader->LoadData(Guard([this] { characterConfig->Initialize(Guard([this] { Open(); })); }));
}

void SceneBadgeEditor::Open() {
    resourceLoader.emplace(*characterConfig, Utility::CurrentResourceLoader().GetAddressableBundle());
    std::vector<UserData::UniqueData> offered;
    // The slots are running numbers across all types, not places in an inventory. With three
    // backgrounds these get 0 to 2, and the first foreground gets 3.
    uint32_t slot = 0;
    for (const UniqueType type : {UniqueType::BACKGROUND, UniqueType::FOREGROUND, UniqueType::HEADER,
                                  UniqueType::FOOTER, UniqueType::COLOR}) {
        for (const Database::UniqueEntry& row : database->FilterUniqueEntryFromType(type)) {
            offered.push_back({.Unique = row, .Slot = slot++});
        }
    }
    // Opens on fixed ids, with the first default background, foreground and colour. The loader and
    // the database belong to this scene, and the editor only gets pointers to them.
    badgeEditor->Setup({.background = 6101,
                        .foreground = 6201,
                        .color1 = 6001,
                        .color2 = 6001,
                        .color3 = 6001,
                        .color4 = 6001,
                        .uniqueList = std::move(offered),
                        .resourceLoader = &*resourceLoader,
                        .database = &*database,
                        .isEditorMode = true});
}

}  // namespace qf
