#include "purchasing/views/IMSPOPopup.h"

void IMSPOPopup::UpdateView(IQuarloPopupRef* popupRef, std::shared_ptr<IMSInteractionZone> zone) {
    m_popupRef = engine::Ref<IQuarloPopupRef>(popupRef);
    m_zone = std::move(zone);
}
