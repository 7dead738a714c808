/*
 * Subscribes to the popups manager's show event and closes the neighbouring panel each time it
 * fires.
 */
#include "lobby/views/MenuPanelPopupCloser.h"

#include "engine/core/GameObject.h"
#include "lobby/views/MenuPanelView.h"
#include "ui/QuarloPopupsManager.h"

void MenuPanelPopupCloser::Start() {
    _menuPanel = GameObject().GetComponent<MenuPanelView>();
    // The lambda captures this, so the subscription is kept in a member and ends with the
    // component.
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        m_popupShown = popups->OnPopupShow.AddScoped(
            [this](engine::GameObject* popup) { CloseMenuPanel(popup); });
}

void MenuPanelPopupCloser::CloseMenuPanel(engine::GameObject*) {
    if (_menuPanel)
        _menuPanel->CloseMenuPanel();
}
