#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "offers/EndlessOffersIModelReceiver.h"

namespace engine {
class Text;
}

namespace EndlessOffers {

// The time left until an endless chain expires, in full unit words,
// refreshed on each of the chain's remaining-time changes (the controller's
// expiry check raises them). Hidden when the zone has no view limit.
class TimerView : public engine::Component, public IModelReceiver {
public:
    engine::Ref<engine::Text> _timerText;

    void InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) override;
    void SetTimerText(int64_t remainingTime);

protected:
    void Disabled() override;

private:
    std::shared_ptr<EndlessOffersModel> _endlessOffersModel;
};

}  // namespace EndlessOffers
