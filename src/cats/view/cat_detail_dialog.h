/// The popup that a cat's slot opens.
#pragma once

#include <vector>

#include "cats/view/cat_summary.h"
#include "ui/game/slot_script.h"

namespace qf {

// The picture arrives separately from the details: `Setup` leaves `catImage` alone, and `SetImage`
// sets nothing else.
class UICatDetailDialog : public Component, public ICatDetailDialog {
public:
    void Describe(Fields& fields) override;

    void Setup(const CatDetail& cat) override;
    void SetImage(Ref<Sprite> sprite) override { catImage->sprite = std::move(sprite); }

private:
    void OfferRefill(uint32_t slot);
    void ShowEquipment(const std::vector<wire::CatEquipment>& equipment);

    // Part of this component and not one itself, so its fields are described along with the
    // dialog's own.
    CatSummary summary;
    Handle<Image> catImage;
    Handle<ButtonManager> energyBtn;
    Template<SlotScript> slotTemplate;
    Handle<Node> slotParent;
    Handle<Node> noEquipment;
};

}  // namespace qf
