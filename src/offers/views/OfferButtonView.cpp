/*
 * Binds a tile's button to one offer: whether it can be pressed, what it does and what price it
 * shows. Initialize sets up click and text, while SetButtonInteractable redoes only the click
 * part. A press passes the chain and the offer's action index to the controller, and the kept
 * offer's state decides later whether the button may be enabled.
 */
#include "offers/views/OfferButtonView.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGood.h"
#include "offers/EndlessOffersController.h"
#include "offers/EndlessOffersModel.h"
#include "offers/OfferModel.h"
#include "offers/views/OfferTextFormat.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void OfferButtonView::Initialize(std::shared_ptr<EndlessOffersModel> chain,
                                 std::shared_ptr<OfferModel> offer) {
    // A null offer leaves the earlier binding untouched, whereas InitButton given null disables
    // the button and drops its click.
    if (!offer)
        return;
    InitButton(std::move(chain), offer);
    SetButtonText(*offer);
}

// The lookup result is kept in the field; with no button on the object it stays null and is tried
// again on the next call.
ButtonDoubleClickProtection* OfferButtonView::Protection() {
    if (_doubleClickProtection.Get() == nullptr) {
        if (auto* button = GameObject().GetComponent<engine::Button>())
            _doubleClickProtection = &ButtonUtils::GetButtonDoubleClickProtection(*button);
    }
    return _doubleClickProtection.Get();
}

void OfferButtonView::InitButton(std::shared_ptr<EndlessOffersModel> chain,
                                 std::shared_ptr<OfferModel> offer) {
    // Set before SetActionButtonActive, which reads the state from this field.
    _offer = std::move(offer);
    const bool awaiting = _offer && _offer->State == EndlessOffers::OfferState::Awaiting;
    SetActionButtonActive(awaiting);
    ButtonDoubleClickProtection* protection = Protection();
    if (protection == nullptr)
        return;
    // A tile bound again drops the click of the offer it showed before.
    protection->RemoveAllOtherListeners();
    // An offer that is not Awaiting ends up with no click action at all, not merely a disabled
    // button.
    if (!awaiting)
        return;
    // The listener holds the view through a reference that can turn null, but shares ownership of
    // the chain, so the chain lives as long as the listener does.
    engine::Ref<OfferButtonView> self(this);
    const int32_t actionIndex = _offer->ActionIndex;
    protection->AddButtonClickedAction([self, chain, actionIndex] {
        if (OfferButtonView* view = self.Get())
            view->OnButtonClick(chain, actionIndex);
    });
}

void OfferButtonView::OnButtonClick(const std::shared_ptr<EndlessOffersModel>& chain,
                                    int32_t actionIndex) {
    if (EndlessOffersController* controller = EndlessOffersController::Instance())
        controller->ExecuteOfferAction(chain, actionIndex);
}

void OfferButtonView::SetButtonText(const OfferModel& offer) {
    switch (offer.OfferType) {
        case OfferType::Purchase:
            SetPurchaseText(offer);
            break;
        case OfferType::Exchange:
            SetExchangeText(offer);
            break;
        // Other types have no price to write.
        default:
            break;
    }
}

void OfferButtonView::SetPurchaseText(const OfferModel& offer) {
    engine::Text* text = _costText.Get();
    if (text == nullptr)
        return;
    // The server's price as written in the invariant culture (4.99); the
    // store turns it into its own.
    const std::string cost = OfferTextFormat::Number(offer.Cost());
    EndlessOffersController* controller = EndlessOffersController::Instance();
    // A missing package id is passed as an empty string; without a controller the plain number is
    // shown.
    text->SetText(controller != nullptr
                      ? controller->GetLocalizedPrice(cost, offer.PackageId.value_or(""))
                      : cost);
}

void OfferButtonView::SetExchangeText(const OfferModel& offer) {
    engine::Text* text = _costText.Get();
    if (text == nullptr)
        return;
    // Only the first cost good is shown; a missing or empty list reads as quantity 0.
    const QuarloGoodsList* cost = offer.CostGoodsList();
    const int64_t quantity =
        cost != nullptr && !cost->Goods.empty() ? cost->Goods.front()->Quantity : 0;
    const std::string args[] = {_exchangeGoodTextIcon, std::to_string(quantity)};
    // With icon "3" and quantity 50 the text is "<sprite=3>50"; if formatting yields nothing, the
    // bare "50" is shown.
    text->SetText(CompositeFormat::Format(EXCHANGE_FORMAT, args).value_or(args[1]));
}

void OfferButtonView::SetActionButtonActive(bool isActive) {
    // isActive can only narrow the result: true still gives a disabled button when no offer is
    // bound or its state is not Awaiting.
    const bool live = isActive && _offer && _offer->State == EndlessOffers::OfferState::Awaiting;
    // The protection component is preferred; the button is set directly only when there is none.
    if (ButtonDoubleClickProtection* protection = Protection())
        protection->SetButtonEnabled(live);
    else if (auto* button = GameObject().GetComponent<engine::Button>())
        button->SetInteractable(live);
}

void OfferButtonView::SetButtonInteractable(std::shared_ptr<EndlessOffersModel> chain,
                                            std::shared_ptr<OfferModel> offer) {
    InitButton(std::move(chain), std::move(offer));
}

bool OfferButtonView::IsInteractable() const {
    const auto* button = GameObject().GetComponent<engine::Button>();
    return button != nullptr && button->IsInteractable();
}
