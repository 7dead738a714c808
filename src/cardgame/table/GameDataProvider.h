/*
 * Holds the current state of a match for the code that works through IGameDataProvider. The
 * directors are fixed at construction, while the records are replaced whole as the match goes on.
 * Setting a value checks nothing, notifies nobody and leaves the other values alone, so a writer
 * must store its record before the readers run, as EndRound does ahead of its resets.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/cards/CardDealerListener.h"
#include "cardgame/records/DTO.h"
#include "cardgame/table/IGameDataProvider.h"

// The match record: one stored value per property of IGameDataProvider,
// plus the last end-of-match record. Not copyable: its card-dealer listener
// and hint controller refer to it.
class GameDataProvider : public IGameDataProvider {
public:
    // Keeps the directors (any may be null); hands itself to the hint
    // controller when there is one; makes its card-dealer listener.
    GameDataProvider(IPlayerDirector* playerDirector, IViewDirector* viewDirector,
                     ::AwardsDirector* awardsDirector, ::HintController* hintController);
    // Deleting the copy operations also stops the compiler from supplying moves, so the address
    // given out in the constructor stays right for the object's whole life.
    GameDataProvider(const GameDataProvider&) = delete;
    GameDataProvider& operator=(const GameDataProvider&) = delete;

    ::AwardsDirector* AwardsDirector() override { return m_awardsDirector; }
    // May be null, as may the other directors; callers test it first, as EndRound does.
    IPlayerDirector* PlayerDirector() override { return m_playerDirector; }
    IViewDirector* ViewDirector() override { return m_viewDirector; }
    ::HintController* HintController() override { return m_hintController; }
    // The pointer stays owned by this record and must not be kept beyond it.
    ICardDealerListener* CardDealerListener() override { return m_cardDealerListener.get(); }

    // Null until the first set. Returned as a shared pointer, so a caller that waits across a
    // suspension keeps its record alive even if a setter replaces it meanwhile.
    std::shared_ptr<StartRoundCommandDTO> RoundData() const override { return m_roundData; }
    // The pointer is taken by value and moved in, which spares a reference-count change when the
    // caller moves it too. A new round's data does not clear EndRoundData, which keeps the
    // previous round's record until it is set again.
    void SetRoundData(std::shared_ptr<StartRoundCommandDTO> value) override {
        m_roundData = std::move(value);
    }
    std::shared_ptr<EndRoundCommandDTO> EndRoundData() const override { return m_endRoundData; }
    // Null is accepted and clears the record; EndRound passes it when the command is of another
    // kind.
    void SetEndRoundData(std::shared_ptr<EndRoundCommandDTO> value) override {
        m_endRoundData = std::move(value);
    }
    std::shared_ptr<StartGameCommandDTO> GameData() const override { return m_gameData; }
    void SetGameData(std::shared_ptr<StartGameCommandDTO> value) override {
        m_gameData = std::move(value);
    }
    std::shared_ptr<EndGameCommandDTO> EndGameData() const override { return m_endGameData; }
    void SetEndGameData(std::shared_ptr<EndGameCommandDTO> value) override {
        m_endGameData = std::move(value);
    }
    std::shared_ptr<StartTurnCommandDTO> CurrentTurnData() const override {
        return m_currentTurnData;
    }
    void SetCurrentTurnData(std::shared_ptr<StartTurnCommandDTO> value) override {
        m_currentTurnData = std::move(value);
    }
    std::shared_ptr<PlayCardCommandDTO> LastPlayCardData() const override {
        return m_lastPlayCardData;
    }
    void SetLastPlayCardData(std::shared_ptr<PlayCardCommandDTO> value) override {
        m_lastPlayCardData = std::move(value);
    }
    std::shared_ptr<BoosterBarStatusCommandDTO> BoosterBarData() const override {
        return m_boosterBarData;
    }
    void SetBoosterBarData(std::shared_ptr<BoosterBarStatusCommandDTO> value) override {
        m_boosterBarData = std::move(value);
    }
    // The leading :: is needed because inside the class the plain name means this method, not the
    // type.
    std::shared_ptr<::InGameBoostersData> InGameBoostersData() const override {
        return m_inGameBoostersData;
    }
    void SetInGameBoostersData(std::shared_ptr<::InGameBoostersData> value) override {
        m_inGameBoostersData = std::move(value);
    }
    std::shared_ptr<InGameInventoryCommandDTO> InGameInventoryData() const override {
        return m_inGameInventoryData;
    }
    void SetInGameInventoryData(std::shared_ptr<InGameInventoryCommandDTO> value) override {
        m_inGameInventoryData = std::move(value);
    }
    std::shared_ptr<::ReviveModel> ReviveModel() const override { return m_reviveModel; }
    void SetReviveModel(std::shared_ptr<::ReviveModel> value) override {
        m_reviveModel = std::move(value);
    }
    // Returned by reference, unlike the records: a later set changes what the holder sees, so copy
    // the list to keep it. It is empty, not null, until set.
    const std::vector<std::string>& CommandBoostersSelectedSymbol() const override {
        return m_commandBoostersSelectedSymbol;
    }
    // Replaces the list instead of adding to it: setting two symbols and then one leaves one.
    void SetCommandBoostersSelectedSymbol(std::vector<std::string> value) override {
        m_commandBoostersSelectedSymbol = std::move(value);
    }

    // The last end-of-match record ("F2", the game's record); null until set.
    std::shared_ptr<DTO> EndMatchData;

private:
    // These four pointers are borrowed. They are not deleted here, so the objects must outlive
    // their use through this record.
    IPlayerDirector* m_playerDirector;
    IViewDirector* m_viewDirector;
    ::AwardsDirector* m_awardsDirector;
    ::HintController* m_hintController;
    // Owned here and destroyed with the record it refers to, so the listener cannot outlast it.
    std::unique_ptr<::CardDealerListener> m_cardDealerListener;

    // The shared records start out null, and their last holder frees them, which may be a reader
    // and not this class.
    std::shared_ptr<StartRoundCommandDTO> m_roundData;
    std::shared_ptr<EndRoundCommandDTO> m_endRoundData;
    std::shared_ptr<StartGameCommandDTO> m_gameData;
    std::shared_ptr<EndGameCommandDTO> m_endGameData;
    std::shared_ptr<StartTurnCommandDTO> m_currentTurnData;
    std::shared_ptr<PlayCardCommandDTO> m_lastPlayCardData;
    std::shared_ptr<BoosterBarStatusCommandDTO> m_boosterBarData;
    std::shared_ptr<::InGameBoostersData> m_inGameBoostersData;
    std::shared_ptr<InGameInventoryCommandDTO> m_inGameInventoryData;
    std::shared_ptr<::ReviveModel> m_reviveModel;
    std::vector<std::string> m_commandBoostersSelectedSymbol;
};
