#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
}  // namespace engine
class QuarloAlbumModel;

// A gift on the gifts screen: locked (tinted, its button off, the lock shown)
// while the album's disposed stars are below its threshold or its cool-down
// runs, else unlocked.
class AlbumGiftItemView : public engine::Component {
public:
    static constexpr const char* GIFT_ANIMATION_OPEN_GIFT = "OpenGift";
    static constexpr const char* GIFT_ANIMATION_RESET_VIEW = "ResetView";

    void Init(std::shared_ptr<QuarloAlbumModel> album, int32_t id);
    void UpdateState();
    void PlayOpenAnimation();
    void ResetView();
    // The gift button's action: nothing.
    void ButtonOpenGift() {}

    int32_t ID() const { return m_id; }
    // "gift_cover_{GiftLevel}_{n}" and "gift_{GiftLevel}_{n}", n the gift's
    // number in album 1 and 2 in any other album (empty without an album).
    std::string CoverArtKey() const { return m_coverKey; }
    std::string GiftArtKey() const { return m_giftKey; }

    // Template fields.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> topImage;
    engine::Ref<engine::Image> bottomImage;
    engine::Ref<engine::Image> podiumImage;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> lockImg;
    engine::Color offColor{0.4f, 0.4f, 0.4f, 1};
    engine::Color offColorAlbum2{0.5f, 0.5f, 0.5f, 1};

private:
    std::shared_ptr<QuarloAlbumModel> albumModel;
    int32_t m_id = 0;
    std::string m_coverKey;
    std::string m_giftKey;
};
