#include "ui/QuarloPopupsManager.h"

#include <algorithm>

#include "engine/assets/AssetStatus.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "ui/GlobalUIView.h"
#include "ui/PopupView.h"
#include "ui/QuarloLoadingOverlay.h"

QuarloPopupsManager* QuarloPopupsManager::Instance() {
    return QO::C().Find<QuarloPopupsManager>();
}

bool QuarloPopupsManager::IsRegistered() const {
    return Instance() == this;
}

void QuarloPopupsManager::Created() {
    if (!QO::C().Claim(this)) {
        engine::Destroy(&GameObject());
        return;
    }
    if (blockButton) {
        auto* protection = blockButton->GameObject().GetComponent<ButtonDoubleClickProtection>();
        if (protection == nullptr)
            protection = &blockButton->GameObject().AddComponent<ButtonDoubleClickProtection>();
        _protectedButton = engine::Ref<ButtonDoubleClickProtection>(protection);
    }
}

void QuarloPopupsManager::Start() {
    QuarloConfigComponentAwaiter::Start();
    if (!IsRegistered() || m_subscribed)
        return;
    m_subscribed = true;
    QO::C().Get<QuarloReloadController>().OnReload.Add(this, &QuarloPopupsManager::RemoveAllPopups);
    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance())
        background->OnSessionTimeout.Add(this, &QuarloPopupsManager::RemoveAllPopups);
    // A bug report names the popup on screen.
    QuarloBugReportController::Instance().SetTopPopupNameSource([] {
        const QuarloPopupsManager* manager = Instance();
        return manager != nullptr ? manager->GetTopPopupName() : std::string();
    });
}

void QuarloPopupsManager::Destroyed() {
    if (!m_subscribed)
        return;
    QO::C().Get<QuarloReloadController>().OnReload.Remove(this,
                                                          &QuarloPopupsManager::RemoveAllPopups);
    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance())
        background->OnSessionTimeout.Remove(this, &QuarloPopupsManager::RemoveAllPopups);
}

void QuarloPopupsManager::OnQuarloConfigLoaded() {
    const QuarloConfig* config = QO::Config();
    if (config == nullptr)
        return;
    const ConfigPopups& popups = config->Popups();
    darkenStrength = popups.DarkenStrength();
    darkenFadeDuration = popups.DarkenFadeDuration();
    if (!closeAllButton)
        return;
    auto* rect = dynamic_cast<engine::RectTransform*>(&closeAllButton->Transform());
    if (rect == nullptr)
        return;
    engine::Vector2 corner = TOP_LEFT;
    switch (popups.CloseAllButtonPosition()) {
        case CloseAllButtonPosition::TopLeft:
            corner = TOP_LEFT;
            break;
        case CloseAllButtonPosition::TopRight:
            corner = TOP_RIGHT;
            break;
        case CloseAllButtonPosition::BottomLeft:
            corner = BOTTOM_LEFT;
            break;
        case CloseAllButtonPosition::BottomRight:
            corner = BOTTOM_RIGHT;
            break;
    }
    rect->SetAnchorMin(corner);
    rect->SetAnchorMax(corner);
    rect->SetPivot(corner);
}

engine::Task<engine::GameObject*> QuarloPopupsManager::CreatePopup(
    std::string popupName, QuarloPopupAddMode popupAddMode, bool darken, bool block,
    bool showLoadingOverlayUntilPopup, bool closeOnClickOutSidePopup, bool ignoreIfDuplicate) {
    return Run(&QuarloPopupsManager::CreateByKeyBody, this, std::move(popupName), popupAddMode,
               darken, block, showLoadingOverlayUntilPopup, closeOnClickOutSidePopup,
               ignoreIfDuplicate);
}

