#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "cardgame/endgame/EndGamePhase.h"
#include "engine/tasks/Task.h"

// The end-game phase that may show an interstitial advert: only when A/B
// experiment 4 equals this component's _abTestingId and in-app messaging
// has a banner at "IA1". It reports to analytics whether there was a
// banner and whether the advert kept the player more than five seconds,
// and with _shouldGoToLobby leaves for the lobby when done. A return past
// the session time-out before its start, or during the advert, ends it
// without anything further. Main thread only.
class GondelEndGameInterstitialsPhase : public EndGamePhase {
public:
    static constexpr const char* INTERSTITIAL_ZONE_LOCATION = "IA1";
    static constexpr const char* EVENT_BASE_NAME = "IA1:Endgame";
    static constexpr const char* EVENT_HAS_BANNER = ":Has_banner";
    static constexpr const char* EVENT_NO_BANNER = ":No_banner";
    static constexpr const char* EVENT_AD_PLAYED = ":Ad_played";
    static constexpr const char* EVENT_AD_NOT_PLAYED = ":Ad_not_played";
    // Seconds: an advert flow strictly longer than this counts as played.
    static constexpr int32_t VIDEO_PLAYED_THRESHOLD = 5;
    static constexpr int32_t AB_TESTING_ID = 4;

    // Set in the template.
    int32_t _abTestingId = 0;
    bool _shouldGoToLobby = false;
    std::vector<std::string> analyticsChannels{"Interstitial"};

    // Owned by the component.
    engine::Task<void> StartPhase(std::any context) override;

    // Whether experiment 4 holds a whole non-negative number equal to
    // _abTestingId; absent or anything else is false.
    bool ShouldTryRunInterstitialsByABTesting();
    // An event of that name on analyticsChannels, sent without logging.
    void SendEvent(const std::string& eventName);
    // "IA1:Endgame:Ad_played" or "IA1:Endgame:Ad_not_played".
    void SendEventAdPlayStatus(bool wasAdPlayed);

private:
    engine::Task<void> StartBody(std::any context);
    void GoToLobbyIfAsked();
};
