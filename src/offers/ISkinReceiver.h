#pragma once

#include <memory>

namespace engine {
class Font;
class Material;
class SpriteAtlas;
}  // namespace engine

// A view of an incremental offer's popup that takes its art from the offer's
// bundle: its images become the atlas's sprites of the names it knows, its
// texts take the font and material. Called only for the app's own popup
// template skinned by a downloaded atlas. Any argument may be null (a bundle
// without an atlas, a container without a font); the receiver keeps what it
// has for what is missing.
class ISkinReceiver {
public:
    virtual ~ISkinReceiver() = default;

    virtual void InjectSkin(std::shared_ptr<const engine::SpriteAtlas> atlas,
                            std::shared_ptr<const engine::Font> fontAsset,
                            std::shared_ptr<const engine::Material> fontMaterial) = 0;

protected:
    ISkinReceiver() = default;
};
