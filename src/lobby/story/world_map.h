/// The window that lists the story's worlds and lets the player travel to an open one.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/scene/template.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class Database;
class Image;
class ResourceLoader;

/// One world's card.
class UIMap : public Component {
public:
    // The implementation binds the private handles below; the one-line setters use them unchecked,
    // so they must be filled before a setter is called.
    void Describe(Fields& fields) override;

    void Setup(std::string nameKey, Action onClick);
    // Only switches the marker on, so a card built for another world needs a fresh start or its
    // own way to clear it.
    void SetCurrent() { current->SetActive(true); }
    void SetImage(Ref<Sprite> sprite);
    void SetInteractive(bool flag) { button->Interatable(flag); }
    // Touches the lock picture alone; whether the card reacts to a press is set separately by
    // SetInteractive.
    void SetLock(bool flag) { lockObj->SetActive(flag); }

private:
    Handle<LocalizedTextBase> nameText;
    Handle<ButtonManager> button;
    Handle<Image> image;
    Handle<Node> current;
    Handle<Node> lockObj;
};

class UIWorldMap : public Component {
public:
    struct Param {
        std::string CurrentMap;
        std::vector<std::string> UnlockedMap;
        // The `qf::` is needed because the member takes the type's own name. Being a reference, it
        // must outlive the Param.
        const qf::Database& Database;
        const qf::ResourceLoader& ResourceLoader;
    };

    // For example, "forest" gives "world_forest".
    static std::string GetMapName(const std::string& name) { return "world_" + name; }

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    void Travel(const std::string& world);

    Template<UIMap> mapTemplate;
    Handle<Node> mapParent;
    std::vector<Handle<UIMap>> mapList;
};

}  // namespace qf
