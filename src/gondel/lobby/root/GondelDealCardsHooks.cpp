/*
 * Fills and empties the deal's HasPreGameController slot with a function that looks the root up at
 * each call, and so answers false while there is no root.
 */
#include "gondel/lobby/root/GondelDealCardsHooks.h"

#include "gondel/flow/cards/GondelDealCards.h"
#include "gondel/lobby/root/GondelManager.h"

namespace {

bool LiveRootHasPreGameController() {
    GondelManager* root = GondelManager::Instance();
    return root != nullptr && root->PreGameController() != nullptr;
}

}  // namespace

void GondelDealCardsHooks::Install() {
    GondelDealCards::HasPreGameController() = &LiveRootHasPreGameController;
}

void GondelDealCardsHooks::Clear() {
    GondelDealCards::HasPreGameController() = nullptr;
}
