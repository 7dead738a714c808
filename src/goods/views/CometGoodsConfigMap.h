#pragma once

#include <cstdint>
#include <string>

#include "goods/views/CometGood.h"
#include "goods/views/CometScreen.h"
#include "platform/common/SerializedDictionary.h"

// Sequencing data for callers that run comets screen by screen: spacing by
// type code and the screens by index. Set in the comet content container;
// read by callers only (both maps start empty).
struct CometGoodsConfigMap {
    SerializedDictionary<std::string, CometGood> _cometGoodsMap;
    SerializedDictionary<int32_t, CometScreen> _cometScreensMap;
};
