#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}
class QuarloAlbumModel;

// The album's pictures as the bundle's template "BundleImage12" carries
// them: four single pictures and the lists of card pictures ("card_{set}_
// {place}"), set icons ("set_icon_{set}") and set titles
// ("headerTitle_{set}"), set numbers from 1, places from 0. Every field is
// set by the template; each look-up finds a picture by its name and answers
// null when there is none. The sprites belong to the bundle.
class QuarloAlbumSpritePlaceholder : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> albumBg;
    std::shared_ptr<engine::Sprite> albumTitle;
    std::shared_ptr<engine::Sprite> albumPrizesBoxBg;
    std::shared_ptr<engine::Sprite> albumPrizesBoxInnerBg;
    std::vector<std::shared_ptr<engine::Sprite>> cards;
    std::vector<std::shared_ptr<engine::Sprite>> setsImage;
    std::vector<std::shared_ptr<engine::Sprite>> setsTitle;

    // The field's sprite when it has the given name.
    std::shared_ptr<engine::Sprite> AlbumBg(const std::string& bgName) const;
    std::shared_ptr<engine::Sprite> AlbumTitle(const std::string& titleName) const;
    std::shared_ptr<engine::Sprite> AlbumPrizesBoxBg(const std::string& prizesBgName) const;
    std::shared_ptr<engine::Sprite> AlbumPrizesInnerBoxBg(
        const std::string& prizesInnerBgName) const;
    // The first card picture of that name.
    std::shared_ptr<engine::Sprite> CardData(const std::string& cardName) const;
    // The first set icon (title) of that name; album takes no part in the
    // search, so one bundle serves every album.
    std::shared_ptr<engine::Sprite> SetImageData(const QuarloAlbumModel* album,
                                                 const std::string& setImageName) const;
    std::shared_ptr<engine::Sprite> SetTitleData(const QuarloAlbumModel* album,
                                                 const std::string& setTitleName) const;
};
