/*
 * Turns the first zone of a banner location into a clickable video offer and pays it out through
 * the bonus controller. Init and each parsed document lead to UpdateButton, which stores the zone
 * in iZone, checks it and lets ShowRewards store and display the promise. A click starts
 * ShowRewardedVideo, which claims with that stored zone and reports the stored multiplier. Showing
 * and hiding go through SetShown, whose flag tells Disabled whether the button hid itself and must
 * stay subscribed.
 */
#include "messaging/views/RewardedVideoButtonView.h"

#include <cstdio>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/kinds/GoodFake.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "lobby/model/QuarloBonusController.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSController.h"
#include "platform/analytics/QuarloAdManager.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// Number of frames in a row, after each enabling, in which RebuildLayout lays the goods panel out
// again.
constexpr int32_t LAYOUT_REBUILD_FRAMES = 5;

// Clears the running flag when the click flow ends, however it ends; a button
// destroyed meanwhile is left alone.
class FlowScope {
public:
    FlowScope(engine::Ref<RewardedVideoButtonView> owner, bool& running)
        : m_owner(std::move(owner)), m_running(running) {
        m_running = true;
    }
    ~FlowScope() {
        if (m_owner)
            m_running = false;
    }
    // A copy would clear the flag when it ended, while the flow it was copied from still ran.
    FlowScope(const FlowScope&) = delete;
    FlowScope& operator=(const FlowScope&) = delete;

private:
    // Tested before m_running is written: the bool is a member of the owner, so the reference
    // below dangles once the owner is gone.
    engine::Ref<RewardedVideoButtonView> m_owner;
    bool& m_running;
};

}  // namespace

RewardedVideoButtonView::RewardedVideoButtonView() = default;

// The empty action makes Init add nothing to OnVideoEnded. Without initSelf there is no refresh
// and no subscription until other code calls Init.
void RewardedVideoButtonView::Start() {
    if (initSelf)
        Init({});
}

void RewardedVideoButtonView::Enabled() {
    // This also runs when UpdateButton shows the button again, so a refresh that changes the
    // promise gets a new round of layout passes.
    engine::Forget(Run(&RewardedVideoButtonView::RebuildLayout, this),
                   "RewardedVideoButtonView.RebuildLayout");
    // Before Init the button must not react to documents, so enabling alone does not subscribe it.
    if (_wasInitiated)
        Subscribe();
}

// Hiding by other code ends the subscription, and Enabled restores it. Hiding through SetShown
// keeps it, because a hidden button could otherwise never learn of a new zone.
void RewardedVideoButtonView::Disabled() {
    if (!m_hidingSelf)
        Unsubscribe();
}

// Needed although Disabled unsubscribes too: a button that hid itself is still subscribed at this
// point.
void RewardedVideoButtonView::Destroyed() {
    Unsubscribe();
}

void RewardedVideoButtonView::Subscribe() {
    // Init and Enabled both come here, and a refresh that shows the button enables it again, so
    // the call has to cope with an existing subscription without doubling it.
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        ims->OnImsDataParsed.Resubscribe(this, &RewardedVideoButtonView::UpdateButton);
}

void RewardedVideoButtonView::Unsubscribe() {
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        ims->OnImsDataParsed.Remove(this, &RewardedVideoButtonView::UpdateButton);
}

void RewardedVideoButtonView::SetShown(bool shown) {
    // True only while SetActive(false) runs, so that a Disabled call made inside it can recognise
    // the button's own hiding.
    m_hidingSelf = !shown;
    GameObject().SetActive(shown);
    // Cleared at once, so that a later hiding by other code does unsubscribe.
    m_hidingSelf = false;
}

void RewardedVideoButtonView::Init(VideoEndedAction defaultAction) {
    _wasInitiated = true;
    Subscribe();
    if (defaultAction)
        m_onVideoEnded.Add(std::move(defaultAction));
    // UpdateButton ignores its argument, so an empty document is enough to trigger the first
    // refresh.
    UpdateButton(engine::Json());
}

bool RewardedVideoButtonView::ValidateIZone() const {
    QuarloLogger::Info("Validating iZone for location " + bannerLocation);
    if (iZone == nullptr) {
        QuarloLogger::Info("No iZone found for location " + bannerLocation);
        return false;
    }
    // Only the first action is examined. UpdateButton dereferences this same chain without further
    // tests, so an override that returns true must guarantee a zone, a non-empty list, a first
    // action and its content.
    const auto& actions = iZone->ActionsList();
    if (!actions || actions->empty()) {
        QuarloLogger::Info(
            FormatPlaceholder("iZone `{0}` actions list is null or empty", iZone->Id()));
        return false;
    }
    if (actions->front() == nullptr || actions->front()->DynamicContent() == nullptr) {
        QuarloLogger::Info(
            FormatPlaceholder("iZone `{0}` actions list contains no dynamic content", iZone->Id()));
        return false;
    }
    QuarloLogger::Info(FormatPlaceholder("Found valid iZone `{0}`", iZone->Id()));
    return true;
}

