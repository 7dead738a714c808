/*
 * Fills the support popup and routes its buttons. Start binds the buttons and then InitView sets
 * the texts, the delete-account section and the toast. The click handlers pass on to the publisher
 * SDK, the bug report and web controllers, or the clipboard. The id text links two of these steps:
 * UpdateUserAndAppDataText writes it and the copy button reads it back.
 */
#include "lobby/views/SupportPopupView.h"

#include <functional>

#include "device/PublisherSdk.h"
#include "device/Services.h"
#include "device/System.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "platform/app/QuarloWebExternalController.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/config/ServerEnvironment.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/locator/QO.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// Replaces the button's actions instead of adding to them. A button the template leaves out is
// skipped, so Start can bind its whole list without testing each one.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button)
        return;
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*button);
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction(std::move(action));
}

// Without a localisation controller the label shows the raw term, such as
// Lobby/MenuPanel/Setting/UserId, and not an empty string.
std::string Translation(const char* term) {
    QuarloLocalizationController* localization = QuarloLocalizationController::Instance();
    return localization != nullptr ? localization->GetTranslation(term) : std::string(term);
}

}  // namespace

void SupportPopupView::Start() {
    PopupView::Start();
    Bind(_gdprButton, [this] { ButtonGDPRClicked(); });
    Bind(_deleteAccountButton, [this] { BUTTON_DeleteAccountClicked(); });
    Bind(_privacyPolicyButton, [this] { BUTTON_PrivacyPolicyClicked(); });
    Bind(_termsOfServiceButton, [this] { BUTTON_TermsOfServiceClicked(); });
    Bind(_copyIdButton, [this] { BUTTON_CopyIdClicked(); });
    Bind(_closeButton, [this] { CloseButtonPressed(); });
    InitView();
}

void SupportPopupView::InitView() {
    const QuarloPlatformUserModel* user = QO::M().User();
    // A missing user model hides the section, just as a user who is not paying does.
    if (_deleteAccountHolder)
        _deleteAccountHolder->SetActive(user != nullptr && user->UserType() == ::UserType::Paying);
    UpdateUserAndAppDataText();
    if (_copyToast) {
        // Made transparent, not deactivated, so the toast stays out of sight until
        // BUTTON_CopyIdClicked plays it.
        if (auto* group = _copyToast->GameObject().GetComponent<engine::CanvasGroup>())
            group->SetAlpha(0);
    }
}

void SupportPopupView::UpdateUserAndAppDataText() {
    // GetUserId gives an empty string without a user, so the placeholder has to be chosen here.
    if (_userIDText)
        _userIDText->SetText(QO::M().User() != nullptr ? GetUserId() : std::string(NO_USER_ID));
    if (_appVersionText)
        _appVersionText->SetText(engine::Application::Version());
}

// Without a user both texts stay as they are, the version line included.
void SupportPopupView::UpdateUserAndAppDataTextLocalized() {
    if (QO::M().User() == nullptr)
        return;
    if (_userIDText)
        _userIDText->SetText("<b>" + Translation(USER_ID_TERM) + "</b>:" + GetUserId());
    if (_appVersionText)
        _appVersionText->SetText("<b>" + Translation(GAME_VERSION_TERM) +
                                 "</b>: " + engine::Application::Version());
}

std::string SupportPopupView::GetUserId() {
    const QuarloPlatformUserModel* user = QO::M().User();
    if (user == nullptr)
        return {};
    if (QuarloEnvController::Instance().IsQAEnv())
        return std::to_string(user->ID());
    return user->GetEncryptedId();
}

void SupportPopupView::ButtonGDPRClicked() {
    // The press does nothing where there is no publisher SDK.
    if (const auto sdk = device::Services::Current().PublisherSdk)
        sdk->ShowPrivacySettings();
}

void SupportPopupView::BUTTON_DeleteAccountClicked() {
    // The outcome of the report is not looked at; the support page is opened after it either way.
    QuarloBugReportController::Instance().TryReportIssue(DELETE_REPORT_TITLE, DELETE_REPORT_MESSAGE,
                                                         "");
    QuarloWebExternalController::OpenSupportPage(1, "");
}

void SupportPopupView::BUTTON_PrivacyPolicyClicked() {
    QuarloWebExternalController::OpenUrl(_privacyUrl);
}

void SupportPopupView::BUTTON_TermsOfServiceClicked() {
    OpenTermsOfService();
}

void SupportPopupView::OpenTermsOfService() {
    // The environment and its link are looked up at each press, so a change of environment is
    // followed.
    const ServerEnvironment* env = QuarloEnvController::Instance().CurrentEnv();
    if (env == nullptr)
        return;
    if (const auto link = env->URLs().GetOtherLink(TERMS_OF_SERVICE_LINK))
        QuarloWebExternalController::OpenUrl(*link);
}

void SupportPopupView::BUTTON_CopyIdClicked() {
    // Copies the widget's text and does not call GetUserId again, so the clipboard matches the
    // screen, even when that is the 000000 placeholder.
    if (const auto system = device::Services::Current().System; system && _userIDText)
        system->SetClipboard(_userIDText->GetText());
    if (_copyToast)
        _copyToast->Play();
}
