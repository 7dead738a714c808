#include "platform/contract/SharedContentContainer.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "platform/logging/QuarloLogger.h"

IQuarloPopupRef* SharedContentContainer::PopupWrapper(engine::Transform* parent) const {
    return InstantiateWrapper(popupWrapper, "popupWrapper", parent);
}

IQuarloPopupRef* SharedContentContainer::OverlayWrapper(engine::Transform* parent) const {
    return InstantiateWrapper(overlayWrapper, "overlayWrapper", parent);
}

IQuarloPopupRef* SharedContentContainer::InstantiateWrapper(
    const std::shared_ptr<engine::Template>& wrapper, const char* member,
    engine::Transform* parent) {
    // A content error, reported where the template is first used; the
    // caller gets no popup rather than an exception across the module border.
    if (!wrapper) {
        QuarloLogger::ErrorFormat("SharedContentContainer.{0} is not set; no popup is made.",
                                  member);
        return nullptr;
    }
    engine::GameObject* copy = wrapper->Instantiate(parent);
    if (copy == nullptr)
        return nullptr;  // the template has said why
    if (auto* handle = copy->GetComponent<IQuarloPopupRef>())
        return handle;
    engine::Destroy(copy);
    QuarloLogger::ErrorFormat(
        "SharedContentContainer.{0}: the template '{1}' must carry a view implementing "
        "IQuarloPopupRef on its root; no popup is made.",
        member, wrapper->Key());
    return nullptr;
}
