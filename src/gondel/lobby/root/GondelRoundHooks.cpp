/*
 * Passes the round's battle-pass record to whichever root is live at the time of the call; with no
 * live root, ToLiveRoot lets go of its share and stores nothing.
 */
#include "gondel/lobby/root/GondelRoundHooks.h"

#include <memory>
#include <utility>

#include "gondel/flow/match/GondelRound.h"
#include "gondel/lobby/root/GondelManager.h"
#include "gondel/rules/messages/BattlePassEndGameCommandDTO.h"

namespace {

void ToLiveRoot(std::shared_ptr<BattlePassEndGameCommandDTO> record) {
    if (GondelManager* root = GondelManager::Instance())
        root->SetBattlePassEndGameData(std::move(record));
}

}  // namespace

void GondelRoundHooks::Install() {
    GondelRound::BattlePassEndGameData() = &ToLiveRoot;
}

void GondelRoundHooks::Clear() {
    GondelRound::BattlePassEndGameData() = nullptr;
}
