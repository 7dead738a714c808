#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "goods/views/QuarloGoodView.h"

class GoodMissionToken;

// The good widget of a mission token: "x" and the quantity, and the token
// art of its mission and challenge kind, which loads through the missions
// controller; until it comes (or when there is none) the widget shows its
// loading look.
class MissionTokenGoodView : public QuarloGoodView {
public:
    // Template fields.
    engine::Ref<engine::Text> _balanceText;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _loadingObject;

    void Init(const QuarloGood& goodModel,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;

    // The shown token (the view's own copy), or null for another good.
    const GoodMissionToken* MissionToken() const { return _goodMissionTokenModel; }

private:
    engine::Task<void> HandleTokenSetViewAsset();
    void SetToLoadingView();
    void SetToImageView(std::shared_ptr<const engine::Sprite> sprite);
    void InitializeBalanceTextFromConfig(const QuarloGoodViewConfig* goodViewConfig);

    const GoodMissionToken* _goodMissionTokenModel = nullptr;
};
