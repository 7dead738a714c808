#pragma once

#include "missions/views/DailyChallengeBaseView.h"

// A daily slot's locked state: only the content container's locked icon.
class DailyChallengeLockedView : public DailyChallengeBaseView {
public:
    // Template fields.
    engine::Ref<engine::Image> iconImage;

    void InitData(std::shared_ptr<QuarloChallengeModel> model) override;
    void UpdateTexts() override {}
    void UpdateVisuals() override;

private:
    engine::Task<void> UpdateVisualsBody();
};
