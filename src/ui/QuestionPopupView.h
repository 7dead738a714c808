#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/PopupCustomizableImage.h"
#include "ui/PopupView.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The generic question popup: a title, a question, an accept and a decline
// button, an optional close button and an optional icon. The popups manager
// opens it from the template "QuestionPopup" (ShowQuestionPopup); the
// template wires the answer buttons to AcceptButtonPressed and
// DeclineButtonPressed. Used once: an answer is never taken back, and once
// the popup closes further presses do nothing. Main thread only.
class QuestionPopupView : public PopupView {
public:
    QuestionPopupView() { block = true; }

    // Fills the popup. nullopt captions keep the template's; a title of
    // nullopt hides the title's container (an empty one shows it empty). The
    // close button, when the template has one, shows exactly when
    // showCloseButton.
    virtual void InitView(std::string questionText, std::function<void()> acceptCallback,
                          std::function<void()> declineCallback,
                          std::optional<std::string> acceptText,
                          std::optional<std::string> declineText,
                          std::optional<std::string> titleText, bool closeAfterAnswer,
                          bool considerCloseAsDecline, bool showCloseButton);
    // As InitView, the four texts being localisation terms.
    virtual void InitViewTerms(std::string questionText, std::function<void()> acceptCallback,
                               std::function<void()> declineCallback,
                               std::optional<std::string> acceptText,
                               std::optional<std::string> declineText,
                               std::optional<std::string> titleText, bool closeAfterAnswer,
                               bool considerCloseAsDecline, bool showCloseButton);
    // "ApplyButton", acceptAction, then the close when closeAfterAnswer.
    virtual void AcceptButtonPressed();
    // declineAction, then the close when closeAfterAnswer.
    virtual void DeclineButtonPressed();
    // Without an answer given and with considerCloseAsDecline, declineAction
    // first; then the base close.
    void CloseButtonPressed() override;

    // As for the message popup, with "QuestionPopup" in the log lines.
    engine::Task<void> SetCustomizableImage(std::string imageKey);
    void SetCustomImageActive(bool isActive);

    std::function<void()> acceptAction;
    std::function<void()> declineAction;
    engine::Ref<engine::Text> accept;
    engine::Ref<engine::Text> decline;
    engine::Ref<engine::Text> question;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Image> _customizableImage;
    bool closeAfterAnswer = false;
    bool considerCloseAsDecline = false;
    bool decisionMade = false;

protected:
    // Hides the icon until one is loaded, then the base's creation.
    void Created() override;

private:
    PopupCustomizableImage m_customImage{"QuestionPopup"};
};
