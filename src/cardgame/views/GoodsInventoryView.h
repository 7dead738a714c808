#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/QuarloGoodsTooltipButton.h"

namespace engine {
class RectTransform;
}
struct InGameInventoryCommandDTO;

// The match's goods bag: a goods tooltip button on the table whose tooltip
// lists the goods the player collected in the match, with a count badge, an
// animator for its entry, exit, open, close, notification and punch, and a
// fly-in comet for crowns. The goods-inventory step makes it and plays its
// entry and exit; the game's award flow adds goods and plays the comet.
//
// The bag's list only grows, or is replaced kind by kind; the view never
// empties it. Without an animator every animation completes at once. Main
// thread only.
class GoodsInventoryView : public QuarloGoodsTooltipButton {
public:
    using QuarloGoodsTooltipButton::Initialize;

    // Template fields.
    engine::Ref<engine::RectTransform> _cometStartRectTransform;
    engine::Ref<engine::RectTransform> _cometEndRectTransform;
    // Seconds.
    float _delayBeforeEntry = 0;
    float _delayBeforeCometStart = 0;
    float _delayBeforeBagOpen = 0;
    float _delayBeforeBagClose = 0;
    std::string _entryAnimTrigger = "Entry";
    std::string _exitAnimTrigger = "Exit";
    std::string _notificationEntryTrigger = "Entry_Notif";
    std::string _notificationExitTrigger = "Exit_Notif";
    std::string _openBagTrigger = "Open";
    std::string _punchAnimationTrigger = "Punch";
    // No default: the template names it.
    std::string _closeBagTrigger;

    engine::RectTransform* CometEndRectTransform() const { return _cometEndRectTransform.Get(); }

    // Takes the animator of the view's object and fills the bag with a copy
    // of the record's goods (empty without a record); no "+N" count and no
    // icon override.
    void Initialize(const InGameInventoryCommandDTO* inventoryData);
    // Nothing for null. Plays the notification entry, drops the bag's goods
    // of the arriving kinds when clearOldGoodsFromSameType, adds the new
    // goods stacked, refreshes the badge and an open tooltip.
    void UpdateGoods(const QuarloGoodsList* newGoodsList, bool clearOldGoodsFromSameType);
    // The badge shows the number of entries in the bag, and only when there
    // is one.
    void SetGoodsCountText();
    // Opens the tooltip and punches, only while the bag holds goods.
    void ShowTooltip() override;
    // The haptic of goods arriving: Selection on Android, light impact on
    // iOS.
    void OnGoodsEnterInventory();
    void PlayPunchAnimation();
    // Waits the entry delay when withDelay, refreshes the badge and plays
    // the notification entry when the bag holds goods, then completes when
    // the entry has played. Owned by the component.
    engine::Task<void> PlayEntryAnimation(bool withDelay);
    // Plays the notification exit and completes when the exit has played.
    // Owned by the component.
    engine::Task<void> PlayExitAnimation();
    void PlayOpenAnimation();
    void PlayCloseAnimation();
    // A crown among the goods flies one comet from the comet start, then the
    // bag opens and closes after their delays; other goods fly nothing from
    // here. Not awaited.
    void PlayComet(const QuarloGoodsList* newGoodsList);

    // Sets the trigger, applies it at once, waits one frame and then the
    // length of layer 0's current state. Completes at once without an
    // animator.
    engine::Task<void> PlayAnimation(std::string trigger);

protected:
    void Destroyed() override;
    // The button's tooltip, with the punch held once on its show.
    void CreateTooltip(const QuarloGoodsList& remainingGoods,
                       const QuarloGoodsTooltipConfig* overrideConfig) override;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::RectTransform> _rectTransform;

private:
    engine::RectTransform* OwnRect();
    engine::Task<void> EntryBody(bool withDelay);
    engine::Task<void> ExitBody();
    engine::Task<void> AnimationBody(std::string trigger);
    engine::Task<void> PlayCometTask(std::shared_ptr<const QuarloGood> goodToComet);
};
