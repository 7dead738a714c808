#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "cardgame/mvp/AbstractView.h"
#include "cardgame/records/InGameBoosterData.h"
#include "cardgame/records/InGameBoostersData.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"

namespace engine {
class Animator;
}
class BaseCardPresenter;
class BoostersThrowCard;
class HintController;
class InGameBoosterItemView;

// The view of the in-game booster row: its booster buttons, found by the
// booster's card code, and the throw of a booster card onto the table
// (the throw animator's trigger, then the card throw on the animator's
// layer). It redraws from the booster list its presenter passes; it sends
// nothing. Main thread only.
class PlayerInGameBoosterView : public AbstractView {
public:
    // Set in the template.
    std::string _throwCardTrigger = "Entry";
    engine::Ref<engine::Animator> _throwCardAnimator;
    engine::Ref<BoostersThrowCard> _throwCard;
    std::string _throwCardAnimatorLayerName = "Base Layer";
    std::vector<engine::Ref<InGameBoosterItemView>> _boosterItemsList;

    void InitializeView(const std::any& /*context*/) override {}
    // A std::shared_ptr<InGameBoostersData> redraws the row; anything else
    // does nothing.
    void UpdateView(const std::any& obj) override;

    // Null hides every button. Otherwise each record whose card has a button
    // goes to that button (Hide deactivates it), in list order; records
    // without a button are skipped and buttons without a record stay as
    // they are. Each button shares its record with the list.
    void UpdateBoosterItems(const std::shared_ptr<InGameBoostersData>& data);
    void HideAllBoosters();
    // Buttons by BoosterCardId (a later one of the same id wins); buttons
    // without an id are left out.
    void InitializeBoosterDictionary();
    void UpdateBoosterView(InGameBoosterItemView* item, std::shared_ptr<InGameBoosterData> data);
    // The entry animation of every shown button that was never filled.
    void Reconnect(const std::shared_ptr<InGameBoostersData>& data);
    void AddedGoods(const QuarloGoodsList& goods);
    void SetButtonLockState(bool shouldAllowClick);
    // The button's hint for `times` lengths of its "Hint" clip, or, without
    // such a clip, until the token is cancelled. Ends normally on
    // cancellation. Owned by the component.
    engine::Task<void> ShowBoosterHint(std::string boosterID, int32_t times,
                                       HintController* hintController,
                                       engine::CancellationToken token);
    // The throw animator's trigger, a frame, then the card throw. Owned by
    // the component; errors of the throw end it.
    engine::Task<void> ThrowCardStraightAway(BaseCardPresenter* card, std::string generatedBooster);
    // A fresh card from the throw component, or null without one.
    BaseCardPresenter* GetCardToThrow();
    // Seconds of the first clip of the button's animator whose name holds
    // "Hint" (any case); 0 without one.
    static float GetAnimationLength(const InGameBoosterItemView* item);
    void OnRevealCardSuccess();

    // The button of a card code, or null; builds the dictionary when empty.
    InGameBoosterItemView* ItemFor(const std::string& card);

private:
    engine::Task<void> ShowBoosterHintBody(std::string boosterID, int32_t times,
                                           HintController* hintController,
                                           engine::CancellationToken token);
    engine::Task<void> ThrowCardStraightAwayBody(engine::Ref<BaseCardPresenter> card,
                                                 std::string generatedBooster);

    std::unordered_map<std::string, engine::Ref<InGameBoosterItemView>> _boosterItems;
};
