/// The window that buys another room with silver or gold.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/tables/enums.h"
#include "ui/kit/images/asset_loading.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class BuyRoomView : public Component {
public:
    struct BuyRoomCost {
        int Cost = 0;
        /// Silver or gold; another currency gets no button.
        CurrencyType Currency = CurrencyType::Silver;
        SpriteLoader OnLoadImage;
    };

    struct Param {
        ILocalizedString Description;
        // A later cost in the same currency sets up the same button again, so give at most one per
        // currency.
        std::vector<BuyRoomCost> Costs;
        std::function<void(CurrencyType)> OnBuy;
        // The window passes itself as the Owner here and to the unsubscribe callback, so it can
        // serve as the key of the subscription. May be empty; then no room change closes the
        // window.
        std::function<void(Owner, std::function<void(int)>)> OnSubscribeRoomIndex;
        std::function<void(Owner)> OnUnsubscribeRoomIndex;
    };

    void Describe(Fields& fields) override;
    void Setup(Param param);

protected:
    void OnDestroyed() override;

private:
    Handle<LocalizedTextBase> description;
    Handle<AssetLoadingButton> silverBuyButton;
    Handle<AssetLoadingButton> goldBuyButton;
    std::function<void(Owner)> onUnsubscribeRoomIndex;
};

}  // namespace qf