engine::Task<engine::GameObject*> QuarloPopupsManager::CreateByKeyBody(
    std::string popupName, QuarloPopupAddMode popupAddMode, bool darken, bool block,
    bool showLoadingOverlayUntilPopup, bool closeOnClickOutSidePopup, bool ignoreIfDuplicate) {
    // The overlay's template may have failed to load: the popup comes
    // without it.
    engine::Ref<QuarloLoadingOverlay> overlay;
    if (showLoadingOverlayUntilPopup) {
        if (GlobalUIView* global = GlobalUIView::Instance())
            overlay = engine::Ref<QuarloLoadingOverlay>(global->LoadingOverlay());
        if (overlay)
            engine::Forget(overlay->Show(0, 0), "QuarloPopupsManager.LoadingOverlay");
    }
    auto handle = co_await QuarloKeyedAssets::TryLoadAsset<engine::Template>(popupName);
    if (overlay)
        overlay->Hide();
    if (!handle || handle->Status() != engine::AssetStatus::Succeeded || !handle->Result()) {
        if (handle)
            QuarloKeyedAssets::Release(*handle);
        QuarloLogger::Error("Failed fetching popup " + popupName + " from available keyed assets.");
        co_return nullptr;
    }
    if (popupAddMode == QuarloPopupAddMode::ShowImmediatelyAndRemoveOther) {
        ClosePopup(nullptr);
    } else if (popupAddMode == QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers) {
        RemoveAllPopups();
        QuarloKeyedAssets::Release(*handle);
        co_return co_await CreatePopup(popupName, QuarloPopupAddMode::AddToQueueStart, darken,
                                       block, showLoadingOverlayUntilPopup,
                                       closeOnClickOutSidePopup, false);
    }
    if (ignoreIfDuplicate && IsQueuedByName(popupName)) {
        QuarloKeyedAssets::Release(*handle);
        co_return nullptr;
    }
    if (!popupParent) {
        QuarloKeyedAssets::Release(*handle);
        QuarloLogger::Error("Failed fetching popup " + popupName + " from available keyed assets.");
        co_return nullptr;
    }
    engine::GameObject* instance = handle->Result()->Instantiate(popupParent.Get());
    if (instance == nullptr) {
        QuarloKeyedAssets::Release(*handle);
        co_return nullptr;
    }
    instance->SetName(popupName);
    popupKeyedAssetHandles.emplace(instance, std::move(*handle));
    co_return CreatePopupGeneric(instance, popupAddMode, darken, block, closeOnClickOutSidePopup);
}

engine::GameObject* QuarloPopupsManager::CreateFromObject(
    engine::GameObject* popupInstance, QuarloPopupAddMode popupAddMode, bool darken, bool block,
    bool closeOnClickOutSidePopup, bool ignoreIfDuplicate, bool keepScaleAndSize) {
    if (popupInstance == nullptr) {
        QuarloLogger::Warn("Cannot add null object to popup queue.");
        return nullptr;
    }
    if (popupAddMode == QuarloPopupAddMode::ShowImmediatelyAndRemoveOther) {
        ClosePopup(nullptr);
    } else if (popupAddMode == QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers) {
        RemoveAllPopups();
        return CreateFromObject(popupInstance, QuarloPopupAddMode::AddToQueueStart, darken, block,
                                false, false, keepScaleAndSize);
    }
    if (ignoreIfDuplicate && IsQueuedByName(popupInstance->Name()))
        return nullptr;
    engine::Transform& transform = popupInstance->Transform();
    const engine::Vector3 scale = transform.LocalScale();
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform);
    const engine::Vector2 size = rect ? rect->SizeDelta() : engine::Vector2{};
    transform.SetParent(popupParent.Get(), engine::KeepWorld::Yes);
    transform.SetLocalPosition(engine::Vector3{});
    if (keepScaleAndSize) {
        transform.SetLocalScale(scale);
        if (rect)
            rect->SetSizeDelta(size);
    }
    return CreatePopupGeneric(popupInstance, popupAddMode, darken, block, closeOnClickOutSidePopup);
}

engine::Task<engine::GameObject*> QuarloPopupsManager::CreatePopup(
    engine::GameObject* popupInstance, QuarloPopupAddMode popupAddMode, bool darken, bool block,
    bool, bool closeOnClickOutSidePopup, bool ignoreIfDuplicate) {
    co_return CreateFromObject(popupInstance, popupAddMode, darken, block, closeOnClickOutSidePopup,
                               ignoreIfDuplicate, true);
}

engine::Task<engine::GameObject*> QuarloPopupsManager::CreatePopupAndUseDarkAndBlockConfiguration(
    engine::GameObject* popupInstance, QuarloPopupAddMode popupAddMode, bool,
    bool closeOnClickOutSidePopup, bool ignoreIfDuplicate) {
    bool darken = false;
    bool block = false;
    if (popupInstance != nullptr) {
        if (PopupView* view = popupInstance->GetComponent<PopupView>()) {
            darken = view->Darken();
            block = view->Block();
        }
    }
    co_return CreateFromObject(popupInstance, popupAddMode, darken, block, closeOnClickOutSidePopup,
                               ignoreIfDuplicate, false);
}

