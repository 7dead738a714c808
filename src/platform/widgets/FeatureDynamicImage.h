#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

// A picture holder for feature art: the names of the sprites it and its
// button show in a feature's atlas, and the calls that put loaded sprites
// on them.
class FeatureDynamicImage : public engine::Component {
public:
    std::string _spriteName_buttonDisabled;
    std::string _spriteName_buttonHighlight;
    std::string _spriteName_buttonPressed;
    std::string _spriteNameInAtlas;
    bool setNativeSize = false;

    const std::string& spriteName_buttonDisabled() const { return _spriteName_buttonDisabled; }
    const std::string& spriteName_buttonHighlight() const { return _spriteName_buttonHighlight; }
    const std::string& spriteName_buttonPressed() const { return _spriteName_buttonPressed; }
    const std::string& spriteNameInAtlas() const { return _spriteNameInAtlas; }

    // The image on this object shows sprite.
    void SetImage(std::shared_ptr<const engine::Sprite> sprite);
    // With setNativeSize: the sprite's native size, divided by the image's
    // world scale so that it keeps that size on screen. A flat world scale
    // leaves the native size.
    void SetNativeSize();
    // The button on this object (if any) shows these state sprites; its
    // selected sprite stays.
    void SetButtonImages(std::shared_ptr<const engine::Sprite> highlight,
                         std::shared_ptr<const engine::Sprite> pressed,
                         std::shared_ptr<const engine::Sprite> disabled);
};
