/*
 * Shows or hides the prompt object from the controller's ShowNewAvatar value. The first start,
 * each login and each OnPromptUpdated call all go through RefreshView, which reads the value
 * afresh.
 */
#include "lobby/views/UserDataPromptView.h"

#include "engine/core/GameObject.h"
#include "lobby/views/LobbyUserDataController.h"

void UserDataPromptView::Created() {
    if (!prompt)
        prompt = &GameObject();
    if (QuarloUserController* users = QuarloUserController::Instance())
        m_loginAction = users->RunOnLogin(
            [this](const Response& response) { OnLoginRefreshPrompt(response); }, 100);
    _controller = &LobbyUserDataController::Instance();
    // OnPromptUpdated holds one handler: keep the one before ours in the
    // chain so that every mark placed follows the flag.
    m_self = std::make_shared<UserDataPromptView*>(this);
    std::weak_ptr<UserDataPromptView*> self = m_self;
    // With views A and then B created, one update runs A's handler through previous, then B's. The
    // weak pointer keeps a link from holding its view's m_self alive.
    _controller->OnPromptUpdated = [self, previous = _controller->OnPromptUpdated] {
        if (previous)
            previous();
        if (const auto view = self.lock())
            (*view)->RefreshView();
    };
}

void UserDataPromptView::Start() {
    RefreshView();
}

void UserDataPromptView::Destroyed() {
    if (QuarloUserController* users = QuarloUserController::Instance())
        users->RemoveRunOnLogin(m_loginAction);
    // From here lock() yields null, so this link only passes the call on to previous.
    m_self.reset();
}

void UserDataPromptView::RefreshView() {
    if (_controller != nullptr)
        ShowPrompt(_controller->ShowNewAvatar());
}

void UserDataPromptView::ShowPrompt(bool show) {
    if (prompt)
        prompt->SetActive(show);
}

void UserDataPromptView::OnLoginRefreshPrompt(const Response&) {
    RefreshView();
}
