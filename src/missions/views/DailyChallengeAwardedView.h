#pragma once

#include "missions/views/DailyChallengeBaseView.h"

// A daily slot's awarded state: the challenge's text and the awarded icon.
class DailyChallengeAwardedView : public DailyChallengeBaseView {
public:
    // Template fields.
    engine::Ref<engine::Text> challengeText;
    engine::Ref<engine::Image> iconImage;

    void InitData(std::shared_ptr<QuarloChallengeModel> model) override;
    void UpdateTexts() override;
    void UpdateVisuals() override;
};
