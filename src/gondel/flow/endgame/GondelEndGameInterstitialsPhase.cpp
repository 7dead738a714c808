/*
 * Decides whether an interstitial advert is due at the end of a match, shows it and reports the
 * outcome. StartBody passes the experiment test, then the banner test, then the advert itself;
 * each of these endings leads to GoToLobbyIfAsked, while a time-out returns without it. The played
 * or not-played report rests on elapsed time and not on the ad manager's answer.
 */
#include "gondel/flow/endgame/GondelEndGameInterstitialsPhase.h"

#include <chrono>
#include <optional>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Clock.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "messaging/QuarloIMSController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloAdManager.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

engine::Task<void> GondelEndGameInterstitialsPhase::StartPhase(std::any context) {
    return Run(&GondelEndGameInterstitialsPhase::StartBody, this, std::move(context));
}

engine::Task<void> GondelEndGameInterstitialsPhase::StartBody(std::any context) {
    // Tested before the base start, so on a time-out this phase does not even take over the
    // presenter.
    if (_isTimeout)
        co_return;
    // The base only keeps the presenter and is done at once.
    engine::Forget(EndGamePhase::StartPhase(std::move(context)), "EndGamePhase.StartPhase");
    // A player outside the experiment group produces no analytics event, but the move to the lobby
    // still happens when it is set.
    if (!ShouldTryRunInterstitialsByABTesting()) {
        GoToLobbyIfAsked();
        co_return;
    }
    DebugLogUtils::Log("Started Interstitials phase", LoggingLevel::Debug);
    QuarloIMSController* ims = QuarloIMSController::Instance();
    bool hasBanner = false;
    if (ims != nullptr && ims->Model().HasBanners(INTERSTITIAL_ZONE_LOCATION)) {
        const auto zones = ims->Model().GetBannersByLocation(INTERSTITIAL_ZONE_LOCATION);
        // HasBanners alone is not enough: the list must also have a first entry that is not null
        // before it counts as a banner.
        hasBanner = !zones.empty() && zones.front() != nullptr;
    }
    if (!hasBanner) {
        SendEvent(std::string(EVENT_BASE_NAME) + EVENT_NO_BANNER);
        DebugLogUtils::Log("no interstitials required", LoggingLevel::Debug);
        GoToLobbyIfAsked();
        co_return;
    }
    SendEvent(std::string(EVENT_BASE_NAME) + EVENT_HAS_BANNER);
    const auto startedAt = engine::Clock::NowLocal();
    // Used only for the log line below; it does not affect the analytics event.
    bool adRan = false;
    // Without an ad manager the advert did not run, answered at once.
    if (QuarloAdManager* ads = QO::C().Ads())
        adRan = co_await TaskUtils::DoTask(ads->ShowInterstitialAd(""),
                                           "QO.C.Ads.ShowInterstitialAd", TaskType::General);
    co_await engine::NextFrame();
    // A time-out during the advert drops both the status event and the move to the lobby.
    if (_isTimeout)
        co_return;
    const auto elapsed = engine::Clock::NowLocal() - startedAt;
    // The comparison is strict: exactly 5 s is reported as not played, 5.2 s as played. With no ad
    // manager little more than the one-frame wait is measured, which normally falls under the
    // threshold.
    SendEventAdPlayStatus(elapsed > std::chrono::seconds(VIDEO_PLAYED_THRESHOLD));
    DebugLogUtils::Log(std::string("did interstitial run? = ") + (adRan ? "True" : "False"),
                       LoggingLevel::Debug);
    GoToLobbyIfAsked();
}

bool GondelEndGameInterstitialsPhase::ShouldTryRunInterstitialsByABTesting() {
    DebugLogUtils::Log("Start - Should try run interstitials by AB TESTING", LoggingLevel::Debug);
    const std::optional<int32_t> value =
        QuarloExperimentController::CurrentNonNegativeNumber(AB_TESTING_ID);
    // This tests for a missing value, not for zero. An experiment value of 0 therefore matches a
    // component whose _abTestingId is still 0, while no value at all gives false.
    if (!value)
        return false;
    DebugLogUtils::Log("IA AB - experimentData:" + std::to_string(*value) +
                           " abTestingId:" + std::to_string(_abTestingId),
                       LoggingLevel::Debug);
    return *value == _abTestingId;
}

void GondelEndGameInterstitialsPhase::SendEvent(const std::string& eventName) {
    QO::C().Analytics().SendEvent(AnalyticsEvent(eventName, analyticsChannels), false);
}

void GondelEndGameInterstitialsPhase::SendEventAdPlayStatus(bool wasAdPlayed) {
    // The parts join without a separator because each suffix brings its own colon.
    SendEvent(std::string(EVENT_BASE_NAME) + (wasAdPlayed ? EVENT_AD_PLAYED : EVENT_AD_NOT_PLAYED));
}

void GondelEndGameInterstitialsPhase::GoToLobbyIfAsked() {
    if (!_shouldGoToLobby)
        return;
    if (EndGamePresenter* presenter = _endGamePresenter.Get())
        presenter->GoToLobbyClicked();
}
