/*
 * Slides the side menu panels in and out, and keeps a process-wide list of them so that all can be
 * moved together. Created adds a panel to the list and binds its buttons; Destroyed takes it out.
 * MoveMenuPanel starts the Move coroutine, whose _isCurrentlyAnimating flag turns away further
 * moves until the slide's time is over. The cheats button loads a template by key, shows it
 * through the popup adapter and then closes the panel.
 */
#include "lobby/views/MenuPanelView.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "lobby/model/LobbyController.h"
#include "platform/analytics/QuarloAnalytics.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// Held by reference: a panel whose world ended without destroying it one by
// one reads as gone, never as a dangling pointer.
std::vector<engine::Ref<MenuPanelView>>& Panels() {
    static std::vector<engine::Ref<MenuPanelView>> panels;
    // Pruned at every call, so callers get a list without dead entries.
    std::erase_if(panels, [](const engine::Ref<MenuPanelView>& panel) { return !panel; });
    return panels;
}

// Copies the list first: a move may end a panel's life while it is walked.
void MoveAll(bool open) {
    // The copies are references too, so a panel ended by an earlier move fails the test in the
    // loop and is skipped.
    const std::vector<engine::Ref<MenuPanelView>> panels = Panels();
    for (const engine::Ref<MenuPanelView>& panel : panels)
        if (panel)
            panel->MoveMenuPanel(open);
}

}  // namespace

void MenuPanelView::OpenAllMenuPanels() {
    MoveAll(true);
}

void MenuPanelView::CloseAllMenuPanels() {
    MoveAll(false);
}

std::vector<MenuPanelView*> MenuPanelView::Instances() {
    std::vector<MenuPanelView*> live;
    // Panels() has just dropped the dead references, so no null gets in; the raw pointers are good
    // only while their panels live.
    for (const engine::Ref<MenuPanelView>& panel : Panels())
        live.push_back(panel.Get());
    return live;
}

void MenuPanelView::Created() {
    _animator = GameObject().GetComponent<engine::Animator>();
    // Taps pass through until an opening slide has finished.
    SetCatchTaps(false);
    if (_menuClickBlock)
        if (auto* button = _menuClickBlock->GameObject().GetComponent<engine::Button>()) {
            ButtonDoubleClickProtection& protection =
                ButtonUtils::GetButtonDoubleClickProtection(*button);
            protection.RemoveAllOtherListeners();
            protection.AddButtonClickedAction([this] { CloseMenuPanel(); });
        }
    Panels().emplace_back(this);
    if (_cheatsButton) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*_cheatsButton);
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([this] { OnCheatsClick(); });
        // The button starts hidden even though its action is bound.
        _cheatsButton->GameObject().SetActive(false);
    }
}

void MenuPanelView::Destroyed() {
    std::erase_if(Panels(),
                  [this](const engine::Ref<MenuPanelView>& panel) { return panel.Get() == this; });
}

void MenuPanelView::MoveMenuPanel(bool shouldOpenMenuPanel) {
    // A request made during a slide is dropped, not queued: a close asked for halfway through
    // opening has no effect.
    if (_isCurrentlyAnimating || !IsAlive())
        return;
    engine::Forget(Run(&MenuPanelView::Move, this, shouldOpenMenuPanel),
                   "MenuPanelView.MoveMenuPanel");
}

engine::Task<void> MenuPanelView::Move(bool open) {
    // Set before the first wait, so that the guard in MoveMenuPanel covers the whole slide.
    _isCurrentlyAnimating = true;
    if (QuarloAudioController* audio = QuarloAudioController::Instance())
        audio->PlaySound(open ? _entrySound : _exitSound, false);
    if (_animator)
        _animator->Play(open ? _entryAnimation : _exitAnimation);
    if (open) {
        QuarloAnalytics::Instance().SendEvent(
            AnalyticsEvent(ICON_CLICKED_EVENT, analyticsChannels, {}), false);
        // The entries are laid out before the slide-in ends, once the
        // panel's objects have had a frame to become active.
        co_await engine::Yield();
        co_await engine::NextFrame();
        if (_menuOptionsLayoutGroup)
            if (auto* rect =
                    dynamic_cast<engine::RectTransform*>(&_menuOptionsLayoutGroup->Transform()))
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    // The wait follows the configured duration, not the animator, so the two have to agree: 0.35
    // seconds becomes 350 ms. On opening it begins after the two frame waits above, so the whole
    // move takes a little longer than that.
    const float seconds = open ? _entryAnimationDuration : _exitAnimationDuration;
    co_await engine::Delay(std::chrono::milliseconds(std::lround(seconds * 1000)));
    _isCurrentlyAnimating = false;
    // Taps are caught from the end of the opening slide to the end of the closing one. A tap on
    // the catcher during the closing slide is dropped by the guard in MoveMenuPanel.
    SetCatchTaps(open);
}

// Without GONDEL_DEV_TOOLS the body is empty and a tap does nothing.
void MenuPanelView::OnCheatsClick() {
#ifdef GONDEL_DEV_TOOLS
    engine::Forget(Run(&MenuPanelView::ShowCheats, this), "MenuPanelView.OnCheatsClick");
#endif
}

engine::Task<void> MenuPanelView::ShowCheats() {
    auto load = QuarloKeyedAssets::TryLoadAsset<engine::Template>(_cheatsKeyName);
    std::optional<engine::AssetHandle<engine::Template>> handle = co_await load;
    // No handle, an unsuccessful load and an empty result are treated alike: the error is logged
    // and the panel stays open, because the closing move comes last.
    if (!handle || handle->Status() != engine::AssetStatus::Succeeded || !handle->Result()) {
        QuarloLogger::Error(CHEATS_LOAD_FAILED);
        co_return;
    }
    // Without an adapter nothing is instantiated, but the template is still released and the panel
    // still closes.
    if (IPopupGameAdapter* adapter = LobbyController::PopupAdapter()) {
        engine::GameObject* content = handle->Result()->Instantiate(nullptr);
        IQuarloPopupRef* shown = adapter->ShowOverlay(
            "", true, content, QuarloPopupAddMode::AddToQueueEnd, std::nullopt, std::nullopt);
        // A host that wraps a copy of the content leaves the instance built
        // here to us: left alone it would stay in the Lobby scene for good.
        if (content != nullptr && (shown == nullptr || shown->Content() != content))
            engine::Destroy(content);
    }
    // Released only now, because Instantiate above needs the loaded template.
    QuarloKeyedAssets::Release(*handle);
    MoveMenuPanel(false);
}

bool MenuPanelView::CatchesTaps() const {
    // The raycast flag is itself the state, so there is no second field to keep in step; without a
    // catcher the answer is false.
    return _menuClickBlock && _menuClickBlock->RaycastTarget();
}

void MenuPanelView::SetCatchTaps(bool on) {
    if (_menuClickBlock)
        _menuClickBlock->SetRaycastTarget(on);
}
