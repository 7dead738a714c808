/*
 * Collects the sprites of one album out of its asset bundle and hands them to the album views. A
 * load finds or opens the bundle, builds its template as a detached object, and copies the sprites
 * by name from that object's placeholder component into the public fields and lists. Card look-ups
 * then search by sprite name, while set icons and titles are read by position. A load that cannot
 * finish ends with no pictures, so the look-ups give null until a later load succeeds.
 */
#include "album/AlbumSpriteHolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "album/QuarloAlbumSpritePlaceholder.h"
#include "album/model/QuarloAlbumModel.h"
#include "album/model/QuarloAlbumSetModel.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "engine/storage/Paths.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The set's picture at ClientAssetIndex - 1. The lists hold one entry per
// set of the album: a position outside them is a set of the server's that
// points past the album's pictures, and each look-up says so.
std::shared_ptr<engine::Sprite> SetPicture(const std::vector<std::shared_ptr<engine::Sprite>>& list,
                                           const QuarloAlbumSetModel& set, const char* what) {
    // ClientAssetIndex counts from 1 and the list from 0: with 12 entries, 1 reads entry 0, 12
    // reads entry 11, and 0 or 13 falls through to the warning. An entry inside the list that is
    // null is returned without a warning.
    const int32_t index = set.ClientAssetIndex() - 1;
    if (index >= 0 && static_cast<size_t>(index) < list.size())
        return list[index];
    QuarloLogger::WarnFormat("Album set {0} asks for {1} {2}, outside the album's {3} sets",
                             set.ID(), what, set.ClientAssetIndex(),
                             static_cast<int32_t>(list.size()));
    return nullptr;
}

}  // namespace

AlbumSpriteHolder& AlbumSpriteHolder::Instance() {
    return engine::WorldScoped<AlbumSpriteHolder>::GetOrCreate();
}

AlbumSpriteHolder::AlbumSpriteHolder() = default;
AlbumSpriteHolder::~AlbumSpriteHolder() = default;

// Drops the pictures only. The bundle and the template's instance stay, so the next load can reuse
// the bundle.
void AlbumSpriteHolder::Clear() {
    AlbumBgSprite = nullptr;
    AlbumPrizesBoxBgSprite = nullptr;
    AlbumPrizesBoxInnerBgSprite = nullptr;
    AlbumTitleSprite = nullptr;
    CardArtList.clear();
    SetIconSpriteList.clear();
    SetTitleSpriteList.clear();
}

// The result is false in every case, so a caller can leave with "return Fail(...)". Clearing here
// keeps the previous album's pictures from showing after a failed refill.
bool AlbumSpriteHolder::Fail(const std::string& why) {
    Clear();
    QuarloLogger::Error("Album pictures not loaded: " + why);
    return false;
}

std::shared_ptr<engine::Bundle> AlbumSpriteHolder::Bundle() {
    // A held bundle can have been unloaded in the meantime; it is then looked up or loaded anew.
    if (m_bundle != nullptr && !m_bundle->IsUnloaded())
        return m_bundle;
    // A bundle of that name loads once while it stays loaded.
    for (const auto& loaded : engine::Bundles::Loaded())
        if (loaded->Name() == BUNDLE_NAME)
            return m_bundle = loaded;
    const std::filesystem::path file = engine::Paths::ReadOnlyAssets() / BUNDLE_FILE;
    // With an error code, is_regular_file reports a file system error as false instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    m_bundle = engine::Bundles::LoadFromFile(file).AssetBundle;
    return m_bundle;
}

bool AlbumSpriteHolder::LoadSpritesForSetsAndCards(const QuarloAlbumModel& album) {
    const QuarloAlbumModel::Sets sets = album.GetSets();
    // Both tests matter: sets.front() below needs a non-empty list, and NumberOfSets, which drives
    // the loops, is a separate number.
    if (sets.empty() || album.NumberOfSets() <= 0)
        return Fail("album " + std::to_string(album.Id()) + " has no set");
    std::shared_ptr<engine::Bundle> bundle = Bundle();
    if (bundle == nullptr)
        return Fail("no bundle " + (engine::Paths::ReadOnlyAssets() / BUNDLE_FILE).string());
    const auto names = bundle->AssetNames();
    if (std::find(names.begin(), names.end(), BUNDLE_TEMPLATE) == names.end())
        return Fail("bundle '" + bundle->Name() + "' has no template " + BUNDLE_TEMPLATE);
    const auto objectTemplate = bundle->Load<engine::Template>(BUNDLE_TEMPLATE);
    std::unique_ptr<engine::GameObject> instance =
        objectTemplate ? objectTemplate->BuildDetached() : nullptr;
    // Points into instance, which therefore has to live until the last sprite is read.
    const QuarloAlbumSpritePlaceholder* placeholder =
        instance ? instance->GetComponent<QuarloAlbumSpritePlaceholder>() : nullptr;
    if (placeholder == nullptr)
        return Fail(std::string("template ") + BUNDLE_TEMPLATE +
                    " carries no QuarloAlbumSpritePlaceholder");

    Clear();
    const int32_t setCount = album.NumberOfSets();
    // The first set's card count is used for every set.
    const auto cardCount = static_cast<int32_t>(sets.front()->GetSetsCards().size());
    AlbumBgSprite = placeholder->AlbumBg("AlbumBG");
    AlbumTitleSprite = placeholder->AlbumTitle("AlbumTitle");
    AlbumPrizesBoxBgSprite = placeholder->AlbumPrizesBoxBg("PrizesBoxBG");
    AlbumPrizesBoxInnerBgSprite = placeholder->AlbumPrizesInnerBoxBg("PrizesInnerBoxBG");
    for (int32_t n = 1; n <= setCount; ++n) {
        const std::string number = std::to_string(n);
        SetIconSpriteList.push_back(placeholder->SetImageData(&album, "set_icon_" + number));
        SetTitleSpriteList.push_back(placeholder->SetTitleData(&album, "headerTitle_" + number));
    }
    // Card pictures lie set by set: with 10 cards a set, "card_3_4" is entry (3 - 1) * 10 + 4 =
    // 24. Absent sprites are pushed as null, which keeps this true.
    for (int32_t set = 1; set <= setCount; ++set)
        for (int32_t place = 0; place < cardCount; ++place)
            CardArtList.push_back(
                placeholder->CardData("card_" + std::to_string(set) + "_" + std::to_string(place)));
    // The sprites belong to the bundle and the instance: both stay.
    m_instance = std::move(instance);
    return true;
}

std::shared_ptr<engine::Sprite> AlbumSpriteHolder::CardArt(const QuarloAlbumSetModel& set,
                                                           const QuarloAlbumCardModel& card) const {
    // Card IDs map to places 0 to 9: ID 1 gives 0, 10 gives 9, 11 gives 0 again. Adding 10 before
    // the second remainder keeps the place from going negative: ID 0 gives -1, then 9.
    const std::string name = "card_" + std::to_string(set.ClientAssetIndex()) + "_" +
                             std::to_string(((card.ID() - 1) % 10 + 10) % 10);
    for (const auto& sprite : CardArtList)
        if (sprite != nullptr && sprite->Name() == name)
            return sprite;
    return nullptr;
}

std::shared_ptr<engine::Sprite> AlbumSpriteHolder::SetIcon(const QuarloAlbumSetModel& set) const {
    return SetPicture(SetIconSpriteList, set, "set icon");
}

std::shared_ptr<engine::Sprite> AlbumSpriteHolder::SetTitle(const QuarloAlbumSetModel& set) const {
    return SetPicture(SetTitleSpriteList, set, "set title");
}
