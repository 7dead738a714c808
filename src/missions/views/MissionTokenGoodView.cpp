/*
 * Shows a token's quantity at once and its art when the controller delivers it. Init lets the base
 * class take the good, starts the sprite load without waiting for it, and sets the text
 * independently, so a slow or failed load affects the picture alone.
 */
#include "missions/views/MissionTokenGoodView.h"

#include <string>
#include <utility>

#include "engine/tasks/Forget.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/ChallengeTypes.h"
#include "missions/model/GoodMissionToken.h"
#include "platform/logging/QuarloLogger.h"

void MissionTokenGoodView::Init(const QuarloGood& goodModel,
                                std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(goodModel, goodViewConfig);
    // The base Init has to run first, since good is read here. The pointer does not own the token
    // and is valid only as long as good holds it; a good of another kind gives null.
    _goodMissionTokenModel = dynamic_cast<const GoodMissionToken*>(good.get());
    engine::Forget(Run(&MissionTokenGoodView::HandleTokenSetViewAsset, this),
                   "MissionTokenGoodView.HandleTokenSetViewAsset");
    InitializeBalanceTextFromConfig(goodViewConfig.get());
}

engine::Task<void> MissionTokenGoodView::HandleTokenSetViewAsset() {
    // Comes before every early return, so a wrong kind of good, a missing controller or a missing
    // sprite leaves the widget in its loading look.
    SetToLoadingView();
    if (_goodMissionTokenModel == nullptr) {
        QuarloLogger::Error("Trying to load token view but mission model is null.");
        co_return;
    }
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr)
        co_return;
    // Copied before the await because the log line below needs it afterwards, when another Init
    // may already have replaced the model.
    const ChallengeTypes challengeType = _goodMissionTokenModel->ChallengeType;
    auto load = controller->GetTokenSprite(_goodMissionTokenModel->ID, challengeType);
    std::shared_ptr<const engine::Sprite> sprite = co_await load;
    if (!sprite) {
        QuarloLogger::Info("Trying to load token view for challenge type: " +
                           ChallengeTypesText(challengeType) + ", but token sprite is null.");
        co_return;
    }
    SetToImageView(std::move(sprite));
}

void MissionTokenGoodView::SetToLoadingView() {
    if (engine::Image* image = _image.Get())
        image->GameObject().SetActive(false);
    if (engine::GameObject* loading = _loadingObject.Get())
        loading->SetActive(true);
}

void MissionTokenGoodView::SetToImageView(std::shared_ptr<const engine::Sprite> sprite) {
    if (engine::Image* image = _image.Get()) {
        // The sprite is set before the image is activated, so a reused widget does not show its
        // previous art.
        image->SetSprite(std::move(sprite));
        image->GameObject().SetActive(true);
    }
    if (engine::GameObject* loading = _loadingObject.Get())
        loading->SetActive(false);
}

void MissionTokenGoodView::InitializeBalanceTextFromConfig(
    const QuarloGoodViewConfig* goodViewConfig) {
    // The text is shown by default: only a config with hideText set hides it, and a missing config
    // counts as shown.
    const bool shown = goodViewConfig == nullptr || !goodViewConfig->hideText;
    // Without a good the quantity falls back to 0, so there is always a number to format.
    const int64_t quantity = good ? good->Quantity : 0;
    ShowText(_balanceText, shown, QuarloGoodsViewManager::FormatGoodsView(quantity, true));
}
