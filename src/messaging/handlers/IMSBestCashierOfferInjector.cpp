/*
 * Presents the shop package with the highest bonus in a banner and opens the cashier popup on a
 * tap. BannerInject picks the package, keeps a copy, wires the press and fills the labels.
 * HandleClick then uses that copy and the presence of "ActionButton" to decide whether the base's
 * click wiring is still needed. A press reaches Clicked through the banner view.
 */
#include "messaging/handlers/IMSBestCashierOfferInjector.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "goods/QuarloGood.h"
#include "messaging/IMSUtilities.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/widgets/ButtonsOverView.h"
#include "platform/widgets/PointerDownHandler.h"
#include "purchasing/Cashier.h"
#include "purchasing/QuarloPurchasingController.h"
#include "purchasing/views/IMSPOOfferViews.h"

namespace {

using Views = IMSPOOfferViews;

// The strict comparison keeps the earliest of equal bonuses: with 50, 120, 120 the second package
// wins. The result points into the cashier's own list, and is null for a missing cashier or an
// empty list.
const CashierItem* BestPackage(const Cashier* cashier) {
    const CashierItem* best = nullptr;
    if (cashier == nullptr)
        return nullptr;
    for (const CashierItem& item : cashier->CashierPackages)
        if (best == nullptr || item.Bonus > best->Bonus)
            best = &item;
    return best;
}

}  // namespace

int32_t IMSBestCashierOfferInjector::RoundedUpToFifty(int32_t bonus) {
    // The remainder takes the sign of the bonus, so negative values need their own branch. 130 has
    // rest 30 and gains 20, giving 150; -120 has rest -20 and gains 20, giving -100, which is also
    // upwards.
    const int32_t rest = bonus % 50;
    return rest == 0 ? bonus : bonus + (rest > 0 ? 50 - rest : -rest);
}

void IMSBestCashierOfferInjector::BannerInject() {
    engine::Transform* banner = _loadedAsset ? &_loadedAsset->Transform() : nullptr;
    QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance();
    const CashierItem* best = BestPackage(purchasing != nullptr ? purchasing->Cashier() : nullptr);
    if (banner == nullptr || best == nullptr)
        return;
    // Copied because the pointer leads into the cashier's list, while the choice must stay
    // readable through ChosenPackage later.
    _cashierItem = *best;
    if (engine::Transform* action = Views::Find(banner, "ActionButton")) {
        action->GameObject().GetOrAddComponent<ButtonsOverView>();
        auto& press = action->GameObject().GetOrAddComponent<PointerDownHandler>();
        // Cleared first, since the handler component may already be on the button from an earlier
        // injection; a second listener would make one press call Clicked twice.
        press.OnPress().RemoveAllListeners();
        engine::Ref<QuarloIMSBannerView> view = _bannerView;
        // Goes through the view to whichever injector it has at the time of the press, so the
        // listener never holds a pointer to this object.
        press.OnPress().AddListener([view] {
            if (view && view->Injector() != nullptr)
                view->Injector()->Clicked(0);
        });
    }
    engine::Transform* coins = Views::FindEither(banner, "CoinsText", "CoinsAmount");
    engine::Transform* price = Views::FindEither(banner, "PriceText", "CostText");
    // Both labels start hidden and come back only once they have a text, so the content's
    // placeholder values do not show. A package without coins leaves the coins label hidden.
    Views::Show(coins, false);
    Views::Show(price, false);
    // The base's timer step shows them again for a visible view limit.
    Views::Show(Views::Find(banner, "TimerBG"), false);
    Views::Show(Views::Find(banner, "TimerText"), false);
    if (const int64_t amount = Views::CoinsOf(best->GoodsList); coins != nullptr && amount > 0) {
        IMSUtilities::SetTextForTransform(coins, FormatUtilsExtension::FormatBalance(amount));
        Views::Show(coins, true);
    }
    if (price != nullptr) {
        IMSUtilities::SetTextForTransform(
            price, purchasing->GetLocalizedPrice(best->Price.value_or(""), best->Id.value_or("")));
        Views::Show(price, true);
    }
    // A bonus of 120 reads "120%" here and "150%" in the rounded label.
    IMSUtilities::SetTextForTransform(Views::Find(banner, "CoinsMoreText"),
                                      std::to_string(best->Bonus) + "%");
    IMSUtilities::SetTextForTransform(Views::Find(banner, "CoinsMoreRoundedText"),
                                      std::to_string(RoundedUpToFifty(best->Bonus)) + "%");
    Views::FillPercentageMore(banner, best->PercentageMore);
}

void IMSBestCashierOfferInjector::HandleClick(bool partOfScrollGroup,
                                              bool enableClickingInScrollBanner) {
    if (_loadedAsset && _cashierItem && Views::Find(&_loadedAsset->Transform(), "ActionButton"))
        return;
    IMSBannerInjector::HandleClick(partOfScrollGroup, enableClickingInScrollBanner);
}

void IMSBestCashierOfferInjector::Clicked(int32_t) {
    QuarloIMSBannerView* view = _bannerView.Get();
    if (view == nullptr || view->MidDoubleClickProtection)
        return;
    SetBannerAsSeen();
    // The guard routine is started only on an active view. On an inactive one the popup still
    // opens, just without the guard.
    if (view->GameObject().ActiveInHierarchy())
        view->StartRoutine(view->RunDoubleClickProtection());
    if (auto* ims = dynamic_cast<QuarloPlatformIMSController*>(QuarloIMSController::Instance()))
        engine::Forget(
            ims->ShowPopup_IMSCashierPopup(QuarloPopupAddMode::ShowImmediatelyAndKeepOther),
            "IMSBestCashierOfferInjector.Cashier");
}
