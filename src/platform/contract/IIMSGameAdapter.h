#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "goods/QuarloGoodsList.h"
#include "platform/contract/QuarloPopupAddMode.h"

class IMSInteractionZone;

// How a feature module reaches in-app messaging through its host: zones,
// purchases and bonuses named by a zone's action, events and actions. Zones
// pass between the module and the host unchanged (the store's own objects).
// The callbacks are one-shot, may be empty, and run at once or later on the
// main thread.
class IIMSGameAdapter {
public:
    using PurchaseAttempt = std::function<void(bool success)>;
    // Success, and the goods received (null when none; valid during the call).
    using ClaimAttempt = std::function<void(bool success, const QuarloGoodsList* goods)>;

    virtual ~IIMSGameAdapter() = default;

    // 1. The zone under that key, or null.
    virtual std::shared_ptr<IMSInteractionZone> GetIZone(const std::string& iZoneKey) = 0;
    // 2. The banner at `index` of the location, or null.
    virtual std::shared_ptr<IMSInteractionZone> GetBannerByLocationAndIndex(
        const std::string& location, int32_t index) = 0;
    // 3. Buys a store package.
    virtual void BuyPackage(const std::string& packageId, PurchaseAttempt onPurchaseAttempt) = 0;
    // 4. Buys the package named by the zone's action parameter.
    virtual void BuyPackage(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                            PurchaseAttempt onPurchaseAttempt) = 0;
    // 5. Makes a store package known to the purchaser.
    virtual void AddPackageIdToPurchaser(const std::string& packageId,
                                         const std::string& externalPackageId) = 0;
    // 6. Claims the bonus named by the zone's action parameter.
    virtual void ClaimBonus(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                            ClaimAttempt onClaimAttempt) = 0;
    // 7. Triggers an in-app-message event.
    virtual void TriggerIMSEvent(const std::string& eventID, bool deleteAfterTriggering) = 0;
    // 8. Runs the action of the first zone at the location.
    virtual void ExecuteActionByLocation(const std::string& iZoneLocation,
                                         std::optional<QuarloPopupAddMode> popupAddMode) = 0;
    // 9. Runs an action of the zone with that id.
    virtual void ExecuteActionByZone(const std::string& iZoneID, int32_t actionIndex,
                                     std::optional<QuarloPopupAddMode> popupAddMode) = 0;
    // 10. Adds an event given as a JSON object.
    virtual void AddIMSEvent(const engine::Json& imsJsonObject) = 0;

    // The in-app-message adapter of the running host, for code that may not
    // link the host (the match framework); null when none was made. The host
    // sets it when it makes its adapter and clears it when it goes.
    static IIMSGameAdapter* Host();
    static void SetHost(IIMSGameAdapter* host);

protected:
    IIMSGameAdapter() = default;
};
