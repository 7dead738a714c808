#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Sprite;
class Template;
class Text;
class Transform;
}  // namespace engine
class DailyBonusDayView;
class GoodsPanelGroupView;
class QuarloDailyBonus;
class RewardedVideoButtonView;

// The daily bonus popup ("DailyBonusPopup", opened by the bonus
// controller): the seven days of the cycle as cells, the big claim button
// for today, a countdown to the next day while nothing can be claimed, the
// whole prize after the seventh day, and a rewarded video after a claim.
//
// States: claimable (the bonus entitled: tap-to-collect shown), counting
// down (close button and timer shown; its end makes the next day today),
// final prize (after day 7: the days hidden, the prize panel shown). The
// claims go through the bonus controller, which moves the model's daily
// bonus on. Without a daily bonus in the model the popup closes at once.
// Main thread only.
class DailyBonusPopupView : public PopupView {
public:
    static constexpr int32_t NUM_DAYS = 7;
    static constexpr const char* DEFAULT_TIMER_PREFIX = "Next in:";
    static constexpr const char* COLLECTED = "Lobby/Popups/DailyBonus/Collected";
    static constexpr const char* DAY = "Lobby/Popups/DailyBonus/Day";
    static constexpr const char* TODAY = "Lobby/Popups/DailyBonus/Today";

    // Looks the daily bonus up, makes the cells under their holders, shows
    // the days and either the claimable state or the countdown.
    virtual void InitPopup();
    // Every cell of a pay-table entry shown by the day arithmetic.
    void InitDays();
    // The big button's claim of today (only while entitled).
    void BigClaimButtonClicked();
    // A cell's claim of day index; action gets the outcome. Only while
    // entitled.
    void ClaimClicked(int32_t index, std::function<void(bool)> action);
    // The final prize's close: its comets, then the close.
    void CloseButtonOnFinalDay();
    // Stops the countdown, then closes as every popup.
    void CloseButtonPressed() override;
    // The rewarded video's outcome: a watched video hides the button.
    void OnVideoWatched(bool watchedSuccessfully, const QuarloGoodsList* awardedGoods,
                        std::optional<float> rewardMultiplier);
    // The countdown to the daily bonus's next time (100 ms ticks).
    void StartDailyBonusTimer();

    // The cells in holder order.
    const std::vector<engine::Ref<DailyBonusDayView>>& DayViews() const {
        return dailyBonusDaysViews;
    }
    bool IsTimerRunning() const { return m_timerRunning; }

    // Template fields.
    std::vector<engine::Ref<engine::Transform>> dailyBonusDays;
    std::shared_ptr<engine::Template> dailyBonusDayTemplate;
    std::shared_ptr<engine::Template> dailyBonusDay7Template;
    std::shared_ptr<const engine::Sprite> selectedBGImage;
    std::shared_ptr<const engine::Sprite> notSelectedBGImage;
    std::shared_ptr<const engine::Sprite> day7BottomImage;
    std::shared_ptr<const engine::Sprite> day7BGImage;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::GameObject> tapToCollectText;
    engine::Ref<engine::GameObject> _closeButtonObject;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> finalCloseButton;
    engine::Ref<engine::Text> timerText;
    std::string _timerPrefixText;
    engine::Ref<engine::GameObject> mainHolder;
    engine::Ref<engine::GameObject> claimHolder;
    engine::Ref<GoodsPanelGroupView> quarloGoodsPanelHolder;
    engine::Ref<RewardedVideoButtonView> rvButton;

    bool cancelTimer = false;

protected:
    void Start() override;

    std::vector<engine::Ref<DailyBonusDayView>> dailyBonusDaysViews;

private:
    // The model's daily bonus, looked up at each use: a login replaces the
    // model's bonus objects, so none is kept across frames.
    static QuarloDailyBonus* FindDailyBonus();
    void BindButtons();
    void ShowTapToCollect(bool shown);
    void SetRvShown(bool shown);
    void SetTimerShown(bool shown);
    void SetBigButtonEnabled(bool enabled);
    // The claim of day; markCell marks its cell collected after a success.
    engine::Task<bool> Claim(int32_t day, bool markCell);
    engine::Task<void> BigClaim();
    engine::Task<void> CellClaim(int32_t index, std::function<void(bool)> action);
    engine::Task<void> TimerBody(uint64_t generation);
    engine::Task<void> FinalClose();
    void SetUpRewardedVideo();

    QuarloGoodsList m_finalGoods;
    uint64_t m_timerGeneration = 0;
    bool m_timerRunning = false;
    bool m_rvInitialised = false;
};
