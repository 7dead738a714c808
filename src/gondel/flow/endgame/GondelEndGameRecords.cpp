/*
 * Answers the end-game phases' questions about level and goods straight from the match record,
 * without keeping any state. The level questions go through EndMatch, so a provider of another
 * class or a missing record reads as no level-up.
 */
#include "gondel/flow/endgame/GondelEndGameRecords.h"

#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/table/GameDataProvider.h"
#include "cardgame/table/IGameDataProvider.h"
#include "gondel/flow/match/GondelAwardsDirector.h"
#include "gondel/rules/messages/EndMatchCommandDTO.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"

std::shared_ptr<EndMatchCommandDTO> GondelEndGameRecords::EndMatch(IGameDataProvider* provider) {
    auto* data = dynamic_cast<GameDataProvider*>(provider);
    // The pointer cast gives null for an empty EndMatchData as well as for a record of another
    // class.
    return data != nullptr ? std::dynamic_pointer_cast<EndMatchCommandDTO>(data->EndMatchData)
                           : nullptr;
}

bool GondelEndGameRecords::DidLevelUp(IGameDataProvider* provider) {
    const auto endMatch = EndMatch(provider);
    return endMatch && endMatch->GondelEndMatchDataParsed.DidLevelUp;
}

int32_t GondelEndGameRecords::LevelAfterMatch(IGameDataProvider* provider) {
    const auto endMatch = EndMatch(provider);
    // With the user at level 4 and a level-up record saying 5 this gives 5; if DidLevelUp is false
    // or the level data is missing, it gives the user's 4.
    if (endMatch && endMatch->GondelEndMatchDataParsed.DidLevelUp &&
        endMatch->GondelEndMatchDataParsed.EndMatchLevelData)
        return endMatch->GondelEndMatchDataParsed.EndMatchLevelData->Level;
    const QuarloPlatformUserModel* user = QO::M().User();
    return user != nullptr ? user->GetLevel() : 0;
}

QuarloGoodsList GondelEndGameRecords::AccumulatedGoods(IGameDataProvider* provider,
                                                       bool postMultiplication,
                                                       int32_t multiplicationIndex) {
    QuarloGoodsList goods;
    if (provider == nullptr)
        return goods;
    if (std::shared_ptr<EndGameCommandDTO> record = provider->EndGameData()) {
        // The payout list goes in as it stands; multiplicationIndex reaches only the awarded
        // tokens below.
        const GamePayoutData& payout = record->PayoutDataFromServer();
        goods.AccumulateGoods(postMultiplication ? payout.GoodsListForRv
                                                 : payout.PreMultiplicationGoodsList);
    }
    auto game = std::dynamic_pointer_cast<GondelStartGameCommandDTO>(provider->GameData());
    // Borrowed from game, which stays alive through the call below. It is null when the match was
    // no phase game, and is passed on as such.
    const PhaseDataModel* phaseModel = game ? game->PhaseDataModel.get() : nullptr;
    if (auto* awards = dynamic_cast<GondelAwardsDirector*>(provider->AwardsDirector()))
        goods.AccumulateGoods(awards->GetAllAwardedGoods(phaseModel, true, multiplicationIndex));
    return goods;
}
