/*
 * Builds the analytics events of a match from each class's name, channel list and parameters. Most
 * GetAnalyticsEvent overrides only choose the channels and a flag, then leave the assembly to
 * Build. Events with parameters extend the map from the base class, and the start-game event skips
 * Build because its name has to be filled in first.
 */
#include "cardgame/services/CoreGameAnalyticsEvents.h"

#include <utility>

namespace {

const std::vector<std::string> kGame{"Game"};
const std::vector<std::string> kDevelopmentAndGame{"Development", "Game"};

}  // namespace

// The name and parameters come from virtual calls, so the derived class supplies both. With the
// flag false GetParameters is not called at all, so an event that gains parameters must also pass
// true here.
AnalyticsEvent BaseCoreGameAnalyticsEvent::Build(std::vector<std::string> channels,
                                                 bool withParameters) const {
    return AnalyticsEvent(_eventName(), std::move(channels),
                          withParameters ? GetParameters() : AnalyticsEvent::ParameterMap{});
}

AnalyticsEvent BackToLobbyCoreGameAnalyticsEvent::GetAnalyticsEvent() const {
    return Build(kGame, false);
}

AnalyticsEvent CancelMatchMakingCoreGameAnalyticsEvent::GetAnalyticsEvent() const {
    return Build(kDevelopmentAndGame, false);
}

AnalyticsEvent EndGameCoreGameAnalyticsEvent::GetAnalyticsEvent() const {
    return Build(kDevelopmentAndGame, true);
}

std::map<std::string, std::string> EndGameCoreGameAnalyticsEvent::GetParameters() const {
    std::map<std::string, std::string> parameters = BaseCoreGameAnalyticsEvent::GetParameters();
    parameters["reason"] = _endGameType;
    return parameters;
}

AnalyticsEvent BidCoreGameAnalyticsEvent::GetAnalyticsEvent() const {
    return Build(kDevelopmentAndGame, true);
}

std::map<std::string, std::string> BidCoreGameAnalyticsEvent::GetParameters() const {
    std::map<std::string, std::string> parameters = BaseCoreGameAnalyticsEvent::GetParameters();
    // The flag is sent as capitalised text and the bids as decimal text, so (true, 3, 4) gives
    // "True", "3" and "4".
    parameters["isAutoBid"] = _isAuto ? "True" : "False";
    parameters["recommendedBid"] = std::to_string(_recommendedBid);
    parameters["actualBid"] = std::to_string(_actualBid);
    return parameters;
}

AnalyticsEvent LostConnectionCoreGameAnalyticsEvent::GetAnalyticsEvent() const {
    return Build(kDevelopmentAndGame, false);
}

AnalyticsEvent ReconnectCoreGameAnalyticsEvent::GetAnalyticsEvent() const {
    return Build(kDevelopmentAndGame, false);
}

AnalyticsEvent ResignCoreGameAnalyticsEvent::GetAnalyticsEvent() const {
    return Build(kGame, false);
}

AnalyticsEvent GondelStartGameAnalyticsEvent::GetAnalyticsEvent() const {
    std::string name = _eventName();
    const std::string placeholder = "{0}";
    // Seven games played turn the format into "Game:StartGame:7". The format must keep its {0}:
    // without it find returns npos and replace throws std::out_of_range.
    name.replace(name.find(placeholder), placeholder.size(), std::to_string(_gamesPlayed));
    return AnalyticsEvent(std::move(name), kGame);
}

AnalyticsEvent StartRoundCoreGameAnalyticsEvent::GetAnalyticsEvent() const {
    return Build(kDevelopmentAndGame, true);
}

std::map<std::string, std::string> StartRoundCoreGameAnalyticsEvent::GetParameters() const {
    std::map<std::string, std::string> parameters = BaseCoreGameAnalyticsEvent::GetParameters();
    parameters["roundNumber"] = std::to_string(_roundNumber);
    return parameters;
}

AnalyticsEvent GlobalTimeCoreGameAnalyticsEvent::GetAnalyticsEvent() const {
    return Build(kDevelopmentAndGame, false);
}
