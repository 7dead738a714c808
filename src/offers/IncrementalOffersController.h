#pragma once

#include <memory>
#include <string>

class IPopupGameAdapter;
class IContentContainerGameAdapter;
class IIMSGameAdapter;
class IGeneralGameAdapter;
class IGoodsGameAdapter;
class ISoundsGameAdapter;
class IAdsGameAdapter;
class IMSInteractionZone;

// The incremental offers controller: a chain of offer steps shown from one
// in-app-message zone, bought, watched or claimed one after another. A step
// that is being bought or claimed keeps the controller executing until the
// platform reports its end.
//
//   IncrementalOffersController::Initialize(&adapter, &adapter, ...);  // start-up
//   IncrementalOffersController::Instance()->OnPurchaseOrClaimEnded(true);
//
// The adapters are not owned and must outlive the controller (the platform
// passes its adapter, which lives for the process). Main thread only.
class IncrementalOffersController {
public:
    // Makes the controller once; later calls do nothing.
    static void Initialize(IPopupGameAdapter* popupGameAdapter,
                           IContentContainerGameAdapter* contentContainerGameAdapter,
                           IIMSGameAdapter* imsGameAdapter, IGeneralGameAdapter* generalGameAdapter,
                           IGoodsGameAdapter* goodsGameAdapter,
                           ISoundsGameAdapter* soundsGameAdapter, IAdsGameAdapter* adsGameAdapter);
    // The controller, or null before Initialize.
    static IncrementalOffersController* Instance();

    // Marks a step as being bought or claimed from the zone with that id.
    void BeginPurchaseOrClaim(std::string iZoneId);
    // Clears the executing flag; on success the current offer is read again
    // from the zone that its in-app-message adapter now holds under its id.
    void OnPurchaseOrClaimEnded(bool success);

    bool IsExecuting() const { return m_isExecuting; }
    const std::shared_ptr<IMSInteractionZone>& CurrentZone() const { return m_currentZone; }
    IGoodsGameAdapter* GoodsGameAdapter() const { return m_goodsGameAdapter; }
    IIMSGameAdapter* ImsGameAdapter() const { return m_imsGameAdapter; }

private:
    IncrementalOffersController() = default;

    IPopupGameAdapter* m_popupGameAdapter = nullptr;
    IContentContainerGameAdapter* m_contentContainerGameAdapter = nullptr;
    IIMSGameAdapter* m_imsGameAdapter = nullptr;
    IGeneralGameAdapter* m_generalGameAdapter = nullptr;
    IGoodsGameAdapter* m_goodsGameAdapter = nullptr;
    ISoundsGameAdapter* m_soundsGameAdapter = nullptr;
    IAdsGameAdapter* m_adsGameAdapter = nullptr;
    bool m_isExecuting = false;
    std::string m_currentZoneId;
    std::shared_ptr<IMSInteractionZone> m_currentZone;
};
