#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "platform/contract/QuarloPopupAddMode.h"

namespace engine {
class GameObject;
}

// What the bonus controller asks of the rooms above it, which its model-only
// room never links: the global loading overlay, the popups manager's error
// popups and popups by template key, and the analytics dispatcher. The
// lobby's views room implements it (QuarloBonusHost) and the start-up hands
// it to the controller; without one, claims run and show nothing. Main
// thread only.
class IQuarloBonusHost {
public:
    virtual ~IQuarloBonusHost() = default;

    // Shows the loading overlay without a time limit once delaySeconds of
    // game time have passed (at once for 0).
    virtual void ShowLoading(float delaySeconds) = 0;
    // Hides it, also one still waiting for its delay.
    virtual void HideLoading() = 0;
    // The popups manager's claim-error popup (its network form when
    // isNetworkError), closing allowed. Not awaited.
    virtual void ShowClaimError(bool isNetworkError) = 0;
    // The general error popup with message as plain text (not a term),
    // closing allowed. Not awaited.
    virtual void ShowError(bool isNetworkError, const std::string& message) = 0;
    // Makes the popup of that template key and queues it by addMode,
    // darkened as asked, blocking, without a loading overlay, not closed by
    // an outside press, duplicates allowed. Completes with the popup's
    // object, or null when it could not be made (logged).
    virtual engine::Task<engine::GameObject*> CreatePopup(const std::string& popupName,
                                                          QuarloPopupAddMode addMode,
                                                          bool darken) = 0;
    // Sends an analytics event on those channels, without a log line.
    virtual void SendAnalyticsEvent(const std::string& name, std::vector<std::string> channels,
                                    std::map<std::string, std::string> parameters) = 0;

protected:
    IQuarloBonusHost() = default;
};
