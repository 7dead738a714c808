#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"

class IMSInteractionZone;
namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// A button that offers a reward for watching a rewarded video wherever the
// server placed a video zone: the first banner zone of bannerLocation decides
// whether the button shows and what it promises (a multiplier read from the
// display-only good "BF" 1001 of its first action's "gLt" goods, or the goods
// themselves as small good views). A click plays the video through the ad
// manager, claims the zone's dynamic video bonus and reports the outcome on
// OnVideoEnded. The button refreshes itself whenever a new in-app-message
// document has been parsed.
//
//   button.Init([](bool watched, const QuarloGoodsList* reward, auto) {...});
//
// One click flow runs at a time. Main thread only.
class RewardedVideoButtonView : public engine::Component {
public:
    static constexpr int32_t CONTEXT_GOOD_ID = 1001;
    static constexpr const char* CONTEXT_GOOD_TYPE = "BF";
    static constexpr const char* ADDITIVE_REWARDS_TEXT = "+";

    // The outcome of a click: watched and paid, the paid goods without the
    // context good (null after a failure; alive for the call only) and the
    // multiplier shown (-1 after a failure, none for goods).
    using VideoEndedEvent = engine::Event<bool, const QuarloGoodsList*, std::optional<float>>;
    using VideoEndedAction =
        std::function<void(bool, const QuarloGoodsList*, std::optional<float>)>;

    RewardedVideoButtonView();

    VideoEndedEvent& OnVideoEnded() { return m_onVideoEnded; }
    // The reward popup shown after a claim was closed (showRewardOverlay).
    engine::Event<>& OnRewardPopupClosed() { return m_onRewardPopupClosed; }
    const std::string& Location() const { return bannerLocation; }

    // Scene fields.
    std::string bannerLocation;
    // The ad placement; bannerLocation when empty.
    std::string customPlacementName;
    engine::Ref<engine::Transform> goodsContainer;
    engine::Ref<engine::GameObject> goodsPanel;
    bool initSelf = false;
    engine::Ref<engine::Text> multiplierText;
    bool showRewardOverlay = false;
    engine::Ref<engine::GameObject> textPanel;
    // One placeholder for the multiplier.
    std::string _multiplicativeRewardsText = "X{0}\nRewards";

    // Subscribes the refresh to parsed documents (once), adds defaultAction
    // to OnVideoEnded (an empty one adds nothing) and refreshes the button.
    virtual void Init(VideoEndedAction defaultAction);
    // Whether the zone of the last refresh can be offered; Info lines say why
    // not.
    virtual bool ValidateIZone() const;
    // Hides the button, reads the location's first zone and, when it is
    // valid, shows the button with its promise. The document is not read.
    virtual void UpdateButton(const engine::Json& imsData);
    // Tells the publisher bridge that a video button is on screen.
    virtual void NotifyAdSystemIfPossible();
    // The location's first banner zone, or null.
    virtual std::shared_ptr<IMSInteractionZone> TryGetIZone() const;
    // The caption and panels of the promise; goods go to ShowGoods.
    virtual void ShowRewards(const QuarloGoodsList& goods);
    // One good view per good under goodsContainer; completes when placed.
    virtual engine::Task<void> ShowGoods(QuarloGoodsList goods);
    // 1 + quantity / 100 (whole numbers) of the first "BF" 1001 good; none
    // without it.
    virtual std::optional<float> GetRewardMultiplier(const QuarloGoodsList& goods) const;
    // The click flow: video, claim, report. A click while one runs starts
    // nothing.
    virtual engine::Task<void> ShowRewardedVideo();
    virtual void InvokePopupCloseEvent();

    // Whether a click flow is running (video or claim).
    bool IsFlowRunning() const { return m_flowRunning; }
    const std::shared_ptr<IMSInteractionZone>& Zone() const { return iZone; }
    std::optional<float> RewardsMultiplier() const { return rewardsMultiplier; }

    // "0.##": the value with at most two decimals, none when whole.
    static std::string FormatMultiplier(float value);
    // format with every "{0}" replaced by value.
    static std::string FormatPlaceholder(std::string format, const std::string& value);
    // Whether good is the display-only good that carries the multiplier.
    static bool IsContextGood(const QuarloGood& good);

protected:
    void Start() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

    // Shows or hides the button's own object; its own hiding keeps the
    // subscription to parsed documents, so that the next document can show
    // it again.
    void SetShown(bool shown);

    engine::Ref<engine::Button> button;
    std::shared_ptr<IMSInteractionZone> iZone;
    std::optional<float> rewardsMultiplier;
    bool _wasInitiated = false;

private:
    void Subscribe();
    void Unsubscribe();
    void AddClickListener();
    std::string Placement() const;
    engine::Task<void> RebuildLayout();
    engine::Task<void> ClickFlow();

    VideoEndedEvent m_onVideoEnded;
    engine::Event<> m_onRewardPopupClosed;
    bool m_flowRunning = false;
    bool m_hidingSelf = false;
};
