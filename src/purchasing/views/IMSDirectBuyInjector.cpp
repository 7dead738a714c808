/*
 * Fills a banner with a single purchase offer by hiding the amount and price labels first and
 * showing again just those whose data is present. IMSPOOfferViews does the look-ups, the press
 * wiring and the badge; the zone's first content object supplies the values, and the zone's action
 * supplies the package for the price. A missing banner, content or controller means fewer labels,
 * not an error.
 */
#include "purchasing/views/IMSDirectBuyInjector.h"

#include "engine/core/GameObject.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "platform/common/FormatUtilsExtension.h"
#include "purchasing/QuarloPurchasingController.h"
#include "purchasing/views/IMSPOOfferViews.h"

void IMSDirectBuyInjector::BannerInject() {
    using Views = IMSPOOfferViews;
    engine::Transform* banner = _loadedAsset ? &_loadedAsset->Transform() : nullptr;
    Views::WirePressToFirstAction(*this);
    engine::Transform* coins = Views::FindEither(banner, "CoinsText", "CoinsAmount");
    engine::Transform* price = Views::FindEither(banner, "PriceText", "CostText");
    // Hidden before the content is read, so that the return below and a missing key both leave no
    // template placeholder visible.
    Views::Show(coins, false);
    Views::Show(price, false);
    // The base's timer step shows them again for a visible view limit.
    Views::Show(Views::Find(banner, "TimerBG"), false);
    Views::Show(Views::Find(banner, "TimerText"), false);
    engine::Transform* more = Views::Find(banner, "CoinsMoreText");
    const engine::Json* content = Views::FirstContentOf(_iZone.get());
    if (content == nullptr)
        return;
    if (coins != nullptr && content->contains("gds")) {
        // The text "12500" is read as a number, but "12,500" gives none and keeps the label
        // hidden.
        if (std::optional<int64_t> amount = Views::IntegerOf((*content)["gds"])) {
            IMSUtilities::SetTextForTransform(coins, FormatUtilsExtension::FormatBalance(*amount));
            Views::Show(coins, true);
        }
    }
    QuarloPurchasingController* controller = QuarloPurchasingController::Instance();
    if (price != nullptr && content->contains("cot") && controller != nullptr) {
        const std::shared_ptr<IMSAction>& action = _iZone->Action();
        // Without an action or value the price look-up gets an empty package id.
        const std::shared_ptr<const IMSActionValue> value = action ? action->Value() : nullptr;
        IMSUtilities::SetTextForTransform(
            price,
            controller->GetLocalizedPrice(Views::TextOf((*content)["cot"]),
                                          value ? value->Value().value_or("") : std::string()));
        Views::Show(price, true);
    }
    if (more != nullptr && content->contains("pMe"))
        IMSUtilities::SetTextForTransform(more, Views::TextOf((*content)["pMe"]) + "%");
    // An absent or unreadable percentage becomes 0, which hides the badge container.
    Views::FillPercentageMore(
        banner, content->contains("pMe") ? Views::IntegerOf((*content)["pMe"]).value_or(0) : 0);
}
