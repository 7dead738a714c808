#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Bundle;
class GameObject;
class Sprite;
}  // namespace engine
class QuarloAlbumModel;
class QuarloAlbumSetModel;
class QuarloAlbumCardModel;

// The pictures of the album shown, for the album views: the four single
// pictures, the set icons and titles (entry k is set number k + 1) and the
// card pictures set by set, place by place. An entry is null where the
// bundle lacks that picture, so positions stay aligned.
//
// One holder for the app's run (Instance), refilled by each
// LoadSpritesForSetsAndCards; it keeps the bundle and the template's
// instance that own the sprites. Main thread only.
class AlbumSpriteHolder {
public:
    // The album's bundle in the app's read-only data folder, and its template.
    static constexpr const char* BUNDLE_FILE = "album/android_album12.bundle";
    static constexpr const char* BUNDLE_TEMPLATE = "BundleImage12";
    // The name its manifest gives it.
    static constexpr const char* BUNDLE_NAME = "android_album12";

    std::shared_ptr<engine::Sprite> AlbumBgSprite;
    std::shared_ptr<engine::Sprite> AlbumPrizesBoxBgSprite;
    std::shared_ptr<engine::Sprite> AlbumPrizesBoxInnerBgSprite;
    std::shared_ptr<engine::Sprite> AlbumTitleSprite;
    std::vector<std::shared_ptr<engine::Sprite>> CardArtList;
    std::vector<std::shared_ptr<engine::Sprite>> SetIconSpriteList;
    std::vector<std::shared_ptr<engine::Sprite>> SetTitleSpriteList;

    // The one holder, created (with empty lists) on first use.
    static AlbumSpriteHolder& Instance();

    AlbumSpriteHolder();
    ~AlbumSpriteHolder();
    AlbumSpriteHolder(const AlbumSpriteHolder&) = delete;
    AlbumSpriteHolder& operator=(const AlbumSpriteHolder&) = delete;

    // Refills the holder for album from the bundle: S = its NumberOfSets set
    // icons and titles, S x C card pictures (C the first set's card count).
    // The bundle is loaded once and kept. False, with one Error line and
    // every picture emptied, when the album has no set, or the bundle, its
    // template or the placeholder component cannot be had.
    bool LoadSpritesForSetsAndCards(const QuarloAlbumModel& album);

    // The picture of card in a set: "card_{ClientAssetIndex}_{(ID - 1) mod
    // 10}" among CardArtList; null when absent.
    std::shared_ptr<engine::Sprite> CardArt(const QuarloAlbumSetModel& set,
                                            const QuarloAlbumCardModel& card) const;
    // The set's icon and title at ClientAssetIndex - 1: null when the bundle
    // lacks it, and null with a Warn line when that position is outside the
    // lists (which hold NumberOfSets entries).
    std::shared_ptr<engine::Sprite> SetIcon(const QuarloAlbumSetModel& set) const;
    std::shared_ptr<engine::Sprite> SetTitle(const QuarloAlbumSetModel& set) const;

private:
    void Clear();
    bool Fail(const std::string& why);
    std::shared_ptr<engine::Bundle> Bundle();

    std::shared_ptr<engine::Bundle> m_bundle;
    std::unique_ptr<engine::GameObject> m_instance;
};
