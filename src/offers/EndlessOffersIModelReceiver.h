#pragma once

#include <memory>

class EndlessOffersModel;

namespace EndlessOffers {

// A view of an endless offer's popup that follows the offer's model. The
// view manager binds every receiver under a shown popup, inactive ones
// included; the receiver shares the model with the controller.
class IModelReceiver {
public:
    virtual ~IModelReceiver() = default;

    virtual void InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) = 0;

protected:
    IModelReceiver() = default;
};

}  // namespace EndlessOffers
