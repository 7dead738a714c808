/*
 * Fills three optional text fields in stages. Start writes the version and two placeholders, the
 * loaded configuration replaces the environment placeholder, and a login replaces the user
 * placeholder. The environment listener and the login action both capture this panel, which is why
 * they are held as members and dropped in Destroyed.
 */
#include "ui/QAPanelInfoView.h"

#include <string>

#include "device/Services.h"
#include "device/System.h"
#include "engine/ui/Text.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloUserController.h"

void QAPanelInfoView::Start() {
    if (appVersionText)
        appVersionText->SetText(APP_VERSION_PREFIX +
                                device::Services::Current().System->AppVersion());
    if (userIDText)
        userIDText->SetText(NO_USER_LOGGED);
    if (currentEnv)
        currentEnv->SetText(LOADING);
    // Called last, so that the placeholders can't overwrite an environment that the base class
    // reports straight away.
    QuarloConfigComponentAwaiter::Start();
}

void QAPanelInfoView::OnQuarloConfigLoaded() {
    ShowCurrentEnv();
    // Both hold the panel itself: Destroyed removes them.
    m_envChange = QO::C().Env().OnEnvChange.AddScoped([this] { ShowCurrentEnv(); });
    m_onLogin.Register([this](const Response&) { ShowUserId(); }, LOGIN_PRIORITY);
}

void QAPanelInfoView::ShowCurrentEnv() {
    if (currentEnv)
        currentEnv->SetText(QO::C().Env().Current().value_or(""));
}

void QAPanelInfoView::ShowUserId() {
    QuarloUserController* users = QuarloUserController::Instance();
    // Without a user model the placeholder stays. With one whose ID is 42 the text becomes
    // "UserID: 42".
    if (!userIDText || users == nullptr || users->UserModel() == nullptr)
        return;
    userIDText->SetText(USER_ID_PREFIX + std::to_string(users->UserModel()->ID()));
}

void QAPanelInfoView::Destroyed() {
    m_envChange.Reset();
    m_onLogin.Remove();
}
