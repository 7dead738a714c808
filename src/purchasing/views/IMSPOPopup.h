#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "platform/contract/IQuarloPopupRef.h"

class IMSInteractionZone;

// The purchase-offer popup of an in-app-message zone: sits on the popup's
// root and fills the popup's content node with the offer. Content must be
// set before UpdateView.
class IMSPOPopup : public engine::Component {
public:
    // The node the offer is built under; null until set.
    engine::Ref<engine::Transform> Content;

    // Binds the popup handle and the zone the offer is read from. The
    // handle is not owned; it is read as null once the popup is gone.
    virtual void UpdateView(IQuarloPopupRef* popupRef, std::shared_ptr<IMSInteractionZone> zone);

    IQuarloPopupRef* PopupRef() const { return m_popupRef.Get(); }
    const std::shared_ptr<IMSInteractionZone>& Zone() const { return m_zone; }

private:
    engine::Ref<IQuarloPopupRef> m_popupRef;
    std::shared_ptr<IMSInteractionZone> m_zone;
};
