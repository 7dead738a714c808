#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/widgets/UserStatPanelBaseView.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// Shows the results of the last five games as pictures: won, lost or no
// result, one per image holder in order. A slot whose picture is not set is
// hidden.
class UserStatLastFiveGamesStatePanelView : public UserStatPanelBaseView {
public:
    std::shared_ptr<const engine::Sprite> _winSprite;
    std::shared_ptr<const engine::Sprite> _loseSprite;
    std::shared_ptr<const engine::Sprite> _noResultSprite;
    // The first five are used.
    std::vector<engine::Ref<engine::Image>> _imageHolders;

    void SetStatsView(const UserStatsModel& userStats) override;
};
