/*
 * Fills the popup for a failed goods exchange and hands the player's choice to one of two stored
 * callbacks. UpdateViewGoodsExchange replaces both callbacks, and each button handler empties its
 * member with std::exchange before calling, so a second press finds nothing to run.
 */
#include "ui/QuarloPurchaseFailedPopupView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/common/ActionUtilities.h"
#include "ui/PopupTerms.h"

namespace {

// An empty reference is skipped, so a template without one of the texts still gets the others.
void SetText(const engine::Ref<engine::Text>& text, const char* term) {
    if (engine::Text* target = text.Get())
        target->SetText(PopupTerms::Translate(std::string(term)));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(active);
}

}  // namespace

void QuarloPurchaseFailedPopupView::UpdateViewGoodsExchange(
    std::function<void(bool)> onCompletionCallback, std::function<void()> retryExchange) {
    m_onCompletionCallback = std::move(onCompletionCallback);
    m_retryExchange = std::move(retryExchange);
    SetText(title, OTHER_FAIL_TITLE_TERM);
    SetText(upText, OTHER_FAIL_UP_TEXT_TERM);
    SetText(downText, OTHER_FAIL_DOWN_TEXT_TERM);
    SetActive(closeButton, true);
    SetActive(tryAgainButton, true);
    SetActive(completePurchaseButton, false);
}

void QuarloPurchaseFailedPopupView::TryAgainClicked() {
    // The retry closes this popup; the completion callback now belongs to
    // the retried exchange, so closing must not report false for it.
    m_onCompletionCallback = nullptr;
    if (auto retry = std::exchange(m_retryExchange, nullptr))
        ActionUtilities::SafeCall(retry);
}

// After a retry press the callback is already null, so only the base close runs here.
void QuarloPurchaseFailedPopupView::CloseButtonPressed() {
    if (auto callback = std::exchange(m_onCompletionCallback, nullptr))
        ActionUtilities::SafeCall(callback, false);
    PopupView::CloseButtonPressed();
}
