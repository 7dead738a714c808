#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "ui/PopupView.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The failed-purchase popup ("PurchaseFailedPopup"): a title and two lines
// of text with close, try-again and complete-purchase controls. Its
// goods-exchange form offers to try a failed exchange again or give up.
// Main thread only.
class QuarloPurchaseFailedPopupView : public PopupView {
public:
    static constexpr const char* TEMPLATE_KEY = "PurchaseFailedPopup";
    static constexpr const char* OTHER_FAIL_TITLE_TERM =
        "Lobby/Popups/PurchaseFailed/OtherFailReason/Title";
    static constexpr const char* OTHER_FAIL_UP_TEXT_TERM =
        "Lobby/Popups/PurchaseFailed/OtherFailReason/UpText";
    static constexpr const char* OTHER_FAIL_DOWN_TEXT_TERM =
        "Lobby/Popups/PurchaseFailed/OtherFailReason/DownText";

    // The goods-exchange form: the three texts from their terms, close and
    // try again shown, complete purchase hidden. Try again runs
    // retryExchange (which closes this popup and starts the exchange again);
    // close closes the popup and calls onCompletionCallback with false. Both
    // may be empty.
    void UpdateViewGoodsExchange(std::function<void(bool)> onCompletionCallback,
                                 std::function<void()> retryExchange);

    void TryAgainClicked();
    // Reports false to the completion callback (once), then the base close.
    void CloseButtonPressed() override;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> upText;
    engine::Ref<engine::Text> downText;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> tryAgainButton;
    engine::Ref<engine::GameObject> completePurchaseButton;

private:
    std::function<void(bool)> m_onCompletionCallback;
    std::function<void()> m_retryExchange;
};
