#pragma once

#include <array>
#include <string>
#include <vector>

#include "cardgame/records/EndGameResultType.h"
#include "platform/analytics/AnalyticsEvent.h"

// The analytics events of a match's end, in sending order: the first
// games' "Number" events, "Game:GameOver", the result, the energy events of
// an energy table and the match-length bucket. Every event is on the
// channel "Game" without parameters. The game's end-game step sends the
// list through the platform analytics.
//
//   for (const AnalyticsEvent& e : GondelEndGameAnalyticsEventsFactory::CreateEndGameEvents(
//            result, seconds))
//       QO::C().Analytics().SendEvent(e, false);
class GondelEndGameAnalyticsEventsFactory {
public:
    static constexpr std::array<int, 10> _endTimeThresholds{10,  20,  40,  60,  80,
                                                            100, 120, 140, 160, 180};
    static constexpr int MAX_TRACKING_TIME = _endTimeThresholds.back();

    GondelEndGameAnalyticsEventsFactory() = delete;

    static const std::vector<std::string>& _channels();

    // gameTime is the match's length in whole seconds.
    static std::vector<AnalyticsEvent> CreateEndGameEvents(EndGameResultType endGameType,
                                                           int gameTime);
    // True for the three wins; a tie or an unknown value is an Error line
    // and false.
    static bool GameEndedWithWin(EndGameResultType endGameType);
    static AnalyticsEvent GetAnalyticsEvent(const std::string& eventName, int param);
    static AnalyticsEvent GetAnalyticsEvent(const std::string& eventName);
    // Appends the energy events when the table's unique level costs energy.
    static void EnergyAnalytics(std::vector<AnalyticsEvent>& endGameEvents);

private:
    static void LengthEvents(std::vector<AnalyticsEvent>& events, int gameTime);
};
