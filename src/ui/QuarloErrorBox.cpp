/*
 * Gathers logged errors in a list and shows the front entry in a box. The log event feeds
 * QuarloLoggerOnOnLog, which filters and appends; the buttons remove entries. Each change to the
 * list is followed by RefreshView, which alone decides whether the box is visible, so new code
 * that alters the list must call it too.
 */
#include "ui/QuarloErrorBox.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void QuarloErrorBox::Start() {
    // The list is still empty at this point, so this hides the box until an error arrives.
    RefreshView();
    SetupButtons();
    QO::C().Get<QuarloReloadController>().OnReload.Add(this, &QuarloErrorBox::ReloadErrorBox);
    // Without this the box would listen only from the first reload on.
    ReloadErrorBox();
}

void QuarloErrorBox::Destroyed() {
    QO::C().Get<QuarloReloadController>().OnReload.Remove(this, &QuarloErrorBox::ReloadErrorBox);
    UnregisterEvents();
}

void QuarloErrorBox::RefreshView() {
    if (box)
        box->GameObject().SetActive(!messages.empty());
    // front() on an empty vector is undefined, so the texts are left alone while the box is
    // hidden.
    if (messages.empty())
        return;
    if (primaryErrorText)
        primaryErrorText->SetText(messages.front().PrimaryMessage());
    if (secondaryErrorText)
        secondaryErrorText->SetText(messages.front().SecondaryMessage());
}

void QuarloErrorBox::RegisterEvents() {
    engine::Log::OnMessage().Add(this, &QuarloErrorBox::QuarloLoggerOnOnLog);
}

void QuarloErrorBox::UnregisterEvents() {
    engine::Log::OnMessage().Remove(this, &QuarloErrorBox::QuarloLoggerOnOnLog);
}

void QuarloErrorBox::ReloadErrorBox() {
    const QuarloConfig* config = QO::Config();
    if (config == nullptr || !config->Game().ShowErrorBox())
        return;
    // Removing first keeps a single subscription. With two, each error would be added to the list
    // twice.
    UnregisterEvents();
    RegisterEvents();
}

void QuarloErrorBox::SetupButtons() {
    const std::pair<engine::Button*, void (QuarloErrorBox::*)()> wiring[] = {
        {closeButton.Get(), &QuarloErrorBox::CloseCurrentMessage},
        {closeAllButton.Get(), &QuarloErrorBox::CloseAllMessages},
        {closeSessionButton.Get(), &QuarloErrorBox::CloseAllForThisSession},
    };
    for (const auto& entry : wiring) {
        engine::Button* button = entry.first;
        // Copied out of the table, which is gone by the time of a click; the lambda then keeps its
        // own copy.
        auto action = entry.second;
        if (button == nullptr)
            continue;
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        // Earlier click actions are cleared before the new one is added, so that setting up the
        // buttons again does not run an action twice for one press.
        protection.RemoveAllOtherListeners();
        engine::Ref<QuarloErrorBox> self(this);
        protection.AddButtonClickedAction([self, action] {
            if (self)
                std::invoke(action, self.Get());
        });
    }
}

void QuarloErrorBox::QuarloLoggerOnOnLog(const std::string& logMessage,
                                         const std::string& stackTrace, engine::LogType logLevel) {
    if (logLevel != engine::LogType::Error && logLevel != engine::LogType::Exception)
        return;
    // One excluded text in either the message or the stack trace is enough to drop the entry.
    if (!CanIncludeMessage(logMessage) || !CanIncludeMessage(stackTrace))
        return;
    messages.emplace_back(logMessage, stackTrace);
    RefreshView();
}

bool QuarloErrorBox::CanIncludeMessage(const std::string& message) const {
    const QuarloConfig* config = QO::Config();
    // Errors logged before there is a configuration are kept, as there is no list to exclude them
    // by.
    if (config == nullptr)
        return true;
    for (const std::string& excluded : config->Game().ErrorBoxExcludedErrors()) {
        // An empty entry would exclude everything; it names nothing.
        if (!excluded.empty() && message.find(excluded) != std::string::npos)
            return false;
    }
    return true;
}

void QuarloErrorBox::CloseCurrentMessage() {
    // The front entry is the one on screen. With A, B and C listed, closing removes A and the
    // refresh shows B; closing the last one hides the box.
    if (!messages.empty())
        messages.erase(messages.begin());
    RefreshView();
}

void QuarloErrorBox::CloseAllMessages() {
    messages.clear();
    RefreshView();
}

void QuarloErrorBox::CloseAllForThisSession() {
    // Unsubscribing comes first, so an error logged while the box is being closed is not added to
    // the list.
    UnregisterEvents();
    CloseAllMessages();
}
