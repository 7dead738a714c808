#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class ButtonDoubleClickProtection;
class EndlessOffersModel;
class OfferModel;

// The action button of one endless offer type on a tile: its price (a store
// purchase's localized price, an exchange's cost good as an inline icon and
// quantity; a video or bonus button keeps the template's text) and its
// click, which redeems the offer through the controller. Interactable only
// while its offer is Awaiting. The click is bound here, not on the
// template, since copies of a template drop the listeners it names; the
// repeated-click guard is the protection component's own delay.
class OfferButtonView : public engine::Component {
public:
    static constexpr const char* EXCHANGE_FORMAT = "<sprite={0}>{1}";

    // Found on this object's button on first use when the template leaves it
    // empty.
    engine::Ref<ButtonDoubleClickProtection> _doubleClickProtection;
    engine::Ref<engine::Text> _costText;
    // The inline-sprite index of the cost good's icon in the text's sprite
    // set.
    std::string _exchangeGoodTextIcon;

    void Initialize(std::shared_ptr<EndlessOffersModel> chain, std::shared_ptr<OfferModel> offer);
    void InitButton(std::shared_ptr<EndlessOffersModel> chain, std::shared_ptr<OfferModel> offer);
    void OnButtonClick(const std::shared_ptr<EndlessOffersModel>& chain, int32_t actionIndex);
    void SetButtonText(const OfferModel& offer);
    void SetPurchaseText(const OfferModel& offer);
    void SetExchangeText(const OfferModel& offer);
    // Interactable when isActive and the bound offer is Awaiting: a claimed
    // offer's button stays dead at the end of an animation flow.
    void SetActionButtonActive(bool isActive);
    void SetButtonInteractable(std::shared_ptr<EndlessOffersModel> chain,
                               std::shared_ptr<OfferModel> offer);

    // Whether a click would reach the controller now.
    bool IsInteractable() const;

private:
    ButtonDoubleClickProtection* Protection();

    std::shared_ptr<OfferModel> _offer;
};
