#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "album/model/QuarloCollectiblesDrawingData.h"
#include "album/model/QuarloCollectiblesSetState.h"

// The result of opening a pack or using a joker: the cards drawn and the
// sets touched, in answer order, and the album's figures after it. The
// album model is not updated from DisposedStars and CollectedNumberOfCards.
class QuarloCollectiblesOpenPackModel {
public:
    using Drawings = std::vector<std::shared_ptr<QuarloCollectiblesDrawingData>>;
    using SetStates = std::vector<std::shared_ptr<QuarloCollectiblesSetState>>;

    QuarloCollectiblesOpenPackModel(Drawings collectiblesDrawingsData, SetStates setStates,
                                    int32_t albumId, int32_t packId, int32_t disposedStars,
                                    int32_t collectedNumberOfCards, std::string albumState);

    // New lists over the same entries.
    Drawings GetCollectibleDrawingsDataCopy() const { return m_drawings; }
    SetStates GetSetStates() const { return m_setStates; }
    void AddDrawingData(std::shared_ptr<QuarloCollectiblesDrawingData> data);
    void AddCollectibleSetState(std::shared_ptr<QuarloCollectiblesSetState> state);

    int32_t AlbumId() const { return m_albumId; }
    // The opened pack or the used joker.
    int32_t PackId() const { return m_packId; }
    int32_t DisposedStars() const { return m_disposedStars; }
    int32_t CollectedNumberOfCards() const { return m_collectedNumberOfCards; }
    // The album's state letter as sent.
    const std::string& AlbumState() const { return m_albumState; }

private:
    Drawings m_drawings;
    SetStates m_setStates;
    int32_t m_albumId;
    int32_t m_packId;
    int32_t m_disposedStars;
    int32_t m_collectedNumberOfCards;
    std::string m_albumState;
};
