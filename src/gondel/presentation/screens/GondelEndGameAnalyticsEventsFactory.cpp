/*
 * Builds the list of analytics events for a finished match from its result, its length and the
 * user's data. CreateEndGameEvents fixes the order by appending to one vector, which it then hands
 * to the energy and length helpers to extend. The class keeps no state between calls; games
 * played, balance and buy-in are read from the platform and level models each time, and a missing
 * user counts as zero games and zero balance.
 */
#include "gondel/presentation/screens/GondelEndGameAnalyticsEventsFactory.h"

#include <cstdint>

#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/endgame/UniqueLevelModel.h"
#include "goods/QuarloGood.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/UserStatsModel.h"

namespace {

// Inclusive limit: a count of 20 still gets the numbered events, 21 does not.
constexpr int kNumberEventsUpTo = 20;
constexpr int kOverTwoAndAHalfMinutes = 150;
constexpr const char* ENERGY = "EG";

// The switch has no default, so a compiler can warn when an enumerator is added without a name. A
// value outside the enum falls through to null, and the caller prints its number instead.
const char* ResultName(EndGameResultType type) {
    switch (type) {
        case EndGameResultType::Win:
            return "Win";
        case EndGameResultType::WinFromResign:
            return "WinFromResign";
        case EndGameResultType::WinFromTimeOut:
            return "WinFromTimeOut";
        case EndGameResultType::Lose:
            return "Lose";
        case EndGameResultType::Tie:
            return "Tie";
        case EndGameResultType::Resigned:
            return "Resigned";
        case EndGameResultType::TimedOut:
            return "TimedOut";
        case EndGameResultType::NotSet:
            return "NotSet";
    }
    return nullptr;
}

}  // namespace

// Built once and returned by reference, so the events share one channel list.
const std::vector<std::string>& GondelEndGameAnalyticsEventsFactory::_channels() {
    static const std::vector<std::string> channels{"Game"};
    return channels;
}

AnalyticsEvent GondelEndGameAnalyticsEventsFactory::GetAnalyticsEvent(const std::string& eventName,
                                                                      int param) {
    std::string name = eventName;
    // Replaces just the first "{0}", whose length is the 3 passed to replace:
    // "Game:EndGame:Number_{0}" with 7 becomes "Game:EndGame:Number_7". A name without the
    // placeholder is used unchanged.
    if (const std::size_t at = name.find("{0}"); at != std::string::npos)
        name.replace(at, 3, std::to_string(param));
    return AnalyticsEvent(std::move(name), _channels());
}

AnalyticsEvent GondelEndGameAnalyticsEventsFactory::GetAnalyticsEvent(
    const std::string& eventName) {
    return AnalyticsEvent(eventName, _channels());
}

bool GondelEndGameAnalyticsEventsFactory::GameEndedWithWin(EndGameResultType endGameType) {
    switch (endGameType) {
        case EndGameResultType::Win:
        case EndGameResultType::WinFromResign:
        case EndGameResultType::WinFromTimeOut:
            return true;
        case EndGameResultType::Lose:
        case EndGameResultType::Resigned:
        case EndGameResultType::TimedOut:
            return false;
        default:
            break;
    }
    const char* name = ResultName(endGameType);
    QuarloLogger::Error(
        std::string("bad end game type result: ") +
        (name != nullptr ? name : std::to_string(static_cast<int32_t>(endGameType))));
    return false;
}

