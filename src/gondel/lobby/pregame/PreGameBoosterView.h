#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "engine/tasks/Task.h"
#include "gondel/lobby/boosters/TextCountdown.h"
#include "gondel/lobby/pregame/BoosterViewStatusType.h"
#include "goods/QuarloGoodsList.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
class IMSAction;
class IMSInteractionZone;
class PreGameBoosterModel;
class QuarloGoodsListView;

// One booster button of the pre-game popup's booster panel: shows one
// PreGameBoosterModel as locked, available with its stock, selected, out of
// stock (with the offer that in-app messaging keeps at the slot's banner
// location: a direct exchange for gems on the button itself, or another
// action such as a purchase popup), locked into the selection, or
// time-limited with a per-frame countdown. A click switches an available
// booster on and off, or starts the out-of-stock offer.
//
// One out-of-stock offer runs at a time across every booster view of the
// world (IsExchangeAvailable). It is open again once the offer's popup has
// shown, its exchange has ended, its action's callback reported, or the
// view that started it is disabled or destroyed.
//
// The panel hands it its booster (InitBooster); the template binds the
// button to BoosterClicked and an animation event of the timer's exit look
// to HideTimerTask. Its subscriptions to the goods controller and the popups
// manager end when it is disabled or destroyed. Main thread only.
class PreGameBoosterView : public engine::Component {
public:
    static constexpr const char* ANIM_CLICK = "Click";
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* HIDE_TIMER_TRIGGER = "TimedGood_Exit";
    static constexpr const char* HIDE_TIMER_SHOW_EXCHANGE_TRIGGER = "TimeGood_Exchange";
    static constexpr const char* HIDE_EXCHANGE_EXIT_STATE = "Exchange Exit";
    static constexpr int ANIMATOR_LAYER_INDEX = 0;
    static constexpr const char* EXCHANGE_TEXT = "<size={0}%><sprite={1}></size>";
    static constexpr const char* BOOSTER_SELECTED_SOUND = "PreGame_Booster_On";
    static constexpr const char* BOOSTER_UNSELECTED_SOUND = "PreGame_Booster_Off";
    static constexpr const char* BOOSTER_ICON_PREFIX = "BOOSTER_";
    static constexpr int32_t DIRECT_EXCHANGE_ACTION_ID = 90;

    // Set in the template.
    std::string _bannerLocation;
    // 0 locked; 1 available and exchange; 2 selected, locked selection and
    // time-limited.
    std::vector<std::shared_ptr<engine::Sprite>> _bgSprites;
    // 0 available; 1 selected, out of stock, locked selection, time-limited.
    std::vector<std::shared_ptr<engine::Sprite>> _countBgSprites;
    // 0 selected, 1 out of stock, 2 locked selection.
    std::vector<std::shared_ptr<engine::Sprite>> _countIconSprites;
    std::shared_ptr<engine::Sprite> _boosterSpriteLockIcon;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Button> boosterButton;
    engine::Ref<engine::Image> boosterCountBg;
    engine::Ref<engine::Image> boosterCountIcon;
    engine::Ref<engine::Text> boosterCountText;
    engine::Ref<engine::GameObject> boosterDurationBg;
    engine::Ref<engine::Text> boosterDurationText;
    engine::Ref<engine::Image> boosterIcon;
    engine::Ref<engine::Text> boosterLockLevel;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _exchangeBG;
    engine::Ref<engine::Button> _exchangeBGButton;
    engine::Ref<engine::GameObject> _directExchange;
    engine::Ref<engine::GameObject> _gemHolder;
    engine::Ref<engine::Text> _directExchangeGemsText;
    engine::Ref<QuarloGoodsListView> _directExchangeGoodsListView;
    float lockIconYOffset = 20;
    std::string _directExchangeSizeInPrecentage;

    // False while an out-of-stock offer started from any booster view of the
    // world runs; true at the start of every world.
    static bool IsExchangeAvailable();

    // Bound to the booster's button.
    void BoosterClicked();
    // Shows the booster (null: the locked look without a level): finds its
    // offer and refreshes.
    void InitBooster(std::shared_ptr<PreGameBoosterModel> preGameBoosterModel);
    // The first action with id 90 of the list, or null.
    static std::shared_ptr<IMSAction> GetExchangeAction(
        const std::vector<std::shared_ptr<IMSAction>>& actionsList);
    // Reads the out-of-stock offer of the slot's banner location.
    void TrySetInsufficientIMSBannerData();
    // Applies the booster's look; skipped while an exchange runs.
    void UpdateBoosterView();
    BoosterViewStatusType ViewStatusType() const { return _viewStatusType; }
    // Applies the state's table look (parts shown, button interactivity).
    void SetViewStatus(BoosterViewStatusType type);
    // Back to the active look without waiting for the click animation; the
    // timer's exit look calls it from its animation event.
    void HideTimerTask();

    // The looks.
    void SetLockView(bool showMinLevelText);
    void SetLockedSelectionView();
    void SetTimeLimitedView();
    engine::Task<void> InitActiveView(bool waitForClickedAnim);
    engine::Task<void> SetActiveView(bool waitForClickedAnim, bool buttonClickable);
    engine::Task<void> SetOutOfInventoryView(bool waitForClickedAnim);
    void SetInsufficientViewByIMSAction();
    void ShowHideDirectExchange(bool show);
    void SetSelectedView();
    void ShowHideDirectExchangeLoading(bool show);

    // Run time, readable by the panel and the tests.
    const std::shared_ptr<PreGameBoosterModel>& Booster() const { return _preGameBoosterModel; }
    bool IsDirectExchange() const { return _isDirectExchange; }
    bool IsUpdating() const { return _isUpdating; }
    const QuarloGoodsList& DirectExchangeGoodsCost() const { return _directExchangeGoodsCost; }

protected:
    // Advances a running countdown by the frame's time.
    void Update() override;
    void Disabled() override;
    void Destroyed() override;

private:
    std::shared_ptr<engine::Sprite> GetBoosterIconSprite(const std::string& symbol) const;
    void SetBoosterIcon();
    engine::Task<void> WaitForClickAnimation();
    void InsufficientPreGameBoosterButtonClicked();
    void StartDurationCountdown(int64_t duration);
    void StopDurationCountdown();
    void TimerDurationEnded();
    bool HasOfferZone() const;
    // Sets the world's flag and remembers that this view holds the block.
    void BlockExchanges();
    void ReleaseExchanges();
    void DropSubscriptions();

    void OnExchangeCompleted(const engine::Json* ims);
    void OnGoodsAdded(const QuarloGoodsList* goods);
    void OnPurchasePopupShown(engine::GameObject* popup);
    void OnPopupAfterFailedExchange(engine::GameObject* popup);
    void OnActionReported(bool success);
    engine::Task<void> GemsSet(QuarloGoodsList goods);

    void SetBackground(size_t index);
    void SetCountBackground(size_t index);
    void SetCountIcon(size_t index);
    void SetCountText(const std::string& text);
    void SetTrigger(const char* trigger);

    // The booster shown, or none.
    std::shared_ptr<::PreGameBoosterModel> _preGameBoosterModel;
    BoosterViewStatusType _viewStatusType = BoosterViewStatusType::Locked;
    bool _isDirectExchange = false;
    std::optional<std::vector<std::shared_ptr<IMSAction>>> _imsInsufficientActionList;
    std::shared_ptr<IMSInteractionZone> _bannerIzone;
    QuarloGoodsList _directExchangeGoodsCost;
    bool _isUpdating = false;
    bool _holdsExchangeBlock = false;
    // The time-limited look's countdown, advanced in Update.
    TextCountdown _countdown;
};
