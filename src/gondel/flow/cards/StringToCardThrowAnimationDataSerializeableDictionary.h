#pragma once

#include <memory>
#include <string>

#include "cardgame/mock/SerializeableDictionaryPairs.h"
#include "engine/assets/DataAsset.h"

// The throw catalogue's table from throw id to the data asset of its throw
// record, authored as {"KeyValuePairs": [{"Key": id, "Value": {"asset":
// key}}]}. A record is read afresh from its asset for every throw, so the
// asset's own document is never written.
using StringToCardThrowAnimationDataSerializeableDictionary =
    SerializeableDictionaryPairs<std::string, std::shared_ptr<engine::DataAsset>>;
