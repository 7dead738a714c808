#pragma once

#include <cstdint>

// One card drawn by a pack opening or a joker use. IsNew is the server's
// flag as sent.
struct QuarloCollectiblesDrawingData {
    QuarloCollectiblesDrawingData(int32_t cardId, int32_t setId, int32_t setOrderId, bool isNew)
        : CardId(cardId), SetId(setId), SetOrderId(setOrderId), IsNew(isNew) {}

    int32_t CardId;
    int32_t SetId;
    // 0 when not sent.
    int32_t SetOrderId;
    bool IsNew;
};