engine::GameObject* QuarloPopupsManager::CreatePopupGeneric(engine::GameObject* popupObject,
                                                            QuarloPopupAddMode popupAddMode,
                                                            bool darken, bool block,
                                                            bool closeOnClickOutSidePopup) {
    if (popupObject == nullptr)
        return nullptr;
    if (PopupView* view = popupObject->GetComponent<PopupView>()) {
        view->SetDarken(darken);
        view->SetBlock(block || closeOnClickOutSidePopup);
        view->SetCloseOnClickOutsideView(closeOnClickOutSidePopup);
        if (popupAddMode == QuarloPopupAddMode::ShowImmediatelyOverCurrent)
            view->SetShowAbovePopupBelow(true);
    }
    SetQueuePosition(popupObject, popupAddMode);
    UpdateQueue(darken, block);
    return popupObject;
}

void QuarloPopupsManager::SetQueuePosition(engine::GameObject* popupObject,
                                           QuarloPopupAddMode popupAddMode) {
    engine::Ref<engine::GameObject> entry(popupObject);
    engine::Transform& transform = popupObject->Transform();
    switch (popupAddMode) {
        case QuarloPopupAddMode::AddToQueueStart:
        case QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers:
            shownPopups.insert(shownPopups.empty() ? shownPopups.begin() : shownPopups.begin() + 1,
                               entry);
            transform.SetSiblingIndex(std::max(0, ShownPopups() - 1));
            break;
        case QuarloPopupAddMode::AddToQueueEnd:
        case QuarloPopupAddMode::DontShow:
            shownPopups.push_back(entry);
            transform.SetAsFirstSibling();
            break;
        case QuarloPopupAddMode::ShowImmediatelyAndRemoveOther:
        case QuarloPopupAddMode::ShowImmediatelyAndKeepOther:
        case QuarloPopupAddMode::ShowImmediatelyOverCurrent:
            shownPopups.insert(shownPopups.begin(), entry);
            transform.SetAsLastSibling();
            break;
    }
}

void QuarloPopupsManager::ResetBlockListeners() {
    if (_protectedButton)
        _protectedButton->RemoveAllOtherListeners();
}

void QuarloPopupsManager::UpdateQueue(bool darken, bool block) {
    if (shownPopups.empty())
        return;
    ShowCloseAllButton();
    engine::GameObject* head = shownPopups.front().Get();
    bool showBelow = false;
    if (head != nullptr) {
        head->SetActive(true);
        if (PopupView* view = head->GetComponent<PopupView>()) {
            FadeDarken(view->Darken());
            if (darkenAndBlockPanel)
                darkenAndBlockPanel->SetRaycastTarget(view->Block());
            ResetBlockListeners();
            if (view->CloseOnClickOutsideView() && _protectedButton) {
                engine::Ref<PopupView> target(view);
                _protectedButton->AddButtonClickedAction([this, target] {
                    if (target)
                        OnBlockClicked(target.Get());
                });
            }
            showBelow = view->ShowAbovePopupBelow();
        } else {
            FadeDarken(darken);
            if (darkenAndBlockPanel)
                darkenAndBlockPanel->SetRaycastTarget(block);
            ResetBlockListeners();
        }
    }
    if (darkenAndBlockPanel)
        darkenAndBlockPanel->Transform().SetSiblingIndex(std::max(0, ShownPopups() - 1));
    OnPopupShow.Invoke(head);
    // An entry shows exactly when the one in front of it shows the one below.
    for (size_t i = 1; i < shownPopups.size(); ++i) {
        engine::GameObject* entry = shownPopups[i].Get();
        if (entry == nullptr)
            continue;
        entry->SetActive(showBelow);
        PopupView* view = entry->GetComponent<PopupView>();
        showBelow = view != nullptr && view->ShowAbovePopupBelow();
    }
}

void QuarloPopupsManager::FadeDarken(bool in) {
    if (in)
        ShowDarkenBackground();
    else
        HideDarkenBackground();
}

float QuarloPopupsManager::TakeOverFade() {
    if (!darkenBgFadeTween.IsActive())
        return darkenFadeDuration;
    // A new fade takes the time the running one had left.
    const float duration = darkenFadeDuration * (1.0f - darkenBgFadeTween.ElapsedPercentage());
    darkenBgFadeTween.Kill(false);
    return duration;
}

