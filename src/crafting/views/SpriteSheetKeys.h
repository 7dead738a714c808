#pragma once

#include <string>
#include <utility>

// The two sprite keys of one good type's icon in a cost label's sprite
// set: the affordable look and the not-affordable look. A plain value.
class SpriteSheetKeys {
public:
    SpriteSheetKeys() = default;
    SpriteSheetKeys(std::string sufficient, std::string insufficient)
        : _sufficientKey(std::move(sufficient)), _insufficientKey(std::move(insufficient)) {}

    const std::string& SufficientKey() const { return _sufficientKey; }
    const std::string& InsufficientKey() const { return _insufficientKey; }

    // Authored fields.
    std::string _sufficientKey;
    std::string _insufficientKey;
};
