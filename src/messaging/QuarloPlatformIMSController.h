#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/data/Json.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGood.h"
#include "messaging/QuarloIMSController.h"

class IGeneralGameAdapter;
class IPopupGameAdapter;

// The platform's in-app-message controller, the object behind QO::C().IMS():
// the base controller with the platform's set-up, the validated model
// update and the missing-balance request that the platform adapter and the
// goods flows start.
//
//   QO::C().IMS().UpdateModel(answer["ims"], false);
//   engine::Forget(QO::C().IMS().FetchInsufficientFunds<GoodGem>("52", 10, 40, 0, false, ""));
//
// The adapters are not owned (the platform passes its adapter, which lives
// for the process). Main thread only.
class QuarloPlatformIMSController : public QuarloIMSController {
public:
    QuarloPlatformIMSController(IGeneralGameAdapter* generalGameAdapter,
                                IPopupGameAdapter* popupGameAdapter);

    // The platform's set-up, once per world: later calls return at once.
    void Initialize();
    bool IsInitialized() const { return m_initialized; }

    // Hands a JSON object to the base update; anything else logs the Warn
    // line "Cannot update ims." and changes nothing.
    void UpdateModel(const engine::Json& imsData, bool clearCache) override;

    // Asks for the offer of a missing balance of the good kind goodType
    // (a type code) under event eventId. Awaitable; failures end in log lines
    // and popups, never in an exception.
    virtual engine::Task<void> FetchInsufficientFunds(std::string eventId, std::string goodType,
                                                      int64_t currentBalance,
                                                      int64_t requiredBalance, int32_t goodId,
                                                      bool isLeveledUp, std::string imsMetadata);
    // The same for the good class TGood (its type code).
    template <typename TGood>
    engine::Task<void> FetchInsufficientFunds(std::string eventId, int64_t currentBalance,
                                              int64_t requiredBalance, int32_t goodId,
                                              bool isLeveledUp, std::string imsMetadata) {
        static_assert(std::is_base_of_v<QuarloGood, TGood>, "a good class");
        return FetchInsufficientFunds(std::move(eventId), std::string(TGood().TypeCode()),
                                      currentBalance, requiredBalance, goodId, isLeveledUp,
                                      std::move(imsMetadata));
    }

protected:
    IPopupGameAdapter* PopupGameAdapter() const { return m_popupGameAdapter; }

private:
    IPopupGameAdapter* m_popupGameAdapter = nullptr;
    bool m_initialized = false;
};
