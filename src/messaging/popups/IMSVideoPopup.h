#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "ui/PopupView.h"

namespace engine {
class GameObject;
class VideoPlayer;
}  // namespace engine
class IMSInteractionZone;

// The popup of a video zone ("MV"): a loader until the player has prepared
// the video, then the picture. It pauses while the app is in the background
// and plays again on return unless the session timed out. An address that is
// not an http or https URL is refused with a Warn line and the popup stays on
// its loader, as without one. Made from the bundle popup's template.
class IMSVideoPopup : public PopupView {
public:
    static constexpr const char* VIDEO_URL_PARAM = "videoUrl";

    // Stores the zone; the address is videoUrl, or the zone's "videoUrl".
    void Init(std::optional<std::string> videoUrl, std::shared_ptr<IMSInteractionZone> zone);
    // The loader up and the picture transparent; a valid address goes to
    // the player, whose prepared notice swaps them and plays.
    void Show();

    void OnBackground();
    void OnForeground(bool sessionTimeout, engine::Duration pauseInterval);

    const std::string& VideoUrl() const { return m_videoUrl; }

    // Set on the object template.
    engine::Ref<engine::GameObject> m_loader;
    engine::Ref<engine::VideoPlayer> m_player;
    engine::Ref<engine::GameObject> m_videoContent;

protected:
    void Enabled() override;
    void Start() override;
    void Destroyed() override;

private:
    void OnPrepared();
    void SetPictureAlpha(float alpha);

    std::shared_ptr<IMSInteractionZone> m_iZone;
    std::string m_videoUrl;
    engine::SubscriptionId m_preparedSubscription{};
    engine::ScopedSubscription m_background;
    engine::ScopedSubscription m_foreground;
};
