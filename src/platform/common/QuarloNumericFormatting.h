#pragma once

#include <cstdint>

// The options of number abbreviation (see QuarloNumericFormattingExtensions).
// A plain value: copy it freely. The constructor takes the options in the
// order the call sites have always used, which differs from the field order.
class QuarloNumericFormatting {
public:
    // Below the abbreviation threshold, print with thousands separators.
    bool UseCommaSeparation = true;
    // Smallest magnitude that is abbreviated at all.
    int32_t MinimumAbbreviationValue = 10000;
    // Smallest magnitude of the shortened value that keeps decimals.
    int32_t MinimumAbbreviatedDecimalValue = 0;
    // Largest magnitude of the shortened value that keeps decimals.
    double MaximumAbbreviatedDecimalValue = 100;
    // Decimals kept (truncated, not rounded).
    int32_t DigitsAfterDecimalPoint = 1;
    // Largest length of the number part, suffix excluded; 0 or less = no limit.
    int32_t MaxCharacterLimit = 0;

    QuarloNumericFormatting() = default;
    explicit QuarloNumericFormatting(bool useCommaSeparation,
                                     int32_t minimumAbbreviatedDecimalValue = 0,
                                     double maximumAbbreviatedDecimalValue = 100,
                                     int32_t minimumAbbreviationValue = 10000,
                                     int32_t digitsAfterDecimalPoint = 1,
                                     int32_t maxCharacterLimit = 0)
        : UseCommaSeparation(useCommaSeparation),
          MinimumAbbreviationValue(minimumAbbreviationValue),
          MinimumAbbreviatedDecimalValue(minimumAbbreviatedDecimalValue),
          MaximumAbbreviatedDecimalValue(maximumAbbreviatedDecimalValue),
          DigitsAfterDecimalPoint(digitsAfterDecimalPoint),
          MaxCharacterLimit(maxCharacterLimit) {}
};
