#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "platform/config/QuarloConfigComponentAwaiter.h"
#include "platform/contract/QuarloPopupAddMode.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine
class ButtonDoubleClickProtection;
class IPopupView;
class PopupView;

// The one popup queue. Popups are made here (from a template by key, or
// handed over built) and leave here: index 0 of the queue is the visible
// popup, the others are hidden unless the one in front of them shows the
// one below. The darken panel behind the head fades in or out by the head's
// Darken, catches input by its Block, and turns a press into the head's close
// when it closes on an outside press. The first manager claims the locator's
// slot (QO::C().Find<QuarloPopupsManager>()); a later one destroys its
// object. Lives on the global canvas. Main thread only.
class QuarloPopupsManager : public QuarloConfigComponentAwaiter {
public:
    static constexpr engine::Vector2 BOTTOM_LEFT{0, 0};
    static constexpr engine::Vector2 BOTTOM_RIGHT{1, 0};
    static constexpr engine::Vector2 TOP_LEFT{0, 1};
    static constexpr engine::Vector2 TOP_RIGHT{1, 1};

    // The registered manager, or null.
    static QuarloPopupsManager* Instance();

    // Loads the template of popupName and queues an instance named after the
    // key; null when it cannot be loaded (logged) or a duplicate is ignored.
    engine::Task<engine::GameObject*> CreatePopup(std::string popupName,
                                                  QuarloPopupAddMode popupAddMode, bool darken,
                                                  bool block, bool showLoadingOverlayUntilPopup,
                                                  bool closeOnClickOutSidePopup,
                                                  bool ignoreIfDuplicate);
    // Queues an object the caller built.
    engine::Task<engine::GameObject*> CreatePopup(engine::GameObject* popupInstance,
                                                  QuarloPopupAddMode popupAddMode, bool darken,
                                                  bool block, bool showLoadingOverlayUntilPopup,
                                                  bool closeOnClickOutSidePopup,
                                                  bool ignoreIfDuplicate);
    // As above, darken and block taken from the object's PopupView.
    engine::Task<engine::GameObject*> CreatePopupAndUseDarkAndBlockConfiguration(
        engine::GameObject* popupInstance, QuarloPopupAddMode popupAddMode,
        bool showLoadingOverlayUntilPopup, bool closeOnClickOutSidePopup, bool ignoreIfDuplicate);
    virtual engine::GameObject* CreatePopupGeneric(engine::GameObject* popupObject,
                                                   QuarloPopupAddMode popupAddMode, bool darken,
                                                   bool block, bool closeOnClickOutSidePopup);
    virtual void SetQueuePosition(engine::GameObject* popupObject, QuarloPopupAddMode popupAddMode);
    virtual void UpdateQueue(bool darken, bool block);

    // Closes popupView, or the visible popup when null, then updates the
    // queue (or, when it is empty, hides the corner button and the panel).
    virtual void ClosePopup(IPopupView* popupView);
    // Destroys one entry and releases its template; no queue update.
    virtual void ClosePopupAtIndex(int index);
    virtual void RemoveAllPopups();
    virtual void RemoveAllPopupsOfType(const std::string& key);
    void OnBlockClicked(PopupView* popup);
    virtual void ShowCloseAllButton();
    virtual void HideCloseAllButton();

    int ShownPopups() const { return static_cast<int>(shownPopups.size()); }
    engine::Transform* PopupParent() const { return popupParent.Get(); }
    std::string GetTopPopupName() const;
    template <typename T>
    bool IsTopPopupOfType() const;
    // The queue, head first (for tests and diagnostics).
    std::vector<engine::GameObject*> Queue() const;
    // How many keyed templates are held for queued popups.
    size_t HeldHandles() const { return popupKeyedAssetHandles.size(); }

    float DarkenFadeDuration() const { return darkenFadeDuration; }
    float DarkenStrength() const { return darkenStrength; }

    engine::Event<engine::GameObject*> OnPopupShow;
    engine::Event<> OnLastPopupClosedFinish;
    engine::Event<> OnLastPopupClosedStart;

    engine::Ref<engine::Button> blockButton;
    engine::Ref<engine::Button> closeAllButton;
    engine::Ref<engine::Image> darkenAndBlockPanel;
    engine::Ref<engine::Transform> popupParent;

protected:
    void Start() override;
    void OnQuarloConfigLoaded() override;
    void Created() override;
    void Destroyed() override;

    void ShowDarkenBackground();
    void HideDarkenBackground();

private:
    struct Entry {
        engine::Ref<engine::GameObject> object;
    };
    engine::Task<engine::GameObject*> CreateByKeyBody(std::string popupName,
                                                      QuarloPopupAddMode popupAddMode, bool darken,
                                                      bool block, bool showLoadingOverlayUntilPopup,
                                                      bool closeOnClickOutSidePopup,
                                                      bool ignoreIfDuplicate);
    engine::GameObject* CreateFromObject(engine::GameObject* popupInstance,
                                         QuarloPopupAddMode popupAddMode, bool darken, bool block,
                                         bool closeOnClickOutSidePopup, bool ignoreIfDuplicate,
                                         bool keepScaleAndSize);
    bool IsQueuedByName(const std::string& name) const;
    void FadeDarken(bool in);
    // Kills the running fade; the duration the next one gets.
    float TakeOverFade();
    void ResetBlockListeners();
    void EmptiedQueue();
    bool IsRegistered() const;

    engine::Ref<ButtonDoubleClickProtection> _protectedButton;
    engine::Tween darkenBgFadeTween;
    float darkenFadeDuration = 3.0f;
    float darkenStrength = 100.0f / 255.0f;
    std::map<const engine::GameObject*, engine::AssetHandle<engine::Template>>
        popupKeyedAssetHandles;
    std::vector<engine::Ref<engine::GameObject>> shownPopups;
    bool m_subscribed = false;
};

template <typename T>
bool QuarloPopupsManager::IsTopPopupOfType() const {
    if (shownPopups.empty() || !shownPopups.front())
        return false;
    engine::GameObject* head = shownPopups.front().Get();
    return head->GetComponent<T>() != nullptr || head->GetComponentInChildren<T>() != nullptr;
}
