#pragma once

#include <functional>
#include <memory>
#include <string>

#include "crafting/comms/CraftingAttackResponseModel.h"
#include "crafting/model/QuarloAttackModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine
class ButtonDoubleClickProtection;

// A result overlay of an attack (success or blocked): the attacked player's
// name and picture, the multiplier (its panel only above 1) and the goods
// won. Its close plays the exit and runs the close callback. Main thread
// only.
class CraftingAttackOverlayView : public engine::Component {
public:
    // Location of the goods views it shows.
    static constexpr const char* GOODS_LOCATION = "CraftingAttackJackpot";

    // Template fields.
    std::string _entryTrigger = "Entry";
    std::string _exitTrigger = "Exit";
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _rewardGoodsContainer;
    engine::Ref<ButtonDoubleClickProtection> _closeButton;
    engine::Ref<engine::Image> _opponentImage;
    engine::Ref<engine::Text> _opponentName;
    engine::Ref<engine::Text> _attackMultiplierText;
    std::string _attackMultiplierFormatText = "X{0}";
    engine::Ref<engine::GameObject> _attackMultiplierPanel;

    // Keeps the three values, shows the goods (waiting for their views),
    // the opponent, then plays the entry.
    engine::Task<void> Initialize(std::shared_ptr<QuarloAttackModel> attackModel,
                                  std::shared_ptr<CraftingAttackResponseModel> attackResponseModel,
                                  std::function<void()> onCloseOverlayCallback,
                                  std::shared_ptr<engine::Sprite> opponentSprite);
    void LoadOpponentView();

    virtual engine::Task<void> ShowOverlay();
    virtual engine::Task<void> PopulateAttackGoods(
        std::shared_ptr<CraftingAttackResponseModel> attackResponseModel);
    virtual void UpdateTitle();
    virtual void UpdateOpponentImage();
    virtual void UpdateAttackMultiplier();
    virtual void ClosePopup();

protected:
    void Start() override;

private:
    std::shared_ptr<QuarloAttackModel> _attackModel;
    std::function<void()> _onCloseOverlayCallback;
    std::shared_ptr<engine::Sprite> _opponentSprite;
};
