/// The small pieces that show one side of a cat: its archetype, its talents and its stats.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/game/cat_detail.h"
#include "ui/game/rank.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

class UIArchetype : public Component {
public:
    struct Param {
        Archetype archetype = Archetype::NONE;
        CatStats stats{};
        std::vector<wire::CatEquipment> equipments{};
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    Handle<LocalizedTextBase> archetypeText;
    /// Optional.
    Handle<LocalizedTextBase> combatPowerText;
    Handle<Image> icon;
    /// By `CatClass`.
    std::vector<Ref<Sprite>> sprites;
};

class UITalent : public Component {
public:
    /// Shows the archetype's talents, the strongest first, and hides the icons that are left over.
    static void ShowAll(const std::vector<Handle<UITalent>>& icons, Archetype archetype);

    void Describe(Fields& fields) override;
    void Setup(TalentValue talentValue, std::string talentName);

private:
    /// Very high, high, low.
    std::vector<Handle<Node>> talentIconList;
    Handle<LocalizedTextBase> talentNameText;
};

class UIStat : public Component {
public:
    void Describe(Fields& fields) override;

    /// `name` is a key.
    void Setup(std::string name, std::string stat);
    void Setup(std::string name, uint32_t current, uint32_t max, std::optional<std::string> valueText = {});

private:
    Handle<LocalizedTextBase> title;
    Handle<LocalizedTextBase> value;
};

class UICatStatsScrollView : public Component {
public:
    static std::string GetStatString(uint32_t stat, uint32_t statFromEquipment);

    void Describe(Fields& fields) override;

    void Setup(const CatStats& stats, const CatStats& statsFromEquipment = {});
    void CreateStatObj(std::string title, std::string stat);
    void Clear();

private:
    Template<UIStat> statTemplate;
    Handle<Node> parent;

    std::vector<Handle<UIStat>> statsObjList;
};

class UICatStatDetailDialog : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const CatStats& stats, const CatStats& statsFromEquipment) {
        list->Setup(stats, statsFromEquipment);
    }

private:
    Handle<UICatStatsScrollView> list;
};

}  // namespace qf