void RewardedVideoButtonView::UpdateButton(const engine::Json& /*imsData*/) {
    // Hiding comes first, so an invalid zone leaves the button hidden just by returning. A visible
    // button with a valid zone is disabled and enabled again on the way.
    SetShown(false);
    iZone = TryGetIZone();
    if (!ValidateIZone())
        return;
    SetShown(true);
    const engine::Json& content = *iZone->ActionsList()->front()->DynamicContent();
    QuarloGoodsList goods;
    // Content without a "gLt" array is not an error: goods stays empty, and the button appears
    // with the additive text and no good views.
    if (content.is_object()) {
        const auto list = content.find("gLt");
        if (list != content.end() && list->is_array())
            goods = QuarloGoodsJsonParser::ParseGoodsList(*list);
    }
    AddClickListener();
    const std::optional<float> multiplier = GetRewardMultiplier(goods);
    if (multiplierText)
        multiplierText->SetText("X" + (multiplier ? FormatMultiplier(*multiplier) : ""));
    ShowRewards(goods);
    NotifyAdSystemIfPossible();
}

void RewardedVideoButtonView::AddClickListener() {
    // Looked up on the first refresh and kept for later ones; an object without a button component
    // still shows its promise but takes no clicks.
    if (!button)
        button = engine::Ref<engine::Button>(GameObject().GetComponent<engine::Button>());
    if (!button)
        return;
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*button);
    // Each refresh with a valid zone comes through here, so the listeners are cleared before the
    // action is added; otherwise one click would start as many calls as there had been refreshes.
    protection.RemoveAllOtherListeners();
    // The listener holds a Ref and not a bare this, so a click that arrives after the view is
    // destroyed does nothing.
    engine::Ref<RewardedVideoButtonView> self(this);
    protection.AddButtonClickedAction([self] {
        if (self)
            engine::Forget(self->Run(&RewardedVideoButtonView::ShowRewardedVideo, self.Get()),
                           "RewardedVideoButtonView.ShowRewardedVideo");
    });
}

std::string RewardedVideoButtonView::Placement() const {
    return customPlacementName.empty() ? bannerLocation : customPlacementName;
}

void RewardedVideoButtonView::NotifyAdSystemIfPossible() {
    QO::C().Pellix().NotifyRewardedVideoButtonShown(Placement());
}

std::shared_ptr<IMSInteractionZone> RewardedVideoButtonView::TryGetIZone() const {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (ims == nullptr)
        return nullptr;
    const auto zones = ims->Model().GetBannersByLocation(bannerLocation);
    return zones.empty() ? nullptr : zones.front();
}

bool RewardedVideoButtonView::IsContextGood(const QuarloGood& good) {
    return good.TypeCode() == CONTEXT_GOOD_TYPE && good.ID == CONTEXT_GOOD_ID;
}

std::optional<float> RewardedVideoButtonView::GetRewardMultiplier(
    const QuarloGoodsList& goods) const {
    // The first context good decides and later ones are ignored. The division drops the remainder
    // before the conversion to float: a quantity of 250 gives 2 + 1 = 3, and 40 gives 0 + 1 = 1.
    for (const auto& good : goods.Goods) {
        if (good != nullptr && IsContextGood(*good))
            // Whole hundreds only: 150 promises X2, as the server pays it.
            return static_cast<float>(good->Quantity / 100 + 1);
    }
    return std::nullopt;
}

void RewardedVideoButtonView::ShowRewards(const QuarloGoodsList& goods) {
    // Stored because ShowRewardedVideo reports it after a paid claim; an empty value there means
    // that goods were promised.
    rewardsMultiplier = GetRewardMultiplier(goods);
    if (!rewardsMultiplier) {
        if (multiplierText)
            multiplierText->SetText(ADDITIVE_REWARDS_TEXT);
        if (textPanel)
            textPanel->SetActive(false);
        if (goodsPanel)
            goodsPanel->SetActive(true);
        // ShowGoods takes the list by value, since it waits for templates and can outlive the
        // caller's local list.
        engine::Forget(Run(&RewardedVideoButtonView::ShowGoods, this, goods),
                       "RewardedVideoButtonView.ShowGoods");
        return;
    }
    // With a quantity of 150 and the default text, "X{0}" becomes "X2", followed by "Rewards" on
    // the next line.
    if (multiplierText)
        multiplierText->SetText(
            FormatPlaceholder(_multiplicativeRewardsText, FormatMultiplier(*rewardsMultiplier)));
    if (textPanel)
        textPanel->SetActive(true);
    if (goodsPanel)
        goodsPanel->SetActive(false);
}

