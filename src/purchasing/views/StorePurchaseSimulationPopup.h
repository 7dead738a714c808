#pragma once

#include <functional>
#include <optional>
#include <string>

#include "device/Store.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "platform/contract/IQuarloPopupRef.h"

// A developer's stand-in for the store's purchase sheet, kept in the
// purchasing content container: its title names the package, its success
// button ends the purchase as bought, its fail button as the reason chosen in
// the reason list (the last entry: a restored purchase). No flow opens it.
class StorePurchaseSimulationPopup : public engine::Component {
public:
    // success, the store's reason when it failed, and whether it was restored.
    using OnClose = std::function<void(
        bool success, std::optional<device::PurchaseFailureReason> reason, bool recovery)>;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> successButton;
    engine::Ref<engine::Button> failButton;
    engine::Ref<engine::Dropdown> reasonList;

    // Formats the title with packageId as {0} and binds the two buttons
    // (dropping their other listeners). The popup is not owned.
    void Initialize(IQuarloPopupRef* popupRef, const std::string& packageId, OnClose onClose);

    // What a reason-list index ends the purchase as: 0 to 7 a failure (none
    // for an index outside the list), 8 a restored purchase.
    struct Ending {
        bool success = false;
        std::optional<device::PurchaseFailureReason> reason;
        bool recovery = false;
    };
    static Ending EndingOf(int32_t index);

    bool Success = false;
    std::optional<device::PurchaseFailureReason> FailReason;
    bool Recovery = false;

private:
    void Finish(Ending ending);

    engine::Ref<IQuarloPopupRef> m_popupRef;
    OnClose m_onClose;
};
