/*
 * Fills three optional texts once at start and then keeps the connection text current through a
 * subscription to the socket manager. Start shows the user, then the present link state, then
 * subscribes, and only then asks for a connection if there is none.
 */
#include "platform/startup/InterimLobbyView.h"

#include "engine/tasks/Forget.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/locator/QO.h"
#include "platform/socket/QuarloSocketServerManager.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/user/QuarloPlatformUserModel.h"

void InterimLobbyView::Start() {
    // With rich text off, markup characters in a nickname appear as typed instead of being
    // interpreted.
    for (engine::Text* text : {nicknameText.Get(), coinsText.Get(), connectionText.Get()})
        if (text != nullptr)
            text->SetRichText(false);
    ShowUser();
    // Without the environment's socket details there is nothing to link to.
    QuarloSocketServerManager* socket = QuarloSocketSettings::OfCurrentEnvironment()
                                            ? QuarloSocketServerManager::Instance()
                                            : nullptr;
    if (socket == nullptr) {
        ShowConnection(false);
        return;
    }
    ShowConnection(socket->IsConnected());
    // Subscribed before Connect is called, so a change raised during the connection attempt
    // already reaches the text.
    m_connection = socket->OnClientConnectionChange().AddScoped(
        [this](bool connected) { ShowConnection(connected); });
    if (!socket->IsConnected())
        engine::Forget(socket->Connect(), "InterimLobbyView.Connect");
}

void InterimLobbyView::Destroyed() {
    // The handler captures this, so it must not stay subscribed once the view is destroyed.
    m_connection.Reset();
}

void InterimLobbyView::ShowUser() {
    QuarloPlatformUserModel* user = QO::M().User();
    if (nicknameText != nullptr)
        nicknameText->SetText(user != nullptr ? user->Nickname().value_or("") : "");
    // No user gives an empty text rather than a zero, which would read as a real balance.
    if (coinsText != nullptr)
        coinsText->SetText(
            user != nullptr
                ? QuarloNumericFormattingExtensions::FormatCommaSeparated(user->GetBalance("C"))
                : "");
}

void InterimLobbyView::ShowConnection(bool connected) {
    if (connectionText != nullptr)
        connectionText->SetText(connected ? CONNECTED : NOT_CONNECTED);
}
