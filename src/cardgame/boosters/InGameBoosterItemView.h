#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "cardgame/records/InGameBoosterData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"

class HintController;
class IInGameBoosterInventoryView;

// One button of the match's booster bar: shows its booster locked (with the
// level that unlocks it) or active, keeps the booster's stock display up to
// date, plays its entry animation the first time a booster shows in a match,
// plays a hint while the game asks for one, and reports a valid tap through
// the class-wide OnInGameBoosterClicked.
//
// The record of entry animations already played is class-wide, so a button
// made again in the same match does not play its entry twice: the start of a
// match allows one clearing of it (PrepareForNewGame) and the booster step's
// initialisation clears it (ResetEntryAnimationTracking). It is forgotten
// when the world resets. Main thread only.
class InGameBoosterItemView : public engine::Component {
public:
    using BoosterEvent = engine::Event<std::shared_ptr<InGameBoosterData>>;

    static constexpr const char* BOOSTER_ANIMATOR_LAYER = "Base Layer";

    // World-scoped, class-wide: a tap on an active booster in stock, with the
    // button's record.
    static BoosterEvent& OnInGameBoosterClicked();
    // The booster ids whose entry animation played in the current match.
    static std::unordered_set<std::string>& BoostersWithEntryAnimationPlayed();
    // Whether the set was already cleared in the current match.
    static bool HasResetForCurrentGame();

    // Clears the set once per match; a second call before PrepareForNewGame
    // keeps it and logs that it was refused.
    static void ResetEntryAnimationTracking();
    // Allows the next ResetEntryAnimationTracking.
    static void PrepareForNewGame();

    // Template fields.
    std::string _boosterCardId;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _boosterButton;
    engine::Ref<engine::Image> _boosterIcon;
    engine::Ref<engine::Text> _boosterMinLevel;
    engine::Ref<engine::GameObject> _lockedOverlay;
    // The object whose IInGameBoosterInventoryView shows the stock.
    engine::Ref<engine::GameObject> _inGameBoosterInventoryView;
    std::string _entryAnimationState = "Entry";
    std::string _hintAnimationState = "Hint";
    std::string _clickAnimationState = "OnClick";
    // Sound keys; a blank key plays nothing.
    std::string _onClickSound_Unlocked;
    std::string _onClickSound_Locked;

    const std::string& BoosterCardId() const { return _boosterCardId; }
    // The record shown, or null before the first update.
    const std::shared_ptr<InGameBoosterData>& CurrentBoosterData() const {
        return _currentBoosterData;
    }

    // Keeps the record (shared, not copied), hands it to the stock display,
    // shows its state and, the first time, runs the entry-animation check.
    // Null is refused with an Error line.
    void UpdateBoosterItem(std::shared_ptr<InGameBoosterData> boosterData);
    // The first time (no update came before): the entry-animation check.
    void Reconnect();
    // Locked shows the locked state; any other status the active one.
    void UpdateBoosterViewStatus(const InGameBoosterData* boosterData);
    // The minimum level (empty for null data), the button, the overlay.
    void SetBoosterStateToLocked(const InGameBoosterData* boosterData);
    // The button shown, the locked overlay hidden.
    void SetBoosterStateToActive();
    // Plays the hint state on the booster layer from its start and completes
    // once cancellationToken is cancelled; it never fails. hintController is
    // not used. Owned by the component.
    engine::Task<void> ShowBoosterHint(HintController* hintController,
                                       engine::CancellationToken cancellationToken);
    // The button's tap (bound in the template).
    void OnInGameBoosterButtonClicked();
    // The stock display's insufficient flow.
    void TriggerInsufficientInventory();
    void ChangeButtonInteractable(bool shouldAllowClick);
    // Hands goods added to the player to the stock display.
    void TryUpdateGoodsCount(const QuarloGoodsList& gameItemsGoods);

protected:
    // Plays the entry state unless this booster's id already played in the
    // match.
    virtual void ShowBoosterEntryAnimationIfNeeded();

    std::shared_ptr<InGameBoosterData> _currentBoosterData;
    bool _wasInitialized = false;

private:
    IInGameBoosterInventoryView* InventoryView() const;
    engine::Task<void> HintBody(engine::CancellationToken cancellationToken);
};
