#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/records/DTO.h"
#include "cardgame/table/AwardsDirector.h"
#include "engine/core/Ref.h"
#include "goods/QuarloGoodsList.h"
#include "missions/model/ChallengeTypes.h"

class BaseCardPresenter;
class PhaseDataModel;
class PlayerDirector;

// The match's awards director of the game: it guesses, on the client alone,
// the mission tokens the player earns during a match (the server keeps the
// real progress; nothing here is sent), shows them through OnAwardsAdded,
// keeps the stored ones of the running game in the device store under
// "AwardedGoods_{userId}" as "gameId|json", and answers the end-game screens
// with everything won (GetAllAwardedGoods). It also holds the switch of the
// bets presentation, which A/B experiment 10 turns on for the value 1.
//
// It follows the match only while experiment 9 holds 1: otherwise it drops
// its handlers and disables itself at start (the match record keeps a plain
// pointer to it, so it must not destroy itself), and then answers only the
// won-phase tokens. Mission data missing means no tokens; no signed-in user
// means nothing is read or written. Main thread only.
class GondelAwardsDirector : public AwardsDirector {
public:
    static constexpr int32_t BETS_EXPERIMENT_ID = 10;
    static constexpr int32_t IGMI_EXPERIMENT_ID = 9;
    static constexpr int32_t AB_TESTING_ID = 1;
    static constexpr const char* AWARDED_GOODS_KEY = "AwardedGoods";
    static constexpr const char* VALUE_DELIMITER = "|";

    // The match's player director, set in the scene.
    engine::Ref<PlayerDirector> _playerDirector;

    // CheckABTestStatus().
    static bool ShouldShowBets() { return CheckABTestStatus(); }
    // True exactly when experiment 10 holds a whole number equal to 1 ("01"
    // counts). No value, a value that is no whole number or a negative one:
    // false without a line; any other number: a Debug line, and false unless
    // it is 1.
    static bool CheckABTestStatus();
    // The same test for experiment 9 with its own line: whether the director
    // follows the match.
    static bool SetUpABTest();

    // The tokens won in this game: the won phases (ClientPhase - 1 tokens
    // per matching active or completed mission when phasesModel has
    // ClientPhase >= 2), the stored tokens, the bet tokens when
    // addWinGamesTokens; for multiplicationIndex above 1 a copy with every
    // quantity multiplied (the director's lists stay as they are).
    QuarloGoodsList GetAllAwardedGoods(const PhaseDataModel* phasesModel, bool addWinGamesTokens,
                                       int32_t multiplicationIndex);
    // The stored tokens of this game, loaded from the store at first use.
    const QuarloGoodsList& AwardedGoodsList();
    void SetGameId(int32_t gameId) { _currentGameId = gameId; }
    int32_t CurrentGameId() const { return _currentGameId; }

    // One token per mission (stacked) whose active challenge is of that
    // kind and Active (or Completed when includeCompletedChallenges).
    static QuarloGoodsList GetChallengeCorrespondingAwards(ChallengeTypes challengeType,
                                                           int64_t quantity,
                                                           bool includeCompletedChallenges);
    // The tokens of every kind of the list (repeats count); stores them when
    // updatePrefs, shows them when invokeAwardsAdded. Nothing for none.
    void ProgressChallengesTypes(const std::vector<ChallengeTypes>* challengeTypes,
                                 bool updatePrefs, bool invokeAwardsAdded);

protected:
    void Start() override;
    void Destroyed() override;

private:
    void Subscribe();
    void Unsubscribe();

    void OnGameStart(std::shared_ptr<DTO> dto);
    void OnReconnect(std::shared_ptr<DTO> dto);
    void OnPlayCardCommandReturnedEvaluator(std::shared_ptr<DTO> dto);
    void OnPlayCard(BaseCardPresenter* cardPresenter, bool isClient);
    void OnColorSelected(std::string color);
    void OnBoosterPlayed(std::shared_ptr<DTO> dto);

    void RefillWinInARowTokens();
    void UpdateLocalGoodsListModel(const QuarloGoodsList& goods);
    void SaveInGameGoodsProgression();
    QuarloGoodsList GetAwardedGoodsProgression();
    // "AwardedGoods_{id}" of the signed-in user, or none.
    static std::optional<std::string> StoreKey();

    std::optional<QuarloGoodsList> _awardedGoodsList;
    int32_t _currentGameId = -1;
    QuarloGoodsList _winInARowTokens;
};
