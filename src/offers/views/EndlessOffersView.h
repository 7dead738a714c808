#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "offers/EndlessOffersIModelReceiver.h"

namespace EndlessOffers {
class BaseTemplateView;
}

// The body of an endless offer popup: it closes the popup through the
// controller when the template's animation flow ends with the chain spent.
// It keeps no flag of a manual close and tells the controller nothing when
// it is destroyed.
class EndlessOffersView : public engine::Component, public EndlessOffers::IModelReceiver {
public:
    // Keeps the chain and follows the first template found on this object
    // or under it (an earlier subscription is dropped first).
    void InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) override;
    void CheckIfPopupShouldClose(bool shouldClose);
    // Stops following the template, then the controller's Close (manual).
    void Close();

    EndlessOffers::BaseTemplateView* Template() const { return _template.Get(); }

protected:
    void Destroyed() override;

private:
    void Unfollow();

    std::shared_ptr<EndlessOffersModel> _endlessOffersModel;
    engine::Ref<EndlessOffers::BaseTemplateView> _template;
};