void QuarloPopupsManager::ShowDarkenBackground() {
    if (!darkenAndBlockPanel)
        return;
    const float duration = TakeOverFade();
    darkenAndBlockPanel->GameObject().SetActive(true);
    darkenBgFadeTween =
        engine::Tweens::Fade(*darkenAndBlockPanel, darkenStrength, engine::Seconds(duration));
    darkenBgFadeTween.SetUpdate(engine::TimeSource::Unscaled);
}

void QuarloPopupsManager::HideDarkenBackground() {
    if (!darkenAndBlockPanel)
        return;
    const float duration = TakeOverFade();
    engine::Ref<engine::Image> panel = darkenAndBlockPanel;
    darkenBgFadeTween = engine::Tweens::Fade(*darkenAndBlockPanel, 0.0f, engine::Seconds(duration));
    darkenBgFadeTween.SetUpdate(engine::TimeSource::Unscaled).OnComplete([panel] {
        if (panel)
            panel->GameObject().SetActive(false);
    });
}

void QuarloPopupsManager::EmptiedQueue() {
    HideCloseAllButton();
    HideDarkenBackground();
    OnLastPopupClosedFinish.Invoke();
}

void QuarloPopupsManager::ClosePopup(IPopupView* popupView) {
    if (shownPopups.size() == 1)
        OnLastPopupClosedStart.Invoke();
    if (popupView != nullptr) {
        const engine::GameObject* target = popupView->PopupObject();
        for (size_t i = 0; i < shownPopups.size(); ++i) {
            if (shownPopups[i].Get() == target) {
                ClosePopupAtIndex(static_cast<int>(i));
                break;
            }
        }
    } else if (!shownPopups.empty()) {
        ClosePopupAtIndex(0);
    }
    if (!shownPopups.empty())
        UpdateQueue(true, true);
    else
        EmptiedQueue();
}

void QuarloPopupsManager::ClosePopupAtIndex(int index) {
    if (index < 0 || index >= ShownPopups())
        return;
    engine::GameObject* popup = shownPopups[static_cast<size_t>(index)].Get();
    shownPopups.erase(shownPopups.begin() + index);
    if (popup == nullptr)
        return;
    auto held = popupKeyedAssetHandles.find(popup);
    engine::Destroy(popup);
    if (held != popupKeyedAssetHandles.end()) {
        QuarloKeyedAssets::Release(held->second);
        popupKeyedAssetHandles.erase(held);
    }
}

void QuarloPopupsManager::RemoveAllPopups() {
    OnLastPopupClosedStart.Invoke();
    const size_t count = shownPopups.size();
    for (size_t i = 0; i < count; ++i)
        ClosePopup(nullptr);
}

void QuarloPopupsManager::RemoveAllPopupsOfType(const std::string& key) {
    for (int i = ShownPopups() - 1; i >= 0; --i) {
        engine::GameObject* popup = shownPopups[static_cast<size_t>(i)].Get();
        if (popup == nullptr || popup->Name() != key)
            continue;
        if (shownPopups.size() == 1)
            OnLastPopupClosedStart.Invoke();
        ClosePopupAtIndex(i);
        if (shownPopups.empty())
            EmptiedQueue();
    }
}

void QuarloPopupsManager::OnBlockClicked(PopupView* popup) {
    if (popup != nullptr)
        popup->CloseButtonPressed();
}

void QuarloPopupsManager::ShowCloseAllButton() {}

void QuarloPopupsManager::HideCloseAllButton() {
    if (closeAllButton)
        closeAllButton->GameObject().SetActive(false);
}

bool QuarloPopupsManager::IsQueuedByName(const std::string& name) const {
    return std::any_of(shownPopups.begin(), shownPopups.end(),
                       [&](const engine::Ref<engine::GameObject>& popup) {
                           return popup && popup->Name() == name;
                       });
}

std::string QuarloPopupsManager::GetTopPopupName() const {
    if (shownPopups.empty() || !shownPopups.front())
        return "";
    return shownPopups.front()->Name();
}

std::vector<engine::GameObject*> QuarloPopupsManager::Queue() const {
    std::vector<engine::GameObject*> out;
    for (const auto& popup : shownPopups)
        out.push_back(popup.Get());
    return out;
}
