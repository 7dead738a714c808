/*
 * Holds the question popup's answer logic: InitView stores the callbacks and flags, the answer
 * handlers run a callback and record the decision, and CloseButtonPressed settles what an
 * unanswered close means. InitViewTerms translates its texts and delegates to InitView. Both
 * answers end in CloseButtonPressed when closeAfterAnswer is set, so decisionMade is what keeps
 * that close from declining as well.
 */
#include "ui/QuestionPopupView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "ui/PopupTerms.h"

void QuestionPopupView::Created() {
    SetCustomImageActive(false);
    PopupView::Created();
}

void QuestionPopupView::InitView(std::string questionText, std::function<void()> acceptCallback,
                                 std::function<void()> declineCallback,
                                 std::optional<std::string> acceptText,
                                 std::optional<std::string> declineText,
                                 std::optional<std::string> titleText, bool afterAnswer,
                                 bool closeAsDecline, bool showCloseButton) {
    if (question)
        question->SetText(std::move(questionText));
    if (acceptText && accept)
        accept->SetText(*acceptText);
    if (declineText && decline)
        decline->SetText(*declineText);
    acceptAction = std::move(acceptCallback);
    declineAction = std::move(declineCallback);
    if (title) {
        // Toggles the title's parent, so anything else under it is hidden too. A title without a
        // parent is only blanked by the SetText below.
        if (engine::Transform* container = title->Transform().Parent())
            container->GameObject().SetActive(titleText.has_value());
        title->SetText(titleText.value_or(""));
    }
    closeAfterAnswer = afterAnswer;
    considerCloseAsDecline = closeAsDecline;
    if (closeButton)
        closeButton->SetActive(showCloseButton);
}

void QuestionPopupView::InitViewTerms(std::string questionText,
                                      std::function<void()> acceptCallback,
                                      std::function<void()> declineCallback,
                                      std::optional<std::string> acceptText,
                                      std::optional<std::string> declineText,
                                      std::optional<std::string> titleText, bool afterAnswer,
                                      bool closeAsDecline, bool showCloseButton) {
    // The terms are translated here, once; InitView gets finished text and looks nothing up.
    InitView(PopupTerms::Translate(questionText), std::move(acceptCallback),
             std::move(declineCallback), PopupTerms::Translate(acceptText),
             PopupTerms::Translate(declineText), PopupTerms::Translate(titleText), afterAnswer,
             closeAsDecline, showCloseButton);
}

void QuestionPopupView::AcceptButtonPressed() {
    // An answer pressed while the popup leaves would run its callback again.
    if (IsClosing())
        return;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound("ApplyButton");
    ActionUtilities::SafeCall(acceptAction);
    decisionMade = true;
    // With closeAfterAnswer false the popup stays open and, decisionMade being true, a later close
    // does not run declineAction.
    if (closeAfterAnswer)
        CloseButtonPressed();
}

void QuestionPopupView::DeclineButtonPressed() {
    if (IsClosing())
        return;
    ActionUtilities::SafeCall(declineAction);
    // Set before the close: CloseButtonPressed would otherwise see no decision and, with
    // considerCloseAsDecline, run declineAction a second time.
    decisionMade = true;
    if (closeAfterAnswer)
        CloseButtonPressed();
}

void QuestionPopupView::CloseButtonPressed() {
    // An unanswered close leaves decisionMade false, so this guard is what keeps a further press
    // during closing from declining again.
    if (IsClosing())
        return;
    // With considerCloseAsDecline true, closing unanswered runs declineAction, while the close
    // that follows an accept goes straight to the base.
    if (!decisionMade && considerCloseAsDecline)
        ActionUtilities::SafeCall(declineAction);
    PopupView::CloseButtonPressed();
}

engine::Task<void> QuestionPopupView::SetCustomizableImage(std::string imageKey) {
    return Run(&PopupCustomizableImage::Load, &m_customImage, _customizableImage,
               std::move(imageKey));
}

void QuestionPopupView::SetCustomImageActive(bool isActive) {
    PopupCustomizableImage::SetActive(_customizableImage, isActive);
}
