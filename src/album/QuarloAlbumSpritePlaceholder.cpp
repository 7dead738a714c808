/*
 * Looks up the album's sprites by name for the code that fills the album's picture lists. The
 * single pictures are compared with the one field they belong to, and the card, icon and title
 * pictures are searched for in their lists. Nothing is changed or logged; a missing sprite is
 * simply a null result.
 */
#include "album/QuarloAlbumSpritePlaceholder.h"

#include "engine/assets/Sprite.h"

namespace {

// A field holding a sprite of another name counts as absent, so a wrongly filled template shows up
// as null rather than as the wrong picture.
std::shared_ptr<engine::Sprite> Named(const std::shared_ptr<engine::Sprite>& sprite,
                                      const std::string& name) {
    return sprite != nullptr && sprite->Name() == name ? sprite : nullptr;
}

// Null entries are skipped, and of two sprites with the same name the earlier one wins.
std::shared_ptr<engine::Sprite> FirstNamed(const std::vector<std::shared_ptr<engine::Sprite>>& list,
                                           const std::string& name) {
    for (const auto& sprite : list)
        if (sprite != nullptr && sprite->Name() == name)
            return sprite;
    return nullptr;
}

}  // namespace

std::shared_ptr<engine::Sprite> QuarloAlbumSpritePlaceholder::AlbumBg(
    const std::string& bgName) const {
    return Named(albumBg, bgName);
}

std::shared_ptr<engine::Sprite> QuarloAlbumSpritePlaceholder::AlbumTitle(
    const std::string& titleName) const {
    return Named(albumTitle, titleName);
}

std::shared_ptr<engine::Sprite> QuarloAlbumSpritePlaceholder::AlbumPrizesBoxBg(
    const std::string& prizesBgName) const {
    return Named(albumPrizesBoxBg, prizesBgName);
}

std::shared_ptr<engine::Sprite> QuarloAlbumSpritePlaceholder::AlbumPrizesInnerBoxBg(
    const std::string& prizesInnerBgName) const {
    return Named(albumPrizesBoxInnerBg, prizesInnerBgName);
}

std::shared_ptr<engine::Sprite> QuarloAlbumSpritePlaceholder::CardData(
    const std::string& cardName) const {
    return FirstNamed(cards, cardName);
}

std::shared_ptr<engine::Sprite> QuarloAlbumSpritePlaceholder::SetImageData(
    const QuarloAlbumModel*, const std::string& setImageName) const {
    return FirstNamed(setsImage, setImageName);
}

std::shared_ptr<engine::Sprite> QuarloAlbumSpritePlaceholder::SetTitleData(
    const QuarloAlbumModel*, const std::string& setTitleName) const {
    return FirstNamed(setsTitle, setTitleName);
}
