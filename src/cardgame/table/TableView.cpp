/*
 * Shows the table's id and background and looks up the seat anchors, skipping a text or image that
 * is not set. In builds with GONDEL_DEV_TOOLS it also counts clicks on a button area and, after
 * enough of them, opens the cheats popup.
 */
#include "cardgame/table/TableView.h"

#include <stdexcept>
#include <string>

#include "cardgame/messages/DebugLogUtils.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#ifdef GONDEL_DEV_TOOLS
#include "device/DebugPanel.h"
#include "device/Services.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "platform/contract/IPopupGameAdapter.h"
#endif

void TableView::InitializeView(const std::any& /*context*/) {
    throw std::logic_error("TableView.InitializeView is not implemented");
}

void TableView::UpdateView(const std::any& /*obj*/) {
    throw std::logic_error("TableView.UpdateView is not implemented");
}

engine::RectTransform* TableView::GetOtherPlayerRectTransform(int32_t index) const {
    // With two anchors, 0 and 1 are valid while -1 and 2 give null. An anchor in range that is not
    // set gives null as well.
    if (index < 0 || static_cast<std::size_t>(index) >= _otherPlayerPosition.size())
        return nullptr;
    return _otherPlayerPosition[static_cast<std::size_t>(index)].Get();
}

// Writes its log lines and completes without waiting for anything; co_return is what makes it a
// coroutine, so callers can still await it.
engine::Task<void> TableView::ResetViewEndRound() {
    DebugLogUtils::Log("End round Animation", LoggingLevel::Debug);
    DebugLogUtils::Log("Table Reset end round", LoggingLevel::Debug);
    DebugLogUtils::Log("End round anim Done,Waiting for new round", LoggingLevel::Debug);
    co_return;
}

void TableView::SetTableIdText(int32_t tableId) {
    if (engine::Text* text = _tableIdText.Get())
        text->SetText(std::to_string(tableId));
}

void TableView::SetBackgroundImage(std::shared_ptr<const engine::Sprite> backgroundImage) {
    if (engine::Image* image = _backgroundImage.Get())
        image->SetSprite(std::move(backgroundImage));
}

#ifdef GONDEL_DEV_TOOLS
void TableView::Created() {
    AbstractView::Created();
    // The click handler is attached only when the image's own object carries a Button; otherwise
    // OpenCheatsMenu is not reached from here.
    if (engine::Image* area = _cheatsButtonImage.Get())
        if (auto* button = area->GameObject().GetComponent<engine::Button>())
            button->OnClick().AddListener(this, &TableView::OpenCheatsMenu);
}

void TableView::OpenCheatsMenu() {
    const std::shared_ptr<device::DebugPanel>& panel = device::Services::Current().DebugPanel;
    // Clicks made while the debug panel is absent or unavailable return before the counter and do
    // not count.
    if (panel == nullptr || !panel->IsAvailable())
        return;
    ++_cheatButtonAreaClicks;
    // Clicks 1 to 3 change nothing visible, the 4th reveals the button, and the 5th and later ones
    // ask for the popup. The counter is not reset here, so the button stays unlocked once
    // revealed.
    if (_cheatButtonAreaClicks < 4)
        return;
    if (_cheatButtonAreaClicks == 4) {
        if (engine::Image* image = _cheatsButtonImage.Get())
            image->SetColor({1, 1, 1, 1});
        if (engine::Text* text = _cheatsButtonText.Get())
            text->GameObject().SetActive(true);
        return;
    }
    IPopupGameAdapter* popups = IPopupGameAdapter::Host();
    if (popups == nullptr) {
        DebugLogUtils::Log("No popup host: the cheats popup is not shown", LoggingLevel::Warn);
        return;
    }
    engine::Forget(popups->CreatePopup(CHEATS_POPUP, QuarloPopupAddMode::ShowImmediatelyOverCurrent,
                                       /*darken=*/true, /*block=*/true),
                   "TableView.OpenCheatsMenu");
}
#endif
