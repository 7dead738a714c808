#pragma once

#include <cstdint>

#include "goods/views/InstantiationOffset.h"
#include "platform/common/SerializedDictionary.h"

// The comet offsets of one screen, by the number of goods the screen shows.
struct CometInstantiationOffset : SerializedDictionary<int32_t, InstantiationOffset> {};
