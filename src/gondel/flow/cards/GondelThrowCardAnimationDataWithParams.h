#pragma once

#include <cstdint>
#include <string>

#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "platform/common/SerializedDictionary.h"

// A throw record with integer parameters by name (a card's count in a row of
// discarded cards, the N of a plus-N), set in the asset or by the catalogue
// per throw.
class GondelThrowCardAnimationDataWithParams : public GondelThrowCardAnimationData {
public:
    static constexpr const char* TypeName = "GondelThrowCardAnimationDataWithParams";

    SerializedDictionary<std::string, int32_t> Params;
};
