/// The card of the cat that the player carries around the room.
#pragma once

#include "data/store/user_data.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class ShowHideUI;
class UIArchetype;
class UINameRarityAndRank;

class UIDragCatInfo : public Component {
public:
    /// Energy is counted out of this.
    static constexpr uint32_t MAX_ENERGY = 10;

    void Describe(Fields& fields) override;
    /// Shows the card without letting it catch touches, or hides it.
    void Show(bool shown);
    void SetCatData(const UserData::CatData& cat);

private:
    Handle<ShowHideUI> showHide;
    Handle<UIArchetype> archetype;
    Handle<UINameRarityAndRank> nameRarityAndRank;
    Handle<LocalizedTextBase> level;
    Handle<LocalizedTextBase> energy;
};

}  // namespace qf
