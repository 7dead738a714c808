#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class ClipPlayer;
class GameObject;
class Text;
}  // namespace engine

// The support popup ("SupportPopup"): the player's id (the numeric one in
// a QA environment, the encrypted one in production, "000000" without a
// user) and the app's version, with privacy consent, the privacy policy,
// the terms of service, copying the id and, for paying players only, an
// account-deletion request (a bug report and the support page: the client
// sends no deletion command of its own). It reads the user, the environment
// and the version once, when it first starts; its buttons are bound in code
// then. Main thread only.
class SupportPopupView : public PopupView {
public:
    static constexpr const char* NO_USER_ID = "000000";
    static constexpr const char* USER_ID_TERM = "Lobby/MenuPanel/Setting/UserId";
    static constexpr const char* GAME_VERSION_TERM = "Lobby/MenuPanel/Setting/GameVersion";
    static constexpr const char* DELETE_REPORT_TITLE = "Delete Account Clicked Menu Panel";
    static constexpr const char* DELETE_REPORT_MESSAGE = "Delete account clicked in menu panel";
    static constexpr const char* TERMS_OF_SERVICE_LINK = "TermsOfService";
    // The privacy page a template that names none leads to.
    static constexpr const char* DEFAULT_PRIVACY_URL = "https://www.example.com/privacy-policy";

    virtual void InitView();
    virtual void UpdateUserAndAppDataText();
    // The labelled lines; kept for templates that want the terms shown.
    virtual void UpdateUserAndAppDataTextLocalized();
    // The numeric id in a QA environment, else the encrypted id; "" without
    // a user model.
    virtual std::string GetUserId();

    virtual void ButtonGDPRClicked();
    virtual void BUTTON_DeleteAccountClicked();
    virtual void BUTTON_PrivacyPolicyClicked();
    virtual void BUTTON_TermsOfServiceClicked();
    // Puts exactly the id shown on the clipboard and plays the toast.
    virtual void BUTTON_CopyIdClicked();

    // Opens the current environment's "TermsOfService" link; nothing when
    // there is none. Shared with the lobby's terms button.
    static void OpenTermsOfService();

    // Template fields.
    engine::Ref<engine::Text> _userIDText;
    engine::Ref<engine::Text> _appVersionText;
    engine::Ref<engine::ClipPlayer> _copyToast;
    engine::Ref<engine::GameObject> _deleteAccountHolder;
    std::string _privacyUrl = DEFAULT_PRIVACY_URL;
    engine::Ref<engine::Button> _gdprButton;
    engine::Ref<engine::Button> _deleteAccountButton;
    engine::Ref<engine::Button> _privacyPolicyButton;
    engine::Ref<engine::Button> _termsOfServiceButton;
    engine::Ref<engine::Button> _copyIdButton;
    engine::Ref<engine::Button> _closeButton;

protected:
    void Start() override;
};
