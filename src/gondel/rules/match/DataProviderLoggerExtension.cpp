/*
 * Builds one line of text from the match record and writes it to the debug log. LogData passes its
 * arguments to BuildLine, which appends a section for each flag set, and each section fetches its
 * own record from the data provider. The sections share no state, and one whose record is absent
 * adds an empty text or an empty value, so a line can be asked for at any stage of a match.
 * Gondel-specific details are added only when a dynamic cast shows that the record is of the
 * Gondel type.
 */
#include "gondel/rules/match/DataProviderLoggerExtension.h"

#include <sstream>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/players/Player.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "gondel/presentation/table/GondelTableObjectPlacementController.h"
#include "gondel/rules/messages/GondelEndRoundCommandDTO.h"
#include "gondel/rules/messages/GondelStartRoundCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"

namespace {

using F = LogDataInformationFlag;
using std::to_string;

// Needs a non-null provider, so callers test theirs first; the result is null without a player
// director.
IPlayer* ClientPlayer(IGameDataProvider* dataProvider) {
    IPlayerDirector* director = dataProvider->PlayerDirector();
    return director == nullptr ? nullptr : director->GetClientPlayer();
}

// A stream gives the short form of a float: 12.5 becomes "12.5", where to_string would give
// "12.500000".
std::string Seconds(float seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

}  // namespace

void DataProviderLoggerExtension::LogData(IGameDataProvider* dataProvider,
                                          LogDataInformationFlag dataInformationFlag,
                                          const std::string& addedLogs) {
    // The whole line is built before Log is called, so its cost is paid whatever the logger then
    // does with it.
    DebugLogUtils::Log(BuildLine(dataProvider, dataInformationFlag, addedLogs),
                       LoggingLevel::Debug);
}

void DataProviderLoggerExtension::LogQuitGameClicked(IGameDataProvider* dataProvider) {
    LogData(dataProvider, F::BasicData | F::UserData | F::RoundData | F::TurnData,
            "Quit Game Clicked");
}

// The order of the tests is the order of the text, whatever order the flags were combined in. No
// separator is put between sections: for game 7 with no current turn, BasicData and TurnData with
// the text "Hi" give "(Game: 7)Hi".
std::string DataProviderLoggerExtension::BuildLine(IGameDataProvider* dataProvider,
                                                   LogDataInformationFlag flags,
                                                   const std::string& addedLogs) {
    std::string line;
    if (HasFlag(flags, F::BasicData))
        line += AddBasicData(dataProvider);
    line += addedLogs;
    if (HasFlag(flags, F::UserData))
        line += AddUsersData(dataProvider);
    if (HasFlag(flags, F::RoundData))
        line += AddRoundData(dataProvider);
    if (HasFlag(flags, F::TurnData))
        line += AddTurnData(dataProvider);
    if (HasFlag(flags, F::BoosterData))
        line += AddBoostersData(dataProvider);
    // One flag covers two records, the end of the round and the end of the game; either may be
    // missing without suppressing the other.
    if (HasFlag(flags, F::EndGameData))
        line += AddEndRoundDataData(dataProvider) + AddEndGameDataData(dataProvider);
    if (HasFlag(flags, F::PlayerHand))
        line += AddPlayerHand(dataProvider);
    return line;
}

std::string DataProviderLoggerExtension::AddBasicData(IGameDataProvider* dataProvider) {
    // Without a game the label is still written, as "(Game: )", so the basic section is never
    // empty.
    const auto game = dataProvider == nullptr ? nullptr : dataProvider->GameData();
    return "(Game: " + (game ? to_string(game->GameId) : std::string()) + ")";
}

std::string DataProviderLoggerExtension::AddUsersData(IGameDataProvider* dataProvider) {
    // A client player must be seated before this section is written, though the lookup below goes
    // by the signed-in id and not by that player.
    if (dataProvider == nullptr || ClientPlayer(dataProvider) == nullptr)
        return {};
    const auto game = dataProvider->GameData();
    const std::optional<int64_t> clientId = Player::SignedInUserId();
    if (!game || !clientId)
        return {};
    for (const UserData& user : game->UsersData.Users)
        if (user.UserId == *clientId)
            return "ClientID= " + to_string(user.UserId) + "| Nick= " + user.NickName +
                   "| Position= " + to_string(user.Position);
    // Reached when the signed-in user is not in the list, for which the section is empty.
    return {};
}

std::string DataProviderLoggerExtension::AddRoundData(IGameDataProvider* dataProvider) {
    const auto round = dataProvider == nullptr ? nullptr : dataProvider->RoundData();
    if (!round)
        return {};
    std::string text = "Round Number= " + to_string(round->RoundNumber) +
                       "| Round Start Time= " + Seconds(round->RoundStartTime) + " |";
    // A round record of another type still logs its number and start time; the hand and the
    // discard card exist only on the Gondel one.
    if (const auto* gondel = dynamic_cast<const GondelStartRoundCommandDTO*>(round.get()))
        text += " Client Hand= " + gondel->Hand.ToString() +
                "| DicardPileTopCard= " + gondel->DiscardPileTopCard.ToString();
    return text;
}

std::string DataProviderLoggerExtension::AddTurnData(IGameDataProvider* dataProvider) {
    const auto turn = dataProvider == nullptr ? nullptr : dataProvider->CurrentTurnData();
    if (!turn)
        return {};
    std::string text = "\nTurn Data: \nTurn Number= " + to_string(turn->TurnNumber) +
                       "| Playing Pos= " + to_string(turn->CurrentPlayingPosition) +
                       "| StartPlayingTime= " + to_string(turn->StartPlayingTime) +
                       "| First Discard Card= " + FirstDiscardCard(dataProvider) + " ";
    // The same split as for the round: the general turn fields are already in the text, and a turn
    // record that is not Gondel's ends there.
    if (const auto* gondel = dynamic_cast<const GondelStartTurnCommandDTO*>(turn.get())) {
        std::string sizes;
        // Gives seat:count pairs parted by commas, the comma being added before each pair except
        // the first: seat 0 with 7 cards and seat 1 with 5 give "0:7,1:5".
        for (const auto& [seat, count] : gondel->PlayersHandSize)
            sizes += (sizes.empty() ? "" : ",") + to_string(seat) + ":" + to_string(count);
        text += "\nGondel Turn Data: \nHand= " + gondel->PlayableCards.ToString() +
                "| Remaining Global time= " + to_string(gondel->RemainingGlobalTime) +
                "| AccumulatedDraw= " + to_string(gondel->AccumulatedDraw) +
                " | Players hand size= " + sizes;
    }
    return text;
}

std::string DataProviderLoggerExtension::AddBoostersData(IGameDataProvider* dataProvider) {
    const auto bar = dataProvider == nullptr ? nullptr : dataProvider->BoosterBarData();
    // The bar record can exist without its status, so both are tested before the status is
    // dereferenced below.
    if (!bar || !bar->BarStatusData)
        return {};
    const BoosterBarData& data = *bar->BarStatusData;
    return "\nBoosterBarData Data: \nGood Balance= " + to_string(data.GoodBalance) +
           "| CurrentStage= " + to_string(data.CurrentStage) +
           "| NumStages= " + to_string(data.NumStages) +
           "| Good Balance= " + to_string(data.GoodBalance) +
           "|GeneratedBooster= " + data.GeneratedBooster;
}

std::string DataProviderLoggerExtension::AddEndRoundDataData(IGameDataProvider* dataProvider) {
    const auto endRound = dataProvider == nullptr ? nullptr : dataProvider->EndRoundData();
    // The cast gives null both for a missing record and for one of another type, so the single
    // test below covers both. The local endRound stays in scope while the raw pointer is used.
    const auto* gondel = dynamic_cast<const GondelEndRoundCommandDTO*>(endRound.get());
    if (gondel == nullptr)
        return {};
    std::string text = "\nEnd Round Data: \n";
    for (const GondelRoundScoreData& seat : gondel->RoundScoreData)
        text += seat.ToString();
    return text;
}

std::string DataProviderLoggerExtension::AddEndGameDataData(IGameDataProvider* dataProvider) {
    const auto endGame = dataProvider == nullptr ? nullptr : dataProvider->EndGameData();
    if (!endGame)
        return {};
    std::string winners;
    // Positions are joined with commas, so winners at 0 and 2 read "0,2"; with no winners the
    // label is followed by nothing.
    for (const int32_t position : endGame->GameWinners.WinnersPos())
        winners += (winners.empty() ? "" : ",") + to_string(position);
    return "\nEnd Game Data: \nEnd Game Winners= " + winners +
           "| End Game Type= " + endGame->EndGameType +
           "| PayOut= " + endGame->PayoutDataFromServer().ToString() +
           "| Player Games Won= " + to_string(endGame->GamesWon) + "|GeneratedBooster= ";
}

std::string DataProviderLoggerExtension::AddPlayerHand(IGameDataProvider* dataProvider) {
    // This test has to come before ClientPlayer, which dereferences the provider unchecked.
    if (dataProvider == nullptr)
        return {};
    const auto turn = dataProvider->CurrentTurnData();
    IPlayer* client = ClientPlayer(dataProvider);
    // Comparing positions keeps the hand out of the line during another seat's turn.
    if (!turn || client == nullptr || turn->CurrentPlayingPosition != client->GetPosition())
        return {};
    return " Player Hand: " + client->GetPlayerHand();
}

std::string DataProviderLoggerExtension::FirstDiscardCard(IGameDataProvider* dataProvider) {
    IViewDirector* views = dataProvider != nullptr ? dataProvider->ViewDirector() : nullptr;
    // A null view director or placement controller passes through the cast as null, as does a
    // controller of another type, so one test at the end handles every case.
    const auto* table = dynamic_cast<const GondelTableObjectPlacementController*>(
        views != nullptr ? views->TableObjectPlacementController() : nullptr);
    return table != nullptr ? table->GetFirstDiscardCard() : std::string();
}
