#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battlepass/content/KeyValuePairsSerializedDictionary.h"
#include "battlepass/views/BattlePassTileStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"

namespace engine {
class Animator;
class AudioClip;
class Button;
class RectTransform;
}  // namespace engine
class GenericPunchAnimation;
class QuarloGoodsListTooltipView;
class QuarloGoodsListView;
class QuarloTextTooltipView;

// One step of one tier in a row of the pass popup's stage list: the step's
// goods, its status look (animator triggers by state key) and a claim
// button. A tap on the body shows a tooltip (the goods above one good, else
// a text by status); a tap on claim collects the step through the
// controller, or offers the tier when the player does not hold it. The tile
// follows only the outcome of its own claim: success (the model's
// OnPrizesCollected for its tier and stage) or the closing of the error
// popup. Its tooltip cooldown is its own: a tile that goes meanwhile is never
// touched. Main thread only.
class BattlePassTierStepView : public engine::Component {
public:
    static constexpr const char* LOADING_KEY_TEXT = "LoadingKey";
    static constexpr const char* CLAIM_IMMEDIATE_TRIGGER = "CI";
    static constexpr const char* DEFAULT_TOOLTIP_UNLOCK_TEXT = "Stage unlocked!";

    // Template fields.
    std::shared_ptr<engine::AudioClip> _clickAudioClip;
    engine::Ref<engine::Button> _actionButton;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<GenericPunchAnimation> _genericPunchAnimation;
    engine::Ref<QuarloGoodsListTooltipView> _goodsListTooltipView;
    engine::Ref<QuarloTextTooltipView> _textTooltipView;
    float _tooltipCooldown = 1;  // seconds
    std::string _regularStepIncompletedTooltipText;
    std::string _tooltipCompletedText;
    std::string _tooltipUnlockedText;
    engine::Ref<engine::Animator> animatior;
    engine::Ref<engine::RectTransform> goodsHolder;
    engine::Ref<QuarloGoodsListView> _goodsListView;
    KeyValuePairsSerializedDictionary<std::string, std::string> tierStepStateToAnimationTrigger;

    // Sets the tile up from its step: keeps a copy of the goods (the model
    // may replace its lists on a refresh), shows L for no goods or one
    // zero-quantity coins good, populates the rest into goodsHolder and, with
    // shouldAnimateImmidiate, shows the status look at once (C as "CI").
    virtual void Init(BattlePassTileStatus battlePassTileStatus, const QuarloGoodsList& goodsList,
                      int32_t stepIndex, int32_t tierIndex, bool shouldAnimateImmidiate);
    // Fires, in list order, every trigger mapped to key (the status letter
    // when key is none); a key without pairs does nothing.
    void TriggerAnimatorStateFromStatus(std::optional<std::string> key = std::nullopt);
    // The body's tap: haptics, sound, punch, tooltip.
    virtual void ActionButtonClicked();
    // The claim button's tap.
    virtual void ClaimButtonClicked();
    virtual void TryPlayAudio();
    void SetButtonInteraction(bool interactive);
    engine::Button* GetActionButtonComponent() const { return _actionButton.Get(); }
    engine::Button* GetClaimButtonComponent() const { return _claimButton.Get(); }
    const std::string& GetTooltipTextByTileState() const;
    // Claims when the status is C.
    void HandleEligibleTier();
    // Exactly one good, of the coins kind, with quantity 0.
    static bool IsGoodsListOnlyZeroCoins(const QuarloGoodsList& goodsList);

    BattlePassTileStatus Status() const { return _battlePassTileStatus; }
    const QuarloGoodsList& Goods() const { return _goodsList; }
    int32_t StepIndex() const { return _stepIndex; }
    int32_t TierIndex() const { return _tierIndex; }
    bool WaitingForClaimResponse() const { return _waitingForClaimResponse; }
    bool CanOpenTooltip() const { return canOpenTooltip; }

protected:
    void Created() override;
    void Start() override;
    void Disabled() override;
    void Enabled() override;
    void Destroyed() override;

private:
    void HandleGoods();
    void TryPlayHaptics();
    void HandleTooltips();
    void OnTooltipHidden();
    engine::Task<void> SetTooltipsAllowed();
    void OnCollectButtonClicked();
    void ChangeCollectStatus(int32_t tier, int32_t stage);
    void ResetButtonToClaim();
    void UnsubscribeFromModel();
    void BindButtons();
    void UnbindButtons();
    void SetBothButtonsInteractable(bool interactable);

    BattlePassTileStatus _battlePassTileStatus = BattlePassTileStatus::L;
    QuarloGoodsList _goodsList;
    int32_t _stepIndex = 0;
    int32_t _tierIndex = 0;
    bool _waitingForClaimResponse = false;
    bool canOpenTooltip = true;
    engine::Ref<engine::RectTransform> _rectTransform;
    int32_t savedStateHash = 0;
    float savedNormalizedTime = 0;
    engine::SubscriptionId m_actionHandler;
    engine::SubscriptionId m_claimHandler;
};
