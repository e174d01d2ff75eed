/// A price printed on an offer's art: the figure is fixed on the template, not asked of the store.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace qf {

/// Sets the `Text` beside it to `androidPrice` with group separators and no decimals ("1,234").
class IAPPlatformPrice : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    uint32_t androidPrice = 0;
    /// Kept with the template for the other store; this build does not show it.
    uint32_t iosPrice = 0;
};

}  // namespace qf
