/*
 * Adds the best bonus percentage to an open-cashier popup and sends its button to the cashier
 * popup. InitPopup stores a copy of the catalogue, which InstantiateContent reads after the base
 * class has run, so InitPopup has to come first. With no positive percentage, or no text to write
 * to, the bonus container is hidden.
 */
#include "messaging/popups/IMSOpenCashierPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "messaging/IMSUtilities.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "messaging/popups/IMSCashierPopup.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/logging/CompositeFormat.h"

void IMSOpenCashierPopup::InitPopup(const Cashier* cashier) {
    m_cashier = cashier ? std::optional<Cashier>(*cashier) : std::nullopt;
}

int32_t IMSOpenCashierPopup::BestPercentageMore(const Cashier* cashier) {
    // Starting at 0 means negative percentages never win: 10, 50 and 25 give 50, and -5 alone
    // gives 0.
    int32_t best = 0;
    if (cashier == nullptr)
        return best;
    for (const CashierItem& item : cashier->CashierPackages)
        best = std::max(best, item.PercentageMore);
    return best;
}

void IMSOpenCashierPopup::InstantiateContent() {
    IMSPopup::InstantiateContent();
    if (!m_contentInstance)
        return;
    engine::Transform* container =
        IMSUtilities::FindDeepChild(&m_contentInstance->Transform(), "BonusContainer");
    if (container == nullptr)
        return;
    const int32_t best = BestPercentageMore(m_cashier ? &*m_cashier : nullptr);
    engine::Transform* textNode = IMSUtilities::FindDeepChild(container, "BonusText");
    engine::Text* text = textNode ? textNode->GameObject().GetComponent<engine::Text>() : nullptr;
    if (best <= 0 || text == nullptr) {
        container->GameObject().SetActive(false);
        return;
    }
    // The authored text is the format: "{0}% MORE".
    const std::string value[] = {QuarloNumericFormattingExtensions::FormatCommaSeparated(best)};
    // With 50 the format above becomes "50% MORE"; if formatting yields no value, the bare number
    // is shown. The result overwrites the format in the text.
    text->SetText(CompositeFormat::Format(text->GetText(), value).value_or(value[0]));
    container->GameObject().SetActive(true);
}

void IMSOpenCashierPopup::ButtonClicked() {
    // The cast also yields null when there is no controller, so one test covers both cases.
    auto* ims = dynamic_cast<QuarloPlatformIMSController*>(QuarloIMSController::Instance());
    if (ims == nullptr)
        return;
    engine::Forget(
        ims->ShowPopup_IMSCashierPopup(QuarloPopupAddMode::ShowImmediatelyAndRemoveOther),
        "IMSOpenCashierPopup.ButtonClicked");
}
