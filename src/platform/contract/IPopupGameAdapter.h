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

protected:
    IPopupGameAdapter() = default;
};
