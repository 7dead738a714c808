#pragma once

#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "platform/user/SocialService.h"

namespace engine {
class GameObject;
}
class QuarloLoadingSocialOverlay;

// Links and unlinks the player's account with a social service from the
// lobby. Connecting runs the service's full login under the global social
// overlay and, on success, plays the overlay's success animation and reloads
// the app ("Social Login"), so that the next start-up login carries the link;
// a failed login shows "SocialConnectFailedPopup" instead. Disconnecting
// signs the service out and reloads ("Social Logout"). Views only call
// these; the controller keeps no state between flows.
//
// A lazy process-wide singleton (Instance). Main thread only.
class LobbySocialController {
public:
    static constexpr const char* CONNECT_POPUP = "SocialConnectPopup";
    static constexpr const char* DISCONNECT_POPUP = "SocialDisconnectPopup";
    static constexpr const char* CONNECT_FAILED_POPUP = "SocialConnectFailedPopup";
    static constexpr const char* CONNECT_START_EVENT = "Social:Connect:Start";
    static constexpr const char* CONNECT_FINISHED_EVENT = "Social:Connect:Finished";
    static constexpr const char* LOGIN_RELOAD_REASON = "Social Login";
    static constexpr const char* LOGOUT_RELOAD_REASON = "Social Logout";

    static LobbySocialController& Instance();

    LobbySocialController(const LobbySocialController&) = delete;
    LobbySocialController& operator=(const LobbySocialController&) = delete;

    // The global social loading overlay, or null before the global canvas
    // has loaded it.
    QuarloLoadingSocialOverlay* Overlay() const;

    // Closes the front popup when asked, then opens the connect popup in
    // place of every other; its object, or null when it could not be made.
    engine::Task<engine::GameObject*> ShowSocialConnectPopup(bool closeCurrentPopup);
    // Starts the connect flow and returns; it runs on by itself.
    void ConnectToSocial(SocialService service);
    // Opens the disconnect popup for service; runs on by itself.
    void ShowSocialDisconnectPopup(SocialService service);
    // Signs service out under the overlay and reloads once, at once.
    void DisconnectFromSocial(SocialService service);
    // Closes the front popup and shows the failure popup over the rest;
    // runs on by itself.
    void ShowConnectFailedPopup(SocialService service);
    // Shows the overlay at once without a timed hide, or hides it.
    void SetLoadingOverlayActive(bool isActive);

    const std::vector<std::string> analyticsChannels{"Development", "Social"};

private:
    LobbySocialController() = default;

    engine::Task<void> ConnectFlow(SocialService service);
    engine::Task<void> ShowDisconnectPopupFlow(SocialService service);
    engine::Task<void> ShowConnectFailedPopupFlow(SocialService service);
    void SendFinished(SocialService service, bool success);
    // Darken and block on, no loading overlay, no close on a tap outside,
    // duplicates allowed; null without a popups manager or a template.
    static engine::Task<engine::GameObject*> CreatePopup(std::string key, bool closeAllOthers);
};
