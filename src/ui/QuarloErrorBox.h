#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "ui/ErrorMessage.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

// The developer error box: collects the engine's Error and Exception lines
// on screen, oldest first, unless they contain one of the configuration's
// excluded errors. Listens only when the configuration's showErrorBox flag
// is set. When it starts it wires its three buttons and follows the reload
// event, so that a reload subscribes it afresh. Main thread only.
class QuarloErrorBox : public engine::Component {
public:
    // Shows box exactly when there are messages, with the oldest one's
    // texts.
    void RefreshView();
    void RegisterEvents();
    void UnregisterEvents();
    // With showErrorBox configured: unsubscribes and subscribes again.
    void ReloadErrorBox();
    // Each button's clicks reset to its double-click protection, then its
    // action (close current, close all, close for this session).
    void SetupButtons();
    // The log handler: keeps Error and Exception lines that CanIncludeMessage
    // passes in both text and stack trace.
    void QuarloLoggerOnOnLog(const std::string& logMessage, const std::string& stackTrace,
                             engine::LogType logLevel);
    // True when message contains none of the configured excluded errors.
    bool CanIncludeMessage(const std::string& message) const;
    void CloseCurrentMessage();
    void CloseAllMessages();
    // Stops listening for the rest of the session, then closes all.
    void CloseAllForThisSession();

    const std::vector<ErrorMessage>& Messages() const { return messages; }

    engine::Ref<engine::RectTransform> box;
    engine::Ref<engine::Button> closeAllButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> closeSessionButton;
    engine::Ref<engine::Text> primaryErrorText;
    engine::Ref<engine::Text> secondaryErrorText;

protected:
    void Start() override;
    void Destroyed() override;

private:
    std::vector<ErrorMessage> messages;
};
