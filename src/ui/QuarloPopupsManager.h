#pragma once

#include <functional>
#include <map>
#include <optional>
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
#include "platform/rest/Response.h"
#include "platform/user/AccountStatus.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine
class BanMessagePopupView;
class ButtonDoubleClickProtection;
class QuarloAndroidBackButtonListener;
class IPopupView;
class MessagePopupView;
class PopupView;

// The one popup queue. Popups are made here (from a template by key, or
// handed over built) and leave here: index 0 of the queue is the visible
// popup, the others are hidden unless the one in front of them shows the
// one below. The darken panel behind the head fades in or out by the head's
// Darken, catches input by its Block, and turns a press into the head's close
// when it closes on an outside press. The device's back key (the registered
// QuarloAndroidBackButtonListener) presses the visible popup's close button,
// when it shows one that may be pressed; a popup without one stays. The
// first manager claims the locator's
// slot (QO::C().Find<QuarloPopupsManager>()); a later one destroys its
// object. Lives on the global canvas. Main thread only.
class QuarloPopupsManager : public QuarloConfigComponentAwaiter {
public:
    static constexpr engine::Vector2 BOTTOM_LEFT{0, 0};
    static constexpr engine::Vector2 BOTTOM_RIGHT{1, 0};
    static constexpr engine::Vector2 TOP_LEFT{0, 1};
    static constexpr engine::Vector2 TOP_RIGHT{1, 1};

    // The generic messages' texts and icon keys.
    static constexpr const char* ERROR_RETRY_TEXT = "Try again";
    static constexpr const char* NO_CONNECTION_BODY_TEXT =
        "No internet connection.\nRestore connection and try again";
    static constexpr const char* NO_CONNECTION_TITLE_TEXT = "Connection Lost";
    static constexpr const char* NO_CONNECTION_ICON_KEY = "NoConnectionErrorIcon";
    static constexpr const char* ERROR_TITLE_TEXT = "Oops...";
    static constexpr const char* ERROR_BODY_TEXT = "Something went wrong.\nPlease try again later.";
    static constexpr const char* ERROR_ICON_KEY = "ServerErrorIcon";
    // The two generic templates (a template's name is its key).
    static constexpr const char* MESSAGE_POPUP_KEY = "MessagePopup";
    static constexpr const char* QUESTION_POPUP_KEY = "QuestionPopup";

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
    // The back key: clicks the visible popup's close button (an active,
    // interactable button in it whose click its template binds to the
    // popup's close), as a press of it would; nothing when it has none.
    void OnBackButtonClicked();
    virtual void ShowCloseAllButton();
    virtual void HideCloseAllButton();

    // --- generic messages --------------------------------------------------
    // Texts of nullopt take the operation's default (or, for a title, hide
    // the title's container; for a caption, keep the template's); an empty
    // text is used as it is. Empty actions are allowed.

