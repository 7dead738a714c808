/*
 * Plays one video in two steps: Init settles the address, then Show hands it to the player, whose
 * prepared notice swaps the loader for the picture and starts playback. Init has to come before
 * Show, because Show reads the address Init stored and stays on the loader when it is empty.
 * Callbacks given to the player and the background controller hold a Ref to the popup and test it
 * before calling in.
 */
#include "messaging/popups/IMSVideoPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/VideoPlayer.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/popups/IMSPopupWiring.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/QuarloBackgroundController.h"

namespace {

bool IsWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

void IMSVideoPopup::Init(std::optional<std::string> videoUrl,
                         std::shared_ptr<IMSInteractionZone> zone) {
    m_iZone = std::move(zone);
    // Only a missing argument falls back to the zone's parameter; an empty string passed in counts
    // as given and means no video.
    if (!videoUrl && m_iZone)
        videoUrl = m_iZone->OptionalParam(VIDEO_URL_PARAM);
    // Cleared before the checks, so a repeated Init with a refused address does not keep the
    // previous one.
    m_videoUrl.clear();
    if (!videoUrl || videoUrl->empty())
        return;
    // Only the content host's kind of address goes to the player: anything
    // else (a local path, another scheme) is no video of a zone.
    if (!IsWebAddress(*videoUrl)) {
        QuarloLogger::Warn("IMSVideoPopup - the video address of iZone " +
                           (m_iZone ? m_iZone->Id() : std::string("null")) +
                           " is not an http or https URL; no video is played.");
        return;
    }
    m_videoUrl = std::move(*videoUrl);
}

void IMSVideoPopup::Show() {
    if (m_loader)
        m_loader->SetActive(true);
    SetPictureAlpha(0);
    if (!m_player || m_videoUrl.empty())
        return;
    // Dropping the earlier subscription keeps a second Show from running OnPrepared twice for one
    // notice.
    m_player->Prepared().RemoveListener(m_preparedSubscription);
    engine::Ref<IMSVideoPopup> self(this);
    // Subscribed before Prepare is called, so the notice cannot come ahead of its listener.
    m_preparedSubscription = m_player->Prepared().AddListener([self] {
        if (self)
            self->OnPrepared();
    });
    m_player->SetUrl(m_videoUrl);
    m_player->Prepare();
}

void IMSVideoPopup::OnPrepared() {
    if (m_loader)
        m_loader->SetActive(false);
    SetPictureAlpha(1);
    if (m_player)
        m_player->Play();
}

void IMSVideoPopup::SetPictureAlpha(float alpha) {
    if (!m_videoContent)
        return;
    if (auto* group = m_videoContent->GetComponent<engine::CanvasGroup>())
        group->SetAlpha(alpha);
}

void IMSVideoPopup::Start() {
    PopupView::Start();
    if (m_player)
        m_player->Stop();
    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance()) {
        engine::Ref<IMSVideoPopup> self(this);
        m_background = background->OnGoingToBackground.AddScoped([self] {
            if (self)
                self->OnBackground();
        });
        m_foreground = background->OnBackFromBackground.AddScoped(
            [self](bool timedOut, engine::Duration away) {
                if (self)
                    self->OnForeground(timedOut, away);
            });
    }
}

void IMSVideoPopup::Destroyed() {
    m_background.Reset();
    m_foreground.Reset();
    // This subscription is held as a plain id, so unlike the two scoped ones it is removed through
    // the player.
    if (m_player)
        m_player->Prepared().RemoveListener(m_preparedSubscription);
    PopupView::Destroyed();
}

void IMSVideoPopup::OnBackground() {
    if (m_player)
        m_player->Pause();
}

void IMSVideoPopup::OnForeground(bool sessionTimeout, engine::Duration /*pauseInterval*/) {
    if (!sessionTimeout && m_player)
        m_player->Play();
}

void IMSVideoPopup::Enabled() {
    if (!IMSPopupWiring::FollowsAnotherPopupView(*this))
        PopupView::Enabled();
}
