#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "platform/user/LoginActionRegistration.h"

class FlatAvatarView;

namespace engine {
class Text;
}

// The player's picture and name: the flat avatar of the model, following
// its changes, and the nickname of the signed-in user, following its
// changes and each login ("PLAYER" until one is known). Main thread only.
class UserAvatarView : public engine::Component {
public:
    static constexpr const char* DEFAULT_NAME = "PLAYER";

    engine::Ref<FlatAvatarView> gondelFlatAvatar;
    engine::Ref<engine::Text> userNameText;

protected:
    void Start() override;
    void Destroyed() override;

private:
    void ShowAvatar();
    // Writes the current user's nickname and follows its changes.
    void FollowUser();

    engine::ScopedSubscription m_avatarChanged;
    engine::ScopedSubscription m_nicknameChanged;
    LoginActionRegistration m_onLogin;
};
