/// What the cat popup shows, and how a slot hands it over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/store/user_data.h"
#include "engine/canvas/image.h"

namespace qf {

struct CatDetail {
    static CatDetail Of(const UserData::CatData& data);

    std::string name;
    uint32_t rank = 0;
    Archetype archetype = Archetype::NONE;
    /// Without equipment, whose bonus the popup adds.
    CatStats stats{};
    uint32_t energy = 0;
    uint32_t level = 0;
    uint32_t exp = 0;
    uint32_t expMax = 0;
    std::vector<wire::CatEquipment> equipment{};
    /// Set for one of the player's cats, whose energy can then be refilled.
    std::optional<uint32_t> slot{};
    /// Hides the energy.
    bool modeOpponent = false;
};

class ICatDetailDialog {
public:
    virtual void Setup(const CatDetail& cat) = 0;
    virtual void SetImage(Ref<Sprite> sprite) = 0;

protected:
    ~ICatDetailDialog() = default;
};

}  // namespace qf
