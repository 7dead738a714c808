#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsEvent.h"

// A match's analytics event: it knows its name, channels and parameters and
// builds a new AnalyticsEvent on each request. Send it as
//   QO::C().Analytics().SendEvent(event.GetAnalyticsEvent(), false);
class BaseCoreGameAnalyticsEvent {
public:
    virtual ~BaseCoreGameAnalyticsEvent() = default;

    virtual AnalyticsEvent GetAnalyticsEvent() const = 0;
    // A new, empty map; events with parameters add theirs.
    virtual std::map<std::string, std::string> GetParameters() const { return {}; }
    virtual std::string _eventName() const = 0;

protected:
    // The event with this object's name and `channels`, and parameters when
    // `withParameters`.
    AnalyticsEvent Build(std::vector<std::string> channels, bool withParameters) const;
};

// "Game:QuitButton" on "Game".
class BackToLobbyCoreGameAnalyticsEvent : public BaseCoreGameAnalyticsEvent {
public:
    AnalyticsEvent GetAnalyticsEvent() const override;
    std::string _eventName() const override { return "Game:QuitButton"; }
};

// "Game:Bid" on "Development", "Game" with "isAutoBid" ("True" or "False"),
// "recommendedBid" and "actualBid".
class BidCoreGameAnalyticsEvent : public BaseCoreGameAnalyticsEvent {
public:
    BidCoreGameAnalyticsEvent(bool isAuto, int32_t recommendedBid, int32_t actualBid)
        : _isAuto(isAuto), _recommendedBid(recommendedBid), _actualBid(actualBid) {}
    AnalyticsEvent GetAnalyticsEvent() const override;
    std::map<std::string, std::string> GetParameters() const override;
    std::string _eventName() const override { return "Game:Bid"; }

private:
    bool _isAuto;
    int32_t _recommendedBid;
    int32_t _actualBid;
};

// "Game:CancelMatchmaking" on "Development", "Game".
class CancelMatchMakingCoreGameAnalyticsEvent : public BaseCoreGameAnalyticsEvent {
public:
    AnalyticsEvent GetAnalyticsEvent() const override;
    std::string _eventName() const override { return "Game:CancelMatchmaking"; }
};

// "Game:EndGame" on "Development", "Game" with "reason" (kept when empty).
class EndGameCoreGameAnalyticsEvent : public BaseCoreGameAnalyticsEvent {
public:
    explicit EndGameCoreGameAnalyticsEvent(std::string endGameType)
        : _endGameType(std::move(endGameType)) {}
    AnalyticsEvent GetAnalyticsEvent() const override;
    std::map<std::string, std::string> GetParameters() const override;
    std::string _eventName() const override { return "Game:EndGame"; }

private:
    std::string _endGameType;
};

// "Game:LostConnection" on "Development", "Game".
class LostConnectionCoreGameAnalyticsEvent : public BaseCoreGameAnalyticsEvent {
public:
    AnalyticsEvent GetAnalyticsEvent() const override;
    std::string _eventName() const override { return "Game:LostConnection"; }
};

// "Game:Reconnect" on "Development", "Game".
class ReconnectCoreGameAnalyticsEvent : public BaseCoreGameAnalyticsEvent {
public:
    AnalyticsEvent GetAnalyticsEvent() const override;
    std::string _eventName() const override { return "Game:Reconnect"; }
};

// "Game:ResignButton" on "Game".
class ResignCoreGameAnalyticsEvent : public BaseCoreGameAnalyticsEvent {
public:
    AnalyticsEvent GetAnalyticsEvent() const override;
    std::string _eventName() const override { return "Game:ResignButton"; }
};

// "Game:StartGame:N" on "Game", N the games played so far; sent only while
// N is below NUM_OF_FIRST_GAMES_TO_TRACK (the sender checks).
class GondelStartGameAnalyticsEvent : public BaseCoreGameAnalyticsEvent {
public:
    static constexpr int32_t NUM_OF_FIRST_GAMES_TO_TRACK = 20;

    explicit GondelStartGameAnalyticsEvent(int32_t gamesPlayed) : _gamesPlayed(gamesPlayed) {}
    AnalyticsEvent GetAnalyticsEvent() const override;
    // The format; {0} is the number of games played.
    std::string _eventName() const override { return "Game:StartGame:{0}"; }

private:
    int32_t _gamesPlayed = 0;
};

// "Game:StartRound" on "Development", "Game" with "roundNumber".
class StartRoundCoreGameAnalyticsEvent : public BaseCoreGameAnalyticsEvent {
public:
    explicit StartRoundCoreGameAnalyticsEvent(int32_t roundNumber) : _roundNumber(roundNumber) {}
    AnalyticsEvent GetAnalyticsEvent() const override;
    std::map<std::string, std::string> GetParameters() const override;
    std::string _eventName() const override { return "Game:StartRound"; }

private:
    int32_t _roundNumber = 0;
};

// "Game:GlobalTime" on "Development", "Game": the seat in turn ran out of
// turn time and plays on its global timer.
class GlobalTimeCoreGameAnalyticsEvent : public BaseCoreGameAnalyticsEvent {
public:
    AnalyticsEvent GetAnalyticsEvent() const override;
    std::string _eventName() const override { return "Game:GlobalTime"; }
};
