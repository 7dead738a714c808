// Every keyed asset that the app's code loads by a fixed name resolves in
// the shipped catalogue: a name whose entry or file is missing would only
// show at run time, as a view that never comes (a frozen table behind a
// reconnect, a popup that does not open).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/types/RegisterAppTypes.h"
#include "cardgame/navbar/InitNavBarGameStep.h"
#include "cardgame/table/GameDirector.h"
#include "engine/assets/AssetStatus.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/storage/Paths.h"
#include "gondel/flow/endgame/EndGameLevelUpPopUpPhase.h"
#include "gondel/flow/match/GondelNotificationTexts.h"
#include "gondel/lobby/pregame/MomentumPanelView.h"
#include "gondel/rules/cards/DrawCard.h"
#include "gondel/rules/specialcards/LuckyDraw.h"
#include "lobby/QuarloFlatAvatarSprites.h"
#include "lobby/views/LobbyUserDataController.h"
#include "offers/IncrementalOffersContentContainer.h"
#include "platform/config/QuarloConfig.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/popups/RateUsPopupView.h"
#include "support/EngineFixture.h"
#include "ui/GlobalUIView.h"
#include "ui/NotificationDeviceSyncer.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

// The type a key is loaded as. Each name in the table carries one, LoadAs turns it into the
// matching Load<T> instantiation, and the test expects that load to end as Succeeded. The key
// alone would not do, since the asset type is a template argument and has to be fixed at compile
// time.
enum class Kind { Template, DataAsset, TextAsset, SpriteAtlas, Sprite };

struct Named {
    std::string key;
    Kind kind;
};

// The names as the code spells them, by kind of asset.
const std::vector<Named> kLoadedByName = {
    {GameDirector::RECONNECT_OVERLAY_KEY, Kind::Template},
    {DrawCard::DRAW_AND_PLAY_ID, Kind::Template},
    {LuckyDraw::LUCKY_DRAW_KEY, Kind::Template},
    {InitNavBarGameStep::QUIT_QUESTION_POPUP, Kind::Template},
    {EndGameLevelUpPopUpPhase::GONDEL_CLAIM_BONUS_POPUP_NAME, Kind::Template},
    {MomentumPanelView::INFO_POPUP_KEY, Kind::Template},
    {GlobalUIView::TEMPLATE_KEY, Kind::Template},
    {GlobalUIView::PROGRESS_BAR_CONTAINER_DEFAULT_KEY, Kind::Template},
    {GlobalUIView::LOADING_SIMPLE_OVERLAY_DEFAULT_KEY, Kind::Template},
    {QuarloPopupsManager::MESSAGE_POPUP_KEY, Kind::Template},
    {QuarloPopupsManager::QUESTION_POPUP_KEY, Kind::Template},
    {QuarloPopupsManager::NO_CONNECTION_ICON_KEY, Kind::Sprite},
    {QuarloPopupsManager::ERROR_ICON_KEY, Kind::Sprite},
    {RateUsPopupView::TEMPLATE_KEY, Kind::Template},
    {QuarloGoodsController::PURCHASE_FAILED_POPUP, Kind::Template},
    {NotificationDeviceSyncer::POPUP_NAME, Kind::Template},
    {LobbyUserDataController::PROFILE_POPUP, Kind::Template},
    {GondelNotificationTexts::TEXTS_KEY, Kind::DataAsset},
    {UnlockableFeaturesController::CONTENT_CONTAINER_KEY, Kind::DataAsset},
    {IncrementalOffersContentContainer::TypeName, Kind::DataAsset},
    {QuarloConfig::CONFIG_ASSET_KEY, Kind::TextAsset},
    {QuarloFlatAvatarSprites::ATLAS_KEY, Kind::SpriteAtlas},
    {QuarloFlatAvatarSprites::SubKey(QuarloFlatAvatarSprites::DEFAULT_SPRITE), Kind::Sprite},
};

// Reads the catalogue of the source tree's own assets folder and loads keys from it through the
// engine's asset system. No app is booted: the fixture steps the engine itself until a load
// completes.
class ShippedKeyedAssetsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterAppTypes();
        // The assets folder has to be set before ReadCatalog, which would otherwise look for the
        // catalogue elsewhere.
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
    }

    // The load's status once it completed, with the handle given back.
    template <typename T>
    engine::AssetStatus Load(const std::string& key, std::string& error) {
        engine::Task<engine::AssetHandle<T>> task = engine::Assets::Load<T>(key);
        // A load that is not complete within the second counts as None. The error stays empty
        // then, so a failure with no text after it points to a load that hung or was too slow, not
        // to one that was refused.
        if (!StepUntil([&] { return task.Completed(); }, engine::Seconds(1)))
            return engine::AssetStatus::None;
        engine::AssetHandle<T> handle = task.Result();
        // A valid handle is not enough: one without a result is reported as None whatever its own
        // status says, so Succeeded here means that there is an object of type T to use.
        const engine::AssetStatus status = handle.IsValid() && handle.Result() != nullptr
                                               ? handle.Status()
                                               : engine::AssetStatus::None;
        // Status and error are both copied out before the release below, after which the handle is
        // not read again. An invalid handle has nothing to give back and reports "no entry".
        error = handle.IsValid() ? handle.Error() : "no entry";
        if (handle.IsValid())
            engine::Assets::Release(handle);
        return status;
    }
    engine::AssetStatus LoadAs(const Named& named, std::string& error) {
        // There is no default case, so a compiler that warns about unhandled enumerators points
        // here when a Kind is added.
        switch (named.kind) {
            case Kind::Template:
                return Load<engine::Template>(named.key, error);
            case Kind::DataAsset:
                return Load<engine::DataAsset>(named.key, error);
            case Kind::TextAsset:
                return Load<engine::TextAsset>(named.key, error);
            case Kind::SpriteAtlas:
                return Load<engine::SpriteAtlas>(named.key, error);
            case Kind::Sprite:
                return Load<engine::Sprite>(named.key, error);
        }
        // Reached for a value outside the enumerators; None differs from Succeeded, so such an
        // entry fails the test.
        return engine::AssetStatus::None;
    }
};

TEST_F(ShippedKeyedAssetsTest, EveryNameTheCodeLoadsResolvesInTheShippedCatalogue) {
    for (const Named& named : kLoadedByName) {
        // Names the key in the failure output. Together with EXPECT instead of ASSERT below, one
        // run lists each key that does not resolve, not just the first.
        SCOPED_TRACE(named.key);
        std::string error;
        EXPECT_EQ(LoadAs(named, error), engine::AssetStatus::Succeeded) << error;
    }
}

}  // namespace