engine::Task<void> RewardedVideoButtonView::ShowGoods(QuarloGoodsList goods) {
    if (!goodsContainer) {
        QuarloLogger::Warn("goods container reference is missing, cannot show video reward goods");
        co_return;
    }
    // The children are collected before the first Destroy, so the loop does not walk a list that
    // changes under it. Views of an earlier refresh go away even when the new list is empty.
    std::vector<engine::Transform*> old = goodsContainer->Children();
    for (engine::Transform* child : old)
        engine::Destroy(&child->GameObject());
    for (const auto& good : goods.Goods) {
        if (good == nullptr)
            continue;
        std::shared_ptr<engine::Template> view =
            co_await QuarloGoodsViewManager::GetGoodViewTemplate(*good, GoodSize::Medium);
        if (view == nullptr) {
            // A missing template costs only this good; the remaining ones are still placed.
            QuarloLogger::Warn("good view template is missing for " + good->ToString() +
                               ", cannot show video reward goods");
            continue;
        }
        // The container can be destroyed while the template is awaited, so the test at the top is
        // not enough and is repeated after each wait.
        if (!goodsContainer)
            co_return;
        engine::GameObject* copy = view->Instantiate(goodsContainer.Get());
        if (copy == nullptr)
            continue;
        if (auto* goodView = copy->GetComponent<QuarloGoodView>())
            goodView->Init(*good);
    }
}

engine::Task<void> RewardedVideoButtonView::RebuildLayout() {
    for (int32_t frame = 0; frame < LAYOUT_REBUILD_FRAMES; ++frame) {
        // Waiting comes before the rebuild, so the first pass happens one frame after enabling,
        // and the panel is tested again after each wait because it may be gone by then.
        co_await engine::NextFrame();
        if (!goodsPanel)
            co_return;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&goodsPanel->Transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

engine::Task<void> RewardedVideoButtonView::ShowRewardedVideo() {
    // The double-click guard lapses while a video plays: one tap, one flow.
    if (m_flowRunning)
        co_return;
    FlowScope scope(engine::Ref<RewardedVideoButtonView>(this), m_flowRunning);
    // Failures report -1, which keeps them apart from an empty multiplier, the value for a paid
    // reward made of goods.
    std::optional<float> failed = -1.0f;
    QuarloAdManager* ads = QO::C().Ads();
    // Without an ad manager no video can play: the same as not watched.
    bool watched = false;
    if (ads != nullptr)
        watched = co_await ads->ShowRewardedVideoAd(Placement());
    if (!watched) {
        m_onVideoEnded.Invoke(false, nullptr, failed);
        co_return;
    }
    std::function<void()> closed;
    if (showRewardOverlay) {
        // The overlay may be closed after this button is destroyed, so the callback checks a Ref
        // before raising the event.
        engine::Ref<RewardedVideoButtonView> self(this);
        closed = [self] {
            if (self)
                self->InvokePopupCloseEvent();
        };
    }
    const BonusResponse response = co_await QO::C().Bonus().ClaimDynamicVideoBonus(
        iZone, 0, true, std::move(closed), showRewardOverlay);
    // A refused claim gives listeners the same report as an unwatched video. The button is not
    // hidden on this path, and the flag is released on return, so the player can click again.
    if (!response.Success() || response.BonusAwards() == nullptr) {
        m_onVideoEnded.Invoke(false, nullptr, failed);
        co_return;
    }
    QuarloGoodsList reward;
    // The context good only carries the multiplier and is not a reward, so it is left out. The
    // rest are deep copies, which keeps listeners' changes out of the response's own goods.
    for (const auto& good : response.BonusAwards()->goodsList.Goods)
        if (good != nullptr && !IsContextGood(*good))
            reward.Goods.push_back(good->DeepCopy());
    // Hidden before the report, so listeners already find the offer gone. It returns only when a
    // later refresh finds a valid zone.
    SetShown(false);
    m_onVideoEnded.Invoke(true, &reward, rewardsMultiplier);
}

void RewardedVideoButtonView::InvokePopupCloseEvent() {
    m_onRewardPopupClosed.Invoke();
}

// Prints two decimals and trims from the right: 2.5 goes from "2.50" to "2.5", and 2 from "2.00"
// to "2." to "2". The point stops the trimming, so 10 stays "10" and does not become "1".
std::string RewardedVideoButtonView::FormatMultiplier(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string s = text;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    // A tiny negative value such as -0.001 prints as "-0.00" and trims to "-0", which is shown as
    // plain zero.
    return s == "-0" ? "0" : s;
}

std::string RewardedVideoButtonView::FormatPlaceholder(std::string format,
                                                       const std::string& value) {
    // The search goes on behind the inserted value, so a value that itself contains "{0}" is not
    // expanded again and cannot keep the loop running. The 3 is the length of "{0}".
    for (std::size_t at = format.find("{0}"); at != std::string::npos;
         at = format.find("{0}", at + value.size()))
        format.replace(at, 3, value);
    return format;
}
