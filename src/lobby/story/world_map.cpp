/*
 * Lists the database's worlds as cards and sends a request to change the map when an open one is
 * clicked. Locked worlds get a card too, but it does not react. The cards are kept in a list so
 * that Travel can reach them all.
 */
#include "lobby/story/world_map.h"

#include <algorithm>

#include "core/loading/resource_loader.h"
#include "data/tables/database.h"
#include "engine/canvas/image.h"
#include "net/client/network_helper.h"

namespace qf {

QF_COMPONENT(UIMap);
QF_COMPONENT(UIWorldMap);

void UIMap::Describe(Fields& fields) {
    fields("nameText", nameText);
    fields("button", button);
    fields("image", image);
    fields("current", current);
    fields("lockObj", lockObj);
}

void UIMap::Setup(std::string nameKey, Action onClick) {
    nameText->SetText(std::move(nameKey));
    button->AddAndReplaceListener(std::move(onClick));
}

void UIMap::SetImage(Ref<Sprite> sprite) {
    image->sprite = std::move(sprite);
}

void UIWorldMap::Describe(Fields& fields) {
    fields("mapTemplate", mapTemplate);
    fields("mapParent", mapParent);
}

void UIWorldMap::Setup(const Param& param) {
    for (const auto& [id, world] : param.Database.GetWorldEntry()) {
        // Cards are appended to the list, so Setup expects to run once for each window.
        const Handle<UIMap> card = mapList.emplace_back(mapTemplate.Instantiate(mapParent));
        // The click comes long after this loop, so the handler keeps its own copy of the id.
        card->Setup(GetMapName(id), [this, worldId = id] { Travel(worldId); });
        param.ResourceLoader.LoadWorldMapImage(world.Bg, card,
                                               [card](Ref<Sprite> sprite) { card->SetImage(sprite); });
        if (id == param.CurrentMap) {
            card->SetCurrent();
        }
        const bool isOpen = std::ranges::count(param.UnlockedMap, id) > 0;
        card->SetLock(!isOpen);
        card->SetInteractive(isOpen);
    }
}

void UIWorldMap::Travel(const std::string& world) {
    // Every card is disabled before the request goes out, so a second click cannot send another
    // one.
    for (const Handle<UIMap>& card : mapList) {
        card->SetInteractive(false);
    }
    NetworkHelper::SendChangeMap(world);
}

}  // namespace qf
