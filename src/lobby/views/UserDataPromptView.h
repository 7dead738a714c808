#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/user/QuarloUserController.h"

namespace engine {
class GameObject;
}
class LobbyUserDataController;
class Response;

// The mark that points the player at new avatars: shown exactly while the
// profile's new-avatars flag is set. It follows every login and every write
// of the flag for as long as it exists. Main thread only.
class UserDataPromptView : public engine::Component {
public:
    virtual void RefreshView();
    virtual void ShowPrompt(bool show);
    // The answer is not looked at.
    virtual void OnLoginRefreshPrompt(const Response& response);

    // Template field; the component's own object when unset.
    engine::Ref<engine::GameObject> prompt;

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    LobbyUserDataController* _controller = nullptr;
    QuarloUserController::LoginActionId m_loginAction{};
    // Read by the handler this view chains into the controller's
    // OnPromptUpdated; released when it is destroyed, so the link goes quiet.
    std::shared_ptr<UserDataPromptView*> m_self;
};
