#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/QuarloGoodsTooltipConfig.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
class QuarloGoodsListTooltipView;

// The last cell of an overflowing goods list: shows "+N" (how many goods did
// not fit) or, when one of them is a fake good of its icon list, that fake
// good's picture; a press opens a tooltip listing those goods. The tooltip
// is made on the first press and reused; right after it starts to hide the
// button ignores presses for the settings' close protection, so the tap
// that closes it does not reopen it. Destroying the button destroys its
// tooltip. Main thread only.
class QuarloGoodsTooltipButton : public engine::Component {
public:
    static constexpr std::string_view REMAINING_GOODS_TEXT = "+{0}";

    // The icon ids of buttons without their own list: 62 to 71 until
    // replaced; back to those when the world resets.
    static const std::vector<int32_t>& DefaultTooltipButtonIconFakeGoodIDs();
    static void SetDefaultTooltipButtonIconFakeGoodIDs(
        std::vector<int32_t> newTooltipButtonIconFakeGoodIDs);

    // Template fields.
    QuarloGoodsTooltipConfig config;
    std::vector<int32_t> fakeGoodIdsForIcon;
    engine::Ref<engine::Text> goodsCountText;
    engine::Ref<engine::RectTransform> goodsTextContainer;
    engine::Ref<engine::Image> icon;
    std::shared_ptr<engine::Template> tooltipTemplate;

    // Binds the goods (an empty list when null) and the settings
    // (overrideConfig, else the button's own), takes over the press of the
    // button on this object, picks the icon or writes the count.
    virtual void Initialize(const QuarloGoodsList* remainingGoods,
                            const QuarloGoodsTooltipConfig* overrideConfig = nullptr,
                            bool showGoodCount = true,
                            const std::vector<int32_t>& overrideFakeGoodIds = {});
    // Destroys the tooltip (the next press makes a new one) and initialises
    // again.
    virtual void UpdateView(const QuarloGoodsList* remainingGoods,
                            const QuarloGoodsTooltipConfig* overrideConfig = nullptr,
                            bool showGoodCount = true,
                            const std::vector<int32_t>& overrideFakeGoodIds = {});
    // Plays a small rising copy of every good (with at least two goods),
    // after delay seconds and then one every individualSecondaryTrailDelay
    // (0 means 0.5 s), alternately half a cell right and left of the top
    // centre; under parentContainer when given. Completes after the last
    // wait; the copies destroy themselves when their animation ends.
    virtual engine::Task<void> PlaySecondaryTrail(float delay, engine::Transform* parentContainer,
                                                  float individualSecondaryTrailDelayInSeconds);
    // The press handler: opens the tooltip unless a close protection runs.
    virtual void ShowTooltip();

    // The goods behind the button (without the one shown as its icon).
    const QuarloGoodsList& GoodsList() const { return goodsList; }
    // The fake-good id shown as the icon; 0 when the count shows.
    int32_t FakeGoodIconId() const { return fakeGoodIconId; }
    bool CanOpenTooltip() const { return canOpenTooltip; }
    QuarloGoodsListTooltipView* Tooltip() const { return tooltip.Get(); }
    // The settings in force since Initialize.
    const QuarloGoodsTooltipConfig& Settings() const { return m_settings; }

protected:
    void Destroyed() override;

    virtual void OverrideFakeGoodIconIDs(const std::vector<int32_t>& overrideFakeGoodIds);
    virtual bool ValidateFakeGoodIdForIcon();
    virtual QuarloGoodsList FilterFakeGoodUsedAsIcon();
    virtual void LoadIcon(int32_t iconFakeGoodId);
    virtual void CreateTooltip(const QuarloGoodsList& remainingGoods,
                               const QuarloGoodsTooltipConfig* overrideConfig);
    virtual engine::Task<void> OnTooltipClosedByTouch();

    bool canOpenTooltip = true;
    int32_t fakeGoodIconId = 0;
    QuarloGoodsList goodsList;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<QuarloGoodsListTooltipView> tooltip;

private:
    engine::Task<void> SecondaryTrail(float delay, engine::Ref<engine::Transform> parentContainer,
                                      float individualSecondaryTrailDelayInSeconds);
    void DestroyTooltip();

    QuarloGoodsTooltipConfig m_settings;
    std::vector<int32_t> m_iconIds;
};