std::vector<AnalyticsEvent> GondelEndGameAnalyticsEventsFactory::CreateEndGameEvents(
    EndGameResultType endGameType, int gameTime) {
    std::vector<AnalyticsEvent> events;
    // Evaluated once and reused, because the call can write an error line.
    const bool won = GameEndedWithWin(endGameType);
    const QuarloPlatformUserModel* user = QO::M().User();
    const UserStatsModel* stats = user != nullptr ? user->Stats() : nullptr;
    const int played = stats != nullptr ? stats->TotalGamesPlayed : 0;
    if (played <= kNumberEventsUpTo) {
        events.push_back(GetAnalyticsEvent(
            won ? "Game:PlayerWonGame:Number_{0}" : "Game:AIWonGame:Number_{0}", played));
        events.push_back(GetAnalyticsEvent("Game:EndGame:Number_{0}", played));
    }
    events.push_back(GetAnalyticsEvent("Game:GameOver"));
    // A resignation sends the quit event in place of the plain win or loss event; the numbered
    // events above are not affected by this.
    if (endGameType == EndGameResultType::Resigned)
        events.push_back(GetAnalyticsEvent("Game:Quit_Mid_Game"));
    else
        events.push_back(GetAnalyticsEvent(won ? "Game:PlayerWonGame" : "Game:AIWonGame"));
    EnergyAnalytics(events);
    LengthEvents(events, gameTime);
    return events;
}

void GondelEndGameAnalyticsEventsFactory::LengthEvents(std::vector<AnalyticsEvent>& events,
                                                       int gameTime) {
    constexpr const char* BUCKET = "Game:Game_Length_{0}_Seconds";
    // Tested first and returns, so a match of 200 seconds gets this event alone, without the
    // 2.5-minute one or a bucket.
    if (gameTime > MAX_TRACKING_TIME) {
        events.push_back(GetAnalyticsEvent("Game:Game_Length_Over_3Min"));
        return;
    }
    // Sent in addition to the bucket, hence no return: 150 seconds gives this event and then the
    // 160 bucket.
    if (gameTime >= kOverTwoAndAHalfMinutes)
        events.push_back(GetAnalyticsEvent("Game:Game_Length_Over_2.5_Minutes"));
    // The pairs below start at the first threshold, so shorter matches are handled here: 7 seconds
    // gives the 10 bucket and the under-10 event.
    if (gameTime < _endTimeThresholds.front()) {
        events.push_back(GetAnalyticsEvent(BUCKET, _endTimeThresholds.front()));
        events.push_back(GetAnalyticsEvent("Game:Game_Length_Under_10_Seconds"));
        return;
    }
    // The first threshold above the length, from the neighbouring pairs;
    // exactly the last threshold falls in no bucket.
    for (std::size_t i = 0; i + 1 < _endTimeThresholds.size(); ++i)
        if (gameTime >= _endTimeThresholds[i] && gameTime < _endTimeThresholds[i + 1]) {
            // The lower bound is inclusive and the upper one names the bucket: 75 lies between 60
            // and 80 and gives "Game:Game_Length_80_Seconds", while exactly 20 gives 40.
            events.push_back(GetAnalyticsEvent(BUCKET, _endTimeThresholds[i + 1]));
            return;
        }
}

void GondelEndGameAnalyticsEventsFactory::EnergyAnalytics(
    std::vector<AnalyticsEvent>& endGameEvents) {
    const auto& model = UniqueLevelController::Instance().GetUniqueLevelModel();
    // Without a level model or any buy-in goods there is no price to compare with, so no energy
    // event is added.
    if (!model || model->BuyInQuarloGoodsList.Goods.empty())
        return;
    const QuarloGood* buyIn = model->GetBuyInGood();
    if (buyIn == nullptr || buyIn->TypeCode() != ENERGY)
        return;
    const QuarloPlatformUserModel* user = QO::M().User();
    const int64_t balance = user != nullptr ? user->GetBalance(ENERGY) : 0;
    // Independent of the check below, so one match can add both: a balance of 0 against a buy-in
    // of 2 gives the not-enough event and then the zero-energy event.
    if (balance < buyIn->Quantity)
        endGameEvents.push_back(GetAnalyticsEvent("Game:User_not_enough_Energy"));
    if (balance <= 4)
        endGameEvents.push_back(GetAnalyticsEvent(balance > 0 ? "Game:User_Has_Under_10_Energy"
                                                              : "Game:User_Has_0_Energy"));
}
