/*
 * Carries the outcome of one pack opening or joker use, built whole or extended entry by entry.
 * New entries go to the end, and a list handed out before an addition keeps its old length, since
 * the getters copy the vector.
 */
#include "album/model/QuarloCollectiblesOpenPackModel.h"

#include <utility>

QuarloCollectiblesOpenPackModel::QuarloCollectiblesOpenPackModel(
    Drawings collectiblesDrawingsData, SetStates setStates, int32_t albumId, int32_t packId,
    int32_t disposedStars, int32_t collectedNumberOfCards, std::string albumState)
    : m_drawings(std::move(collectiblesDrawingsData)),
      m_setStates(std::move(setStates)),
      m_albumId(albumId),
      m_packId(packId),
      m_disposedStars(disposedStars),
      m_collectedNumberOfCards(collectedNumberOfCards),
      m_albumState(std::move(albumState)) {}

void QuarloCollectiblesOpenPackModel::AddDrawingData(
    std::shared_ptr<QuarloCollectiblesDrawingData> data) {
    m_drawings.push_back(std::move(data));
}

void QuarloCollectiblesOpenPackModel::AddCollectibleSetState(
    std::shared_ptr<QuarloCollectiblesSetState> state) {
    m_setStates.push_back(std::move(state));
}
