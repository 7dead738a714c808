#pragma once

#include <memory>

#include "purchasing/views/IMSPOPopup.h"

class IIMSGameAdapter;
class IAdsGameAdapter;

// The raffle (spin wheel) purchase-offer popup: the purchase-offer popup
// with the in-app-message and ads adapters that its spins use. The adapters
// are not owned and must outlive the popup.
class IMSRafflePOPopup : public IMSPOPopup {
public:
    // Keeps the two adapters, then binds like IMSPOPopup.
    virtual void UpdateView(IQuarloPopupRef* popupRef, std::shared_ptr<IMSInteractionZone> zone,
                            IIMSGameAdapter* imsGameAdapter, IAdsGameAdapter* adsGameAdapter);
    using IMSPOPopup::UpdateView;

    IIMSGameAdapter* ImsGameAdapter() const { return m_imsGameAdapter; }
    IAdsGameAdapter* AdsGameAdapter() const { return m_adsGameAdapter; }

private:
    IIMSGameAdapter* m_imsGameAdapter = nullptr;
    IAdsGameAdapter* m_adsGameAdapter = nullptr;
};
