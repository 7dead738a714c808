#pragma once

#include <string>

#include "cardgame/table/IQuestionPopup.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "ui/PopupView.h"

namespace engine {
class Text;
}  // namespace engine

// The base of the match's question popups (the resign question): four texts
// set by UpdateView, an accept and a decline button that each raise their
// event and close the popup, and a close button that raises neither. Every
// press plays the Selection preset through the table's haptics wrapper; its
// close replaces the base popup's sound and haptic. A popup answers once:
// presses after the close began do nothing. Main thread only.
class BaseQuestionPopupView : public PopupView, public IQuestionPopup {
public:
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Text> AcceptBtnText;
    engine::Ref<engine::Text> DeclineBtnText;

    void UpdateView(const std::string& textForTitle, const std::string& popupMessage,
                    const std::string& approveBtnText, const std::string& cancelBtnText) override;
    engine::Event<>& OnAcceptPressed() override { return m_onAcceptPressed; }
    engine::Event<>& OnDeclinePressed() override { return m_onDeclinePressed; }
    // As a press of the close button.
    void Close() override;

    // Selection haptic, OnAcceptPressed, then CloseButtonPressed.
    virtual void AcceptPressed();
    // "OpenPopup", Selection haptic, OnDeclinePressed, then the close flow.
    virtual void DeclinePressed();
    // Selection haptic, then the close flow.
    void CloseButtonPressed() override;

private:
    // Starts the close flow once; false when it had begun already.
    bool BeginClose();

    engine::Event<> m_onAcceptPressed;
    engine::Event<> m_onDeclinePressed;
    bool m_closing = false;
};
