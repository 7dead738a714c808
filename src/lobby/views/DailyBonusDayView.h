#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
class GoodsPanelGroupView;

// One day of the daily bonus popup: its title, the day's prize in a goods
// panel and a claim button. The popup hands each cell its day number, the
// day to claim next and the day's goods (InitDayItem); the cell then shows
// itself as collected (an earlier day), today (claimable when the bonus is
// entitled) or a future day. The seventh day gets the big look
// (AdjustForBigDay). A press of the claim button asks the popup's
// callback; the answer marks the day collected (with the goods' trail) or
// turns the button on again. Main thread only.
class DailyBonusDayView : public engine::Component {
public:
    // The day's claim, given the day number and what to call with the
    // outcome (true: claimed).
    using ClaimCallback = std::function<void(int32_t, std::function<void(bool)>)>;

    static constexpr const char* COLLECTED = "Lobby/Popups/DailyBonus/Collected";
    static constexpr const char* DAY = "Lobby/Popups/DailyBonus/Day";
    static constexpr const char* TODAY = "Lobby/Popups/DailyBonus/Today";

    // Keeps the sprites, the callbacks and the day, applies the big look when
    // both extra sprites are given, shows the day's state and fills the
    // goods panel (not awaited).
    void InitDayItem(std::shared_ptr<const engine::Sprite> selectedSprite,
                     std::shared_ptr<const engine::Sprite> notSelectedSprite, int32_t dayIndex,
                     int32_t nextStep, const QuarloGoodsList& goods, ClaimCallback onClaim,
                     std::function<void()> onTrailComplete,
                     std::shared_ptr<const engine::Sprite> extraBottomSprite,
                     std::shared_ptr<const engine::Sprite> extraBGSprite);
    // The seventh day's look: the extra images shown, the cell BIG_DAY_HEIGHT
    // high, the goods panel moved up and scaled.
    void AdjustForBigDay(std::shared_ptr<const engine::Sprite> extraBottomSprite,
                         std::shared_ptr<const engine::Sprite> extraBGSprite);

    // Collected: the collected title and look; with the trail, the collected
    // group shows after the goods' trail (and coinsTrailComplete), else at
    // once. Nothing on a destroyed cell.
    virtual void SetCollected(bool fireTrailEvent);
    // Today: claimable when the bonus is entitled, else the day text and the
    // number with the button off; the inner glow on either way.
    virtual void SetCurrDay(int32_t index);
    // A day ahead: the day text and the number, the other way round in a
    // right-to-left language.
    virtual void SetFutureDay(int32_t index);
    // The claim button's press: the button off, then the claim callback.
    void ButtonDayClicked();

    // Whether the claim button is on (its own flag; a template starts it
    // off, so that only today is claimable).
    bool ClaimEnabled() const;
    // The title's text, empty without a title.
    std::string TitleText() const;

    // Template fields.
    int32_t dayViewIndex = 0;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> titleBGImage;
    engine::Ref<engine::GameObject> selectedIndication;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::GameObject> collectedGroup;
    engine::Ref<engine::GameObject> _innerGlow;
    engine::Ref<GoodsPanelGroupView> quarloGoodsPanelHolder;
    engine::Ref<engine::Image> extraImage;
    engine::Ref<engine::Image> extraBGImage;
    engine::Ref<engine::Image> extraMaskImage;
    engine::Color todayColor = engine::Color::White();
    engine::Color normalDayColor = engine::Color::White();
    std::shared_ptr<const engine::Sprite> selectedBGImage;
    std::shared_ptr<const engine::Sprite> notSelectedBGImage;
    float BIG_DAY_HEIGHT = 645;
    float BIG_DAY_COINS_POS = 50;
    float BIG_DAY_COINS_SCALE = 1.5f;
    std::string _collectedText = "Collected";
    std::string _readyToCollectText = "Today";
    std::string _dayText = "Day";

    ClaimCallback claimCallback;
    std::function<void()> coinsTrailComplete;

protected:
    // The term's translation, or fallback when it has none.
    static std::string TranslationOr(const char* term, const std::string& fallback);
    void SetTitle(const std::string& text);
    void SetClaimEnabled(bool enabled);
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

private:
    engine::Task<void> ShowCollectedAfterTrail();
    void BindClaimButton();

    QuarloGoodsList m_goods;
    bool m_buttonBound = false;
};
