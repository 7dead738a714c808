#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/contract/QuarloPopupAddMode.h"

namespace engine {
class GameObject;
}

// How a feature module shows popups, the loading indicator and error
// popups through its host. The two optional booleans of an overlay override
// the popup's own darken and block settings when they have a value.
class IPopupGameAdapter {
public:
    virtual ~IPopupGameAdapter() = default;

    // 1. Wraps `content` in the host's overlay and shows it by addMode; the
    // overlay's handle, or null when none could be built.
    virtual IQuarloPopupRef* ShowOverlay(const std::string& titleText, bool showCloseButton,
                                         engine::GameObject* content, QuarloPopupAddMode addMode,
                                         std::optional<bool> darkenBackground,
                                         std::optional<bool> blockBackground) = 0;
    // 2. Shows an already built popup scene object; completes with its
    // handle, or null.
    virtual engine::Task<IQuarloPopupRef*> ShowOverlay(engine::GameObject* popupInstance,
                                                       QuarloPopupAddMode addMode,
                                                       std::optional<bool> darkenBackground,
                                                       std::optional<bool> blockBackground) = 0;
    // 3. Shows the loading indicator; may return a progress action (the
    // modules ignore it), or an empty one.
    virtual std::function<void(float)> ShowLoading() = 0;
    // 4. Hides the loading indicator.
    virtual void CloseLoading() = 0;
    // 5. Shows the host's error popup. The two actions, when given, replace
    // the default behaviour of the action and close buttons.
    virtual void ShowErrorPopup(bool isNetworkError, const std::string& message,
                                const std::string& header, bool hasActionButton,
                                std::function<void()> customActionButtonLogic,
                                std::function<void()> customCloseButtonLogic,
                                bool closeOnAction) = 0;
    // 6. Closes every open and queued popup.
    virtual void RemoveAllPopups() = 0;
    // 7. Loads the popup template of `key` and queues it by addMode;
    // completes with the popup's object, or null when none was made.
    virtual engine::Task<engine::GameObject*> CreatePopup(std::string key,
                                                          QuarloPopupAddMode addMode, bool darken,
                                                          bool block) = 0;
    // 8. Puts up the host's scene transition stored under `key`; completes
    // once it shows (at once when the host has none).
    virtual engine::Task<void> LoadSceneTransition(std::string key) = 0;

    // The popup adapter of the running host, for code that may not link
    // the host (the match framework); null when none was made. The host
    // sets it when it makes its adapter and clears it when it goes.
    static IPopupGameAdapter* Host();
    static void SetHost(IPopupGameAdapter* host);

protected:
    IPopupGameAdapter() = default;
};
