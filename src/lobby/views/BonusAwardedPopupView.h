#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"
#include "lobby/model/IBonusAwardedPopup.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class GoodsPanelGroupView;

// The popup that shows what a bonus claim awarded: the goods in its goods
// panel, and one call-to-action button that lets them fly to their balances
// (at once with autoClaim) and closes the popup. The goods were credited by
// the claim before it opened; the comets only show it. The display-only good
// "BF" 1001 (a rewarded video's multiplier) is never listed. Opened by key
// ("BonusAwardedPopup", "RewardedVideoClaimPopup") by the bonus controller,
// which initialises it through IBonusAwardedPopup. Main thread only.
class BonusAwardedPopupView : public PopupView, public IBonusAwardedPopup {
public:
    static constexpr const char* BONUS_AWARDED_TAP = "Lobby/Button/BonusAwarded/TapCollect";
    static constexpr const char* BONUS_AWARDED_CONTINUE = "Lobby/Button/BonusAwarded/TapContinue";

    // Keeps popupClosed (replacing an earlier one) and a copy of the goods
    // without "BF" 1001, fills the panel, and binds the button. Without
    // autoClaim the caption asks for a tap; with it the button stays off
    // while the comets run, then reads "continue".
    void InitView(const QuarloGoodsList& goodsList, bool autoClaim,
                  std::function<void()> popupClosed) override;
    // The caption becomes term's translation; without one it keeps its text.
    virtual void SetCaption(const std::string& term);
    // The button's click: turns the button off, runs the comets unless they
    // ran already, then popupClosed (guarded) and the close. A press while
    // closing does nothing.
    virtual void OnButtonPress();

    // The goods shown.
    const QuarloGoodsList& Goods() const { return goodslist; }

    // Template fields.
    engine::Ref<GoodsPanelGroupView> quarloGoodsPanelHolder;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> ctaText;

protected:
    void SetButtonOn(bool on);

    QuarloGoodsList goodslist;
    bool autoClaim = false;
    std::function<void()> popupClosed;

private:
    engine::Task<void> AutoClaimFlow();
    engine::Task<void> PressFlow();

    engine::SubscriptionId m_pressAction{};
    bool m_pressed = false;
};
