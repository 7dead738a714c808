/*
 * Lets a tester choose how a simulated store purchase ends. Initialize wires two buttons, and both
 * lead to Finish: success passes a fixed ending, while failure turns the list's selected index
 * into one through EndingOf. Finish stores the result, closes the popup, reports to the callback
 * and destroys the object, in that order.
 */
#include "purchasing/views/StorePurchaseSimulationPopup.h"

#include <array>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "platform/logging/CompositeFormat.h"

using Reason = device::PurchaseFailureReason;

void StorePurchaseSimulationPopup::Initialize(IQuarloPopupRef* popupRef,
                                              const std::string& packageId, OnClose onClose) {
    m_popupRef = popupRef;
    m_onClose = std::move(onClose);
    // The title's current text serves as the format string and is replaced by the result; if
    // formatting fails, the text stays unchanged.
    if (title) {
        const std::array<std::string, 1> args{packageId};
        if (std::optional<std::string> text = CompositeFormat::Format(title->GetText(), args))
            title->SetText(*text);
    }
    // The listeners hold this reference rather than a bare this, and do nothing when Get() returns
    // null.
    const engine::Ref<StorePurchaseSimulationPopup> self(this);
    if (successButton) {
        // Clearing first keeps a repeated Initialize from stacking listeners, which would run
        // Finish more than once per click.
        successButton->OnClick().RemoveAllListeners();
        successButton->OnClick().AddListener([self] {
            if (StorePurchaseSimulationPopup* popup = self.Get())
                popup->Finish({true, std::nullopt, false});
        });
    }
    if (failButton) {
        failButton->OnClick().RemoveAllListeners();
        failButton->OnClick().AddListener([self] {
            if (StorePurchaseSimulationPopup* popup = self.Get())
                popup->Finish(EndingOf(popup->reasonList ? popup->reasonList->Value() : -1));
        });
    }
}

// Indexes 0 to 7 pick a failure from the table, so 3 gives ProductUnavailable. Index 8, one past
// the table, is a success flagged as recovery with reason Unknown. Anything else, such as the -1
// used when there is no list, gives a default Ending.
StorePurchaseSimulationPopup::Ending StorePurchaseSimulationPopup::EndingOf(int32_t index) {
    static constexpr std::array<Reason, 8> kReasons{Reason::UserCancelled,
                                                    Reason::PaymentDeclined,
                                                    Reason::ExistingPurchasePending,
                                                    Reason::ProductUnavailable,
                                                    Reason::DuplicateTransaction,
                                                    Reason::PurchasingUnavailable,
                                                    Reason::Unknown,
                                                    Reason::SignatureInvalid};
    if (index >= 0 && index < static_cast<int32_t>(kReasons.size()))
        return {false, kReasons[static_cast<size_t>(index)], false};
    if (index == static_cast<int32_t>(kReasons.size()))
        return {true, Reason::Unknown, true};
    return {};
}

void StorePurchaseSimulationPopup::Finish(Ending ending) {
    Success = ending.success;
    FailReason = ending.reason;
    Recovery = ending.recovery;
    if (IQuarloPopupRef* popup = m_popupRef.Get())
        popup->Close();
    // Runs after the public results are stored, so the callback can read them from the popup as
    // well; an empty callback is skipped.
    if (OnClose onClose = std::move(m_onClose))
        onClose(Success, FailReason, Recovery);
    // Comes last because the steps above still use this object's members.
    engine::Destroy(&GameObject());
}
