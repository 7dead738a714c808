/*
 * Opens a social network popup from a button and fills it in once it exists. Start binds the tap
 * to OnClick, which launches OnButtonClickTask as a flow of its own. That task creates the popup
 * through the popups manager, waits for it, and then passes its view the network and the page
 * address that ProductionPage looks up.
 */
#include "lobby/views/OpenSocialPopupView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// The network's page of the default production environment; "" without one.
std::string ProductionPage(SocialNetworkPopupView::SocialNetworks network) {
    // The config and the production environment may each be absent; both cases end in the empty
    // string.
    const QuarloConfig* config = QO::Config();
    const ServerEnvironment* prod = config != nullptr ? config->Envs().GetDefaultProd() : nullptr;
    if (prod == nullptr)
        return {};
    // Instagram is the only value tested for, so every other network gets the Facebook page.
    return network == SocialNetworkPopupView::SocialNetworks::Instagram
               ? prod->URLs().InstagramPage()
               : prod->URLs().FacebookPage();
}

}  // namespace

void OpenSocialPopupView::Start() {
    if (!_button)
        _button = GameObject().GetComponent<engine::Button>();
    if (!_button)
        return;
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*_button);
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction([this] { OnClick(); });
}

void OpenSocialPopupView::OnClick() {
    engine::Forget(Run(&OpenSocialPopupView::OnButtonClickTask, this),
                   "OpenSocialPopupView.OnClick");
}

engine::Task<void> OpenSocialPopupView::OnButtonClickTask() {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        QuarloLogger::Error("No popups manager - cannot show the popup " +
                            std::string(SOCIAL_NETWORK_POPUP) + ".");
        co_return;
    }
    // Copied before the wait, so the rest of the task works on locals and does not read the
    // component again.
    const SocialNetworkPopupView::SocialNetworks network = _socialNetworks;
    auto created = popups->CreatePopup(SOCIAL_NETWORK_POPUP,
                                       QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers, true,
                                       true, true, false, false);
    engine::GameObject* popup = co_await created;
    // No popup came back, so there is nothing to fill in.
    if (popup == nullptr)
        co_return;
    // A popup object without this view stays open as it was created, with no network or page set.
    if (auto* view = popup->GetComponent<SocialNetworkPopupView>())
        view->InitPopup(network, ProductionPage(network));
}