    // Opens "MessagePopup" (darkened, blocking), loads its icon, then fills
    // it. Ends with an error, showing nothing and running nothing, when the
    // template cannot be made; the view is owned by the queue.
    virtual engine::Task<MessagePopupView*> ShowMessagePopup(
        std::string message, std::optional<std::string> title,
        std::optional<std::string> buttonText, QuarloPopupAddMode addMode,
        std::function<void()> closeDelegate, std::function<void()> buttonAction,
        bool showCloseButton, bool showActionButton, bool textsAreTerms,
        bool closeOnClickOutSidePopup, std::string customizableImage);
    // The account-status notice with its "Support" button (a bug report, then
    // the support page); the view when "MessagePopup" carries the ban type,
    // else null.
    virtual engine::Task<BanMessagePopupView*> ShowBanMessagePopup(QuarloPopupAddMode addMode,
                                                                   AccountStatus accountStatus);
    // The lost-connection message; its button closes it, and the close runs
    // onCloseDelegate. Not awaited.
    virtual void ShowGenericConnectionError(
        std::optional<std::string> customMessage = std::nullopt,
        std::optional<std::string> customTitle = std::nullopt,
        std::optional<std::string> customButtonText = std::nullopt,
        std::function<void()> onCloseDelegate = {});
    // The network or server error message over the current popup. The action
    // button shows only with onClickLogic, which it runs; onCloseLogic runs
    // when it closes (both guarded). The texts are never terms. Completes as
    // soon as the popup is asked for.
    virtual engine::Task<void> ShowError(bool isNetworkError,
                                         std::optional<std::string> customMessage = std::nullopt,
                                         std::optional<std::string> customTitle = std::nullopt,
                                         std::optional<std::string> customButtonText = std::nullopt,
                                         std::function<void()> onClickLogic = {},
                                         std::function<void()> onCloseLogic = {},
                                         std::optional<std::string> customIconKey = std::nullopt,
                                         bool allowClose = true, bool textsAreTerms = false);
    // ShowError with "Error claiming reward." as the server error's message.
    virtual engine::Task<void> ShowClaimError(
        bool isNetworkError, std::optional<std::string> customMessage = std::nullopt,
        std::optional<std::string> customTitle = std::nullopt,
        std::optional<std::string> customButtonText = std::nullopt,
        std::function<void()> onClickLogic = {}, std::function<void()> onCloseLogic = {},
        std::optional<std::string> customIconKey = std::nullopt, bool allowClose = true);
    // Opens "QuestionPopup" and fills it; without it, runs declineCallback.
    // Not awaited.
    virtual void ShowQuestionPopup(std::string questionText, std::function<void()> acceptCallback,
                                   std::function<void()> declineCallback,
                                   QuarloPopupAddMode addMode, bool darken,
                                   std::optional<std::string> acceptText,
                                   std::optional<std::string> declineText,
                                   std::optional<std::string> title, bool closeAfterAnswer,
                                   bool textsAreTerms, bool considerCloseAsDecline,
                                   bool showCloseButton, std::string customizableImage = "");
    // The failed login's error (network form for a network error or a
    // time-out, else the server form), without a close button. Its
    // "Try again" button, shown when onCloseDelegate is given, closes the
    // popup and runs onCloseDelegate once. Not awaited.
    virtual void ShowLoginFailedPopup(std::optional<Response> response,
                                      std::function<void()> onCloseDelegate);
    // The maintenance notice after closing every other popup, with no
    // button; the response is not read. Not awaited.
    virtual void ShowMaintenancePopup(const Response& response);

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
    // Listens to the back key's listener once one is registered (it comes
    // and goes with the loader scene).
    void Update() override;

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
    engine::Task<MessagePopupView*> ShowMessageBody(
        std::string message, std::optional<std::string> title,
        std::optional<std::string> buttonText, QuarloPopupAddMode addMode,
        std::function<void()> closeDelegate, std::function<void()> buttonAction,
        bool showCloseButton, bool showActionButton, bool textsAreTerms,
        bool closeOnClickOutSidePopup, std::string customizableImage);
    engine::Task<BanMessagePopupView*> ShowBanBody(QuarloPopupAddMode addMode,
                                                   AccountStatus accountStatus);
    engine::Task<void> ShowQuestionBody(
        std::string questionText, std::function<void()> acceptCallback,
        std::function<void()> declineCallback, QuarloPopupAddMode addMode, bool darken,
        std::optional<std::string> acceptText, std::optional<std::string> declineText,
        std::optional<std::string> title, bool closeAfterAnswer, bool textsAreTerms,
        bool considerCloseAsDecline, bool showCloseButton, std::string customizableImage);

    engine::Ref<ButtonDoubleClickProtection> _protectedButton;
    engine::Tween darkenBgFadeTween;
    float darkenFadeDuration = 3.0f;
    float darkenStrength = 100.0f / 255.0f;
    std::map<const engine::GameObject*, engine::AssetHandle<engine::Template>>
        popupKeyedAssetHandles;
    std::vector<engine::Ref<engine::GameObject>> shownPopups;
    bool m_subscribed = false;
    engine::Ref<QuarloAndroidBackButtonListener> m_backListener;
};

template <typename T>
bool QuarloPopupsManager::IsTopPopupOfType() const {
    if (shownPopups.empty() || !shownPopups.front())
        return false;
    engine::GameObject* head = shownPopups.front().Get();
    return head->GetComponent<T>() != nullptr || head->GetComponentInChildren<T>() != nullptr;
}
