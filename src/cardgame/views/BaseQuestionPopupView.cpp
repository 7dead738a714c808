/*
 * Fills a question popup's four texts and turns its button presses into callbacks, feedback and a
 * single closing sequence. Accept, decline and close all lead to BeginClose, and the m_closing
 * flag they share makes presses after the start of closing do nothing. The accept and decline
 * callbacks run before closing begins.
 */
#include "cardgame/views/BaseQuestionPopupView.h"

#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

namespace {

void PlaySelection() {
    if (ServiceProvider* provider = ServiceProvider::Instance();
        provider != nullptr && provider->hapticFeedbackWrapperService)
        provider->hapticFeedbackWrapperService->PlaySelection();
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get())
        target->SetText(value);
}

}  // namespace

void BaseQuestionPopupView::UpdateView(const std::string& textForTitle,
                                       const std::string& popupMessage,
                                       const std::string& approveBtnText,
                                       const std::string& cancelBtnText) {
    SetText(TitleText, textForTitle);
    SetText(MessageText, popupMessage);
    SetText(AcceptBtnText, approveBtnText);
    SetText(DeclineBtnText, cancelBtnText);
}

void BaseQuestionPopupView::Close() {
    CloseButtonPressed();
}

void BaseQuestionPopupView::AcceptPressed() {
    if (m_closing)
        return;
    PlaySelection();
    ActionUtilities::SafeInvoke(m_onAcceptPressed);
    // If the callback has already closed the popup, m_closing is set and this call returns at
    // once.
    CloseButtonPressed();
}

void BaseQuestionPopupView::DeclinePressed() {
    if (m_closing)
        return;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound("OpenPopup");
    PlaySelection();
    ActionUtilities::SafeInvoke(m_onDeclinePressed);
    BeginClose();
}

void BaseQuestionPopupView::CloseButtonPressed() {
    if (m_closing)
        return;
    PlaySelection();
    BeginClose();
}

bool BaseQuestionPopupView::BeginClose() {
    if (m_closing)
        return false;
    // Set before CloseFlow starts, so that a press arriving while it runs is ignored. Only the
    // call that sets the flag returns true.
    m_closing = true;
    engine::Forget(CloseFlow(), "BaseQuestionPopupView.CloseFlow");
    return true;
}
