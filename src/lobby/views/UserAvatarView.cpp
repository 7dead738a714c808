/*
 * Fills the avatar and name once at start, then keeps them current through three hooks: avatar
 * changes redraw the picture, while nickname changes and successful logins rewrite the name.
 * Destroyed releases all three before the base class runs.
 */
#include "lobby/views/UserAvatarView.h"

#include "engine/ui/Text.h"
#include "lobby/QuarloFlatAvatarModel.h"
#include "lobby/views/FlatAvatarView.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserModel.h"

void UserAvatarView::Start() {
    if (userNameText)
        userNameText->SetText(DEFAULT_NAME);
    ShowAvatar();
    m_avatarChanged = QO::M().FlatAvatar().OnUserAvatarChanged.AddScoped([this] { ShowAvatar(); });
    FollowUser();
    m_onLogin.Register(
        [this](const Response& response) {
            if (response.Success())
                FollowUser();
        },
        QuarloUserController::DEFAULT_PRIORITY);
}

void UserAvatarView::ShowAvatar() {
    if (gondelFlatAvatar)
        gondelFlatAvatar->UpdateView(QO::M().FlatAvatar().AvatarData());
}

void UserAvatarView::FollowUser() {
    QuarloPlatformUserModel* user = QO::M().User();
    if (user == nullptr)
        return;
    // The user is looked up anew at each call, and a missing nickname leaves the shown text as it
    // was.
    const auto write = [this] {
        QuarloPlatformUserModel* current = QO::M().User();
        if (userNameText && current != nullptr && current->Nickname())
            userNameText->SetText(*current->Nickname());
    };
    write();
    // Assigning replaces the subscription made at an earlier login.
    m_nicknameChanged = user->OnNicknameChanged.AddScoped(write);
}

void UserAvatarView::Destroyed() {
    m_avatarChanged.Reset();
    m_nicknameChanged.Reset();
    m_onLogin.Remove();
    engine::Component::Destroyed();
}
