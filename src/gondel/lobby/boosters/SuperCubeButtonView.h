#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "cardgame/animations/ValueToAction.h"
#include "cardgame/records/BoosterBarData.h"
#include "cardgame/records/BoosterBarStatusCommandDTO.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "gondel/lobby/boosters/SuperCubeInventoryView.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Template;
class Text;
class Transform;
}  // namespace engine
class ButtonDoubleClickProtection;
class GenericImageFillValue;
class QuarloGoodsList;

// The booster bar's button (the super cube): a ring that fills stage by
// stage with a divider at each stage, the picture of the booster card the
// full ring gives, a countdown while a timed super cube runs, an info button
// for new players, and the inventory view below it. The bar's view hands it
// every status; it keeps the latest one and shares that record with the
// inventory (LastBoosterBarData), so that goods added during the match count
// at once.
//
// A status whose NumStages is not between 1 and 100 is drawn as an empty
// ring without dividers (one Warn line): it divides nothing by zero and makes
// no unbounded number of objects from server data. Main thread only.
class SuperCubeButtonView : public engine::Component {
public:
    static constexpr const char* MAX_LEVEL_TO_SHOW_INFO_BUTTON_REMOTE_KEY =
        "MaxLevelInGameBooterInfoButton";
    static constexpr int64_t DEFAULT_MAX_LEVEL_TO_SHOW_INFO_BUTTON = 2;
    static constexpr const char* GENERATE_BOOSTER_TRIGGER = "Button_GenerateBooster";
    static constexpr const char* IS_PLAYER_TURN_TRIGGER = "isPlayerTurn";
    static constexpr int32_t SUPERCUBE_GOOD_ID = 1;
    static constexpr int32_t MAX_DRAWN_STAGES = 100;
    static constexpr const char* BOOSTER_ART_PREFIX = "BOOSTER_";
    static constexpr const char* FILL_SOUND = "BoosterBarFill";
    static constexpr const char* FULL_SOUND = "BoosterBarFull";

    SuperCubeButtonView();
    ~SuperCubeButtonView() override;

    // Set in the template.
    engine::Ref<engine::Button> _activeButton;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> _fillSlider;
    std::shared_ptr<engine::Template> _dividerGO;
    engine::Ref<engine::Transform> _dividerParent;
    engine::Color _dividercolorEnabled = engine::Color::White();
    engine::Color _dividercolorDisabled = engine::Color::Black();
    engine::Ref<engine::Image> _cardInsideButton;
    engine::Ref<engine::GameObject> _infoButton;
    engine::Ref<engine::GameObject> _superCubeTimerPanel;
    engine::Ref<engine::Text> _superCubeDurationText;
    engine::Ref<SuperCubeInventoryView> _superCubeInventoryView;
    engine::Ref<ButtonDoubleClickProtection> _freeButton;
    // Whole seconds.
    int32_t FULL_BAR_ANIMATION_DURATION = 2;
    int32_t PARTS_OF_BAR_FILL_ANIMATION_DURATION = 1;

    // The latest status (null before the first and after Clear); setting it
    // sets the inventory's too.
    const std::shared_ptr<BoosterBarData>& LastBoosterBarData() const {
        return _lastBoosterBarData;
    }
    void SetLastBoosterBarData(std::shared_ptr<BoosterBarData> data);

    // A new status from the bar's view; completes when SetButton has.
    engine::Task<void> SetButtonView(std::shared_ptr<BoosterBarData> data);
    // Dividers, inventory or countdown, the ring's fill (animated when the
    // stage moved on), then the status kept and the booster picture shown
    // when the ring is full or a timed super cube runs. Completes after the
    // fill.
    virtual engine::Task<void> SetButton(std::shared_ptr<BoosterBarData> data);

    void SetInteractiveByTurn(bool isClientPlayer);
    // After a reconnect: the info button again and, when the kept (or the
    // record's) status is full or timed, the booster picture without its
    // animation. The countdown is not restarted here.
    void Reconnect(const std::shared_ptr<BoosterBarStatusCommandDTO>& record);
    void ClearDividersColor();
    // Forgets the status (the inventory's too), removes the dividers, empties
    // the ring.
    void Clear();
    // The inventory's plus-button flow; its answer is dropped.
    void PlusButtonClicked(bool isClient);
    engine::Task<SuperCubeInventoryView::ClickAnswer> PlusButtonClickedThroughBoosterBtn();
    void OnShowInsufficient();
    // Makes action the free button's only click action.
    void SetFreeButtonClickAction(std::function<void()> action);

    // What the ring shows, for the bar and the tests.
    const std::vector<engine::Ref<engine::GameObject>>& Dividers() const { return _dividers; }
    bool IsCountdownRunning() const { return _countdownRunning; }

protected:
    void Start() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    engine::Task<void> SetButtonTask(std::shared_ptr<BoosterBarData> data);
    void ShowHideInfoButton();
    void SetSuperCubeInventoryView(const std::shared_ptr<BoosterBarData>& data);
    void StartCountdownTimer(int64_t duration);
    void TimedGoodEnded();
    void ShowButtonWithBooster(const std::shared_ptr<BoosterBarData>& data, bool shouldAnimate);
    void CreateDividers(const BoosterBarData& data);
    void DestroyDividers();
    void ShowImmediateFill(const BoosterBarData& data);
    void SetDividersColorImmediate(const BoosterBarData& data);
    engine::Task<void> ShowFillAnimation(std::shared_ptr<BoosterBarData> data);
    void SetDividerColorEnabled(int32_t index);
    std::vector<ValueToAction> SetDividersColorChangeActions(const BoosterBarData& data);
    void OnGoodsAdded(const QuarloGoodsList* goods);
    void UnSubscribeOnGoodsAdded();
    void SetFill(float amount);
    // Between 1 and MAX_DRAWN_STAGES.
    static bool HasDrawableStages(const BoosterBarData& data);

    static constexpr int32_t GENERATE_BOOSTER_HASH = engine::AnimatorHash(GENERATE_BOOSTER_TRIGGER);
    static constexpr int32_t IS_PLAYER_TURN_HASH = engine::AnimatorHash(IS_PLAYER_TURN_TRIGGER);

    std::vector<engine::Ref<engine::GameObject>> _dividers;
    std::shared_ptr<BoosterBarData> _lastBoosterBarData;
    engine::RoutineHandle _timedGoodCountdown;
    bool _countdownRunning = false;
    // Shared with a running fill, which it must outlive.
    std::shared_ptr<GenericImageFillValue> _fill;
};
