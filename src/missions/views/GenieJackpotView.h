#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine
class IGoodsGameAdapter;
class QuarloChallengeModel;

// The genie popup's jackpot: the goods of the mission's last challenge, the
// grand prize picture (a text stands in until one is given) and the icon of a
// jackpot already won.
class GenieJackpotView : public engine::Component {
public:
    // Template fields; each may be unset (skipped).
    engine::Ref<engine::Image> _grandPrizeImage;
    engine::Ref<engine::Text> _grandPrizeText;
    engine::Ref<engine::Transform> _prizesContainer;
    engine::Ref<engine::GameObject> _finishJackpotIcon;

    // Shows the challenge's goods through the missions controller's goods
    // adapter, and the finished icon only when the challenge is Awarded.
    // Nothing for a null challenge.
    void SetPrizes(std::shared_ptr<QuarloChallengeModel> challengeModel);
    // With a sprite: shows it and hides the stand-in text; without: nothing.
    void SetGrandPrizeImage(std::shared_ptr<const engine::Sprite> sprite);

private:
    // The controller's goods adapter, taken at first use.
    IGoodsGameAdapter* _goodsGameAdapter = nullptr;
};
