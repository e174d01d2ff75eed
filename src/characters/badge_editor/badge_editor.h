/// The team badge editor: four lists of parts with a colour each, the composed preview, and saving it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cats/selection/selection_entries.h"
#include "characters/config/character_config.h"
#include "core/loading/resource_loader.h"
#include "data/loading/database_loader.h"
#include "data/store/user_data.h"
#include "engine/assets/texture.h"
#include "engine/scene/template.h"

namespace qf {

class ButtonManager;
class Dropdown;
class Image;
class Toggle;

enum class BadgePartType { BACKGROUND, FOREGROUND, HEADER, FOOTER };

/// The drop-down of one layer's colours, each shown as a swatch.
class BadgePartColorSelection : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(uint32_t currentId, const std::vector<uint32_t>& colorList,
               std::function<void(uint32_t)> onChangeColor);
    void SetInteractable(bool flag);

private:
    Handle<Dropdown> dropdown;
    Ref<Sprite> optionSprite;
    /// The colour of each option.
    std::vector<uint32_t> optionIds;
};

/// One layer's parts as thumbnails, of which one is chosen.
class BadgePartList : public Component {
public:
    using OnSelectPart = std::function<void(const UniqueSelectionEntry&)>;

    void Describe(Fields& fields) override;

    void Setup(const std::vector<UniqueSelectionEntry>& badgePartList, const std::vector<uint32_t>& colorList,
               BadgePartType partType, uint32_t currentPartId, uint32_t currentColorId,
               OnSelectPart onSelectPart, std::function<void(uint32_t)> onSelectColor,
               const ResourceLoader& resourceLoader);

private:
    /// Shows the line on white, which leaves the part in its own colours, while a part is chosen.
    void ShowWhiteHint();

    Template<> badgePartTemplate;
    Handle<Node> badgePartParent;
    Handle<BadgePartColorSelection> colorSelection;
    /// Optional.
    Handle<Node> whiteHint;
    uint32_t shownPart = 0;
    uint32_t shownColor = 0;
};

class BadgeEditor : public Component {
public:
    /// Slots above this name the parts that everybody has: this plus the id.
    static constexpr uint32_t DEFAULT_SLOT_BASE = 50000;
    /// The slot of "no part".
    static constexpr uint32_t EMPTY_SLOT = 65535;

    struct Param {
        uint32_t background = 0;
        uint32_t foreground = 0;
        uint32_t header = 0;
        uint32_t footer = 0;
        uint32_t color1 = 0;
        uint32_t color2 = 0;
        uint32_t color3 = 0;
        uint32_t color4 = 0;
        std::vector<UserData::UniqueData> uniqueList;
        /// Both must outlive the editor.
        const ResourceLoader* resourceLoader = nullptr;
        const Database* database = nullptr;
        bool isEditorMode = false;
    };

    /// The eight slots of a save, in the order of the request.
    using SaveSlots = std::array<uint32_t, 8>;

    void Describe(Fields& fields) override;
    void Setup(Param param);

    void SetTab(int tab);
    void SetCurrentBackground(const UniqueSelectionEntry& entry);
    void SetCurrentForeground(const UniqueSelectionEntry& entry);
    void SetCurrentHeader(const UniqueSelectionEntry& entry);
    void SetCurrentFooter(const UniqueSelectionEntry& entry);
    void UpdateBadgeImg();

    std::string GetImg(uint32_t id) const;
    uint32_t GetSlotFromId(uint32_t id) const;
    static std::string GetImageFromDefaultSlot(uint32_t id);

    /// What saving sends now; throws for an id that is neither 0, a default nor offered.
    SaveSlots GetSaveSlots() const;
    /// Whether a part or colour was changed since the editor opened or last saved.
    bool HasUnsavedChange() const { return Choice() != savedChoice; }

private:
    void Start() override;
    void Save();
    /// The four parts and their colours, in the order of the save.
    std::array<uint32_t, 8> Choice() const;
    void ShowPreview(Ref<Sprite> sprite);

    Handle<BadgePartList> backgroundPartList;
    Handle<BadgePartList> foregroundPartList;
    Handle<BadgePartList> headerPartList;
    Handle<BadgePartList> footerPartList;
    Handle<Image> badgeImage;
    Handle<ButtonManager> saveBtn;
    std::vector<Handle<Toggle>> toggleList;
    std::vector<Handle<Node>> tabList;

    uint32_t currentBackground = 0;
    uint32_t currentForeground = 0;
    uint32_t currentHeader = 0;
    uint32_t currentFooter = 0;
    uint32_t color1 = 0;
    uint32_t color2 = 0;
    uint32_t color3 = 0;
    uint32_t color4 = 0;
    const ResourceLoader* resourceLoader = nullptr;
    const Database* database = nullptr;
    std::vector<UserData::UniqueData> uniqueList;
    std::vector<UniqueSelectionEntry> allDefaultUnique;
    std::array<uint32_t, 8> savedChoice{};
    /// Owns the preview being composed, so that one overtaken by a newer choice never shows.
    Lifetime previewLoad;
};

/// The editor on its own, over every part and colour of the tables, for checking the art.
class SceneBadgeEditor : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    Routine WaitForBundles();
    void Load();
    void Open();

    std::unique_ptr<CharacterConfig> characterConfig;
    std::unique_ptr<Database> database;
    std::unique_ptr<DatabaseLoader> databaseLoader;
    std::optional<ResourceLoader> resourceLoader;
    Handle<BadgeEditor> badgeEditor;
};

}  // namespace qf
