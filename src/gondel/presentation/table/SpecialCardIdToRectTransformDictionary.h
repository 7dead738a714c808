#pragma once

#include <string>

#include "cardgame/mock/SerializeableDictionaryPairs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

// The table's spots of special cards by placement id ("D2", "OD2", "K",
// ...), authored as {"KeyValuePairs": [{"Key": id, "Value": {"ref": ...}}]}.
using SpecialCardIdToRectTransformDictionary =
    SerializeableDictionaryPairs<std::string, engine::Ref<engine::RectTransform>>;
