#include "purchasing/views/IMSRafflePOPopup.h"

void IMSRafflePOPopup::UpdateView(IQuarloPopupRef* popupRef,
                                  std::shared_ptr<IMSInteractionZone> zone,
                                  IIMSGameAdapter* imsGameAdapter,
                                  IAdsGameAdapter* adsGameAdapter) {
    m_imsGameAdapter = imsGameAdapter;
    m_adsGameAdapter = adsGameAdapter;
    IMSPOPopup::UpdateView(popupRef, std::move(zone));
}
