#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cardgame/records/BoosterBarStatusCommandDTO.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/records/EndRoundCommandDTO.h"
#include "cardgame/records/InGameBoostersData.h"
#include "cardgame/records/InGameInventoryCommandDTO.h"
#include "cardgame/records/PlayCardCommandDTO.h"
#include "cardgame/records/StartGameCommandDTO.h"
#include "cardgame/records/StartRoundCommandDTO.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "cardgame/table/ReviveModel.h"

class AwardsDirector;
class HintController;
class ICardDealerListener;
class IPlayerDirector;
class IViewDirector;

// The record of one match handed to every step, turn and seat: its
// directors, and the last data record of each kind the server sent. Every
// record is null until its message arrived; a setter replaces the record
// (shared, not copied). The directors belong to the match director and live
// as long as the match.
class IGameDataProvider {
public:
    virtual ~IGameDataProvider() = default;

    virtual ::AwardsDirector* AwardsDirector() = 0;
    virtual IPlayerDirector* PlayerDirector() = 0;
    virtual IViewDirector* ViewDirector() = 0;
    virtual ::HintController* HintController() = 0;
    virtual ICardDealerListener* CardDealerListener() = 0;

    virtual std::shared_ptr<StartRoundCommandDTO> RoundData() const = 0;
    virtual void SetRoundData(std::shared_ptr<StartRoundCommandDTO> value) = 0;
    virtual std::shared_ptr<EndRoundCommandDTO> EndRoundData() const = 0;
    virtual void SetEndRoundData(std::shared_ptr<EndRoundCommandDTO> value) = 0;
    virtual std::shared_ptr<StartGameCommandDTO> GameData() const = 0;
    virtual void SetGameData(std::shared_ptr<StartGameCommandDTO> value) = 0;
    virtual std::shared_ptr<EndGameCommandDTO> EndGameData() const = 0;
    virtual void SetEndGameData(std::shared_ptr<EndGameCommandDTO> value) = 0;
    virtual std::shared_ptr<StartTurnCommandDTO> CurrentTurnData() const = 0;
    virtual void SetCurrentTurnData(std::shared_ptr<StartTurnCommandDTO> value) = 0;
    virtual std::shared_ptr<PlayCardCommandDTO> LastPlayCardData() const = 0;
    virtual void SetLastPlayCardData(std::shared_ptr<PlayCardCommandDTO> value) = 0;
    virtual std::shared_ptr<BoosterBarStatusCommandDTO> BoosterBarData() const = 0;
    virtual void SetBoosterBarData(std::shared_ptr<BoosterBarStatusCommandDTO> value) = 0;
    virtual std::shared_ptr<::InGameBoostersData> InGameBoostersData() const = 0;
    virtual void SetInGameBoostersData(std::shared_ptr<::InGameBoostersData> value) = 0;
    virtual std::shared_ptr<InGameInventoryCommandDTO> InGameInventoryData() const = 0;
    virtual void SetInGameInventoryData(std::shared_ptr<InGameInventoryCommandDTO> value) = 0;
    virtual std::shared_ptr<::ReviveModel> ReviveModel() const = 0;
    virtual void SetReviveModel(std::shared_ptr<::ReviveModel> value) = 0;
    // Empty with a new record.
    virtual const std::vector<std::string>& CommandBoostersSelectedSymbol() const = 0;
    virtual void SetCommandBoostersSelectedSymbol(std::vector<std::string> value) = 0;
};
