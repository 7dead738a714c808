#pragma once

#include <string>
#include <vector>

// One parameter of a canned mock message: without children a simple
// parameter holding Value, otherwise a composite of its children (Value is
// then not used).
struct CompositeParamMockData {
    std::string Value;
    std::vector<CompositeParamMockData> CompositeParamFakeData;
};

// The parameters of one canned mock message, in order.
struct CompositeParamDataMockWrapper {
    std::vector<CompositeParamMockData> Parameters;
};
