#pragma once

#include <memory>

class IncrementalOffer;

namespace IncrementalOffers {

// A view of an incremental offer's popup that follows the offer's model.
// The view manager binds every receiver under a shown popup, inactive ones
// included; the receiver shares the model with the controller.
class IModelReceiver {
public:
    virtual ~IModelReceiver() = default;

    virtual void InitializeModel(std::shared_ptr<IncrementalOffer> offer) = 0;

protected:
    IModelReceiver() = default;
};

}  // namespace IncrementalOffers
