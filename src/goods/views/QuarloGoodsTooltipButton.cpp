/*
 * Runs the button that stands for the goods a list has no room for: it shows their number or an
 * icon, opens a tooltip with them and plays their trails. Initialize has to come first, because it
 * stores the goods, the settings and the rectangle that the click handler and the trails work
 * from. The tooltip is made at the first click and reused until UpdateView or the button's
 * destruction removes it. When it starts to hide, a timed lock can keep further clicks from
 * opening it again.
 */
#include "goods/views/QuarloGoodsTooltipButton.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "goods/kinds/GoodFake.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsListTooltipView.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// One shared set of ids for all buttons, used until the setter replaces it; a button's own ids or
// those passed to Initialize take precedence.
struct IconDefaults {
    std::vector<int32_t> ids{62, 63, 64, 65, 66, 67, 68, 69, 70, 71};
};

engine::Task<bool> WaitSeconds(float seconds) {
    return engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds)));
}

// Destroys a trail copy once its animation has ended.
engine::Task<void> DestroyAfterTrail(engine::Ref<QuarloGoodView> trail) {
    if (!trail)
        co_return;
    co_await trail->PlaySecondaryTrailAnimation(true);
    // Tested again because the view can be destroyed by others while its animation is awaited.
    if (trail)
        engine::Destroy(&trail->GameObject());
}

}  // namespace

const std::vector<int32_t>& QuarloGoodsTooltipButton::DefaultTooltipButtonIconFakeGoodIDs() {
    return engine::WorldScoped<IconDefaults>::GetOrCreate().ids;
}

void QuarloGoodsTooltipButton::SetDefaultTooltipButtonIconFakeGoodIDs(
    std::vector<int32_t> newTooltipButtonIconFakeGoodIDs) {
    engine::WorldScoped<IconDefaults>::GetOrCreate().ids =
        std::move(newTooltipButtonIconFakeGoodIDs);
}

// Works on copies of the goods and settings, so the caller's objects need not outlive the call. A
// null list counts as empty, and a null configuration selects the button's own.
void QuarloGoodsTooltipButton::Initialize(const QuarloGoodsList* remainingGoods,
                                          const QuarloGoodsTooltipConfig* overrideConfig,
                                          bool showGoodCount,
                                          const std::vector<int32_t>& overrideFakeGoodIds) {
    if (!rectTransform)
        rectTransform = GameObject().RectTransformOrNull();
    m_settings = overrideConfig ? *overrideConfig : config;
    goodsList = remainingGoods ? *remainingGoods : QuarloGoodsList();
    // Clears the pick of an earlier call, since UpdateView runs this method again on the same
    // button.
    fakeGoodIconId = 0;

    if (auto* button = GameObject().GetComponent<engine::Button>()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        // Cleared before adding, because Initialize can run repeatedly and one click would
        // otherwise reach ShowTooltip through several handlers.
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([this] { ShowTooltip(); });
    }

    OverrideFakeGoodIconIDs(overrideFakeGoodIds);
    if (icon) {
        // Besides choosing the icon, this takes the chosen good out of goodsList, so the tooltip
        // and the trails no longer include it.
        const bool iconFound = ValidateFakeGoodIdForIcon();
        const bool countShown = showGoodCount && !iconFound;
        if (goodsTextContainer)
            goodsTextContainer->GameObject().SetActive(countShown);
        if (goodsCountText)
            goodsCountText->GameObject().SetActive(countShown);
        if (iconFound) {
            LoadIcon(fakeGoodIconId);
            return;
        }
    }
    // Reached when there is no icon image or no good matched an icon id. The number counts list
    // entries, not their quantities: three entries give "+3" whatever amounts they hold.
    if (showGoodCount && goodsCountText)
        goodsCountText->SetText("+" + std::to_string(goodsList.Goods.size()));
}

void QuarloGoodsTooltipButton::UpdateView(const QuarloGoodsList* remainingGoods,
                                          const QuarloGoodsTooltipConfig* overrideConfig,
                                          bool showGoodCount,
                                          const std::vector<int32_t>& overrideFakeGoodIds) {
    // ShowTooltip reuses an existing tooltip, so without this step a click would still show the
    // earlier goods.
    DestroyTooltip();
    Initialize(remainingGoods, overrideConfig, showGoodCount, overrideFakeGoodIds);
}

void QuarloGoodsTooltipButton::OverrideFakeGoodIconIDs(
    const std::vector<int32_t>& overrideFakeGoodIds) {
    // Later sources win: the shared defaults, then the button's own ids, then a non-empty
    // argument.
    m_iconIds =
        fakeGoodIdsForIcon.empty() ? DefaultTooltipButtonIconFakeGoodIDs() : fakeGoodIdsForIcon;
    if (!overrideFakeGoodIds.empty())
        m_iconIds = overrideFakeGoodIds;
}

bool QuarloGoodsTooltipButton::ValidateFakeGoodIdForIcon() {
    const std::vector<const GoodFake*> fakes = std::as_const(goodsList).GetGoodsOfType<GoodFake>();
    if (m_iconIds.empty() || fakes.empty())
        return false;
    // The order of the goods decides, not that of the ids: with ids 62, 63 and goods 63, 62 the
    // icon is 63.
    for (const GoodFake* fake : fakes) {
        if (std::find(m_iconIds.begin(), m_iconIds.end(), fake->ID) != m_iconIds.end()) {
            fakeGoodIconId = fake->ID;
            // This assignment frees the goods that fakes points to, so the id is read before it
            // and the loop must end right after it.
            goodsList = FilterFakeGoodUsedAsIcon();
            return true;
        }
    }
    return false;
}

QuarloGoodsList QuarloGoodsTooltipButton::FilterFakeGoodUsedAsIcon() {
    QuarloGoodsList filtered;
    filtered.AccumulateGoods(goodsList, true);
    if (fakeGoodIconId > 0) {
        std::erase_if(filtered.Goods, [this](const std::unique_ptr<QuarloGood>& good) {
            // typeid on a reference yields the good's actual class. The match is exact, so with
            // icon id 62 a good of another kind that also has id 62 stays in the list.
            const QuarloGood& kind = *good;
            return typeid(kind) == typeid(GoodFake) && good->ID == fakeGoodIconId;
        });
    }
    return filtered;
}

void QuarloGoodsTooltipButton::LoadIcon(int32_t iconFakeGoodId) {
    // The callback holds its own reference to the image instead of the button, so a sprite that
    // arrives after the image is gone is dropped. A null sprite leaves the current picture in
    // place.
    engine::Ref<engine::Image> image = icon;
    engine::Forget(QuarloGoodsViewManager::GetFakeGoodSprite(
                       iconFakeGoodId,
                       [image](std::shared_ptr<const engine::Sprite> sprite) {
                           if (sprite && image)
                               image->SetSprite(std::move(sprite));
                       }),
                   "QuarloGoodsTooltipButton.LoadIcon");
}

void QuarloGoodsTooltipButton::ShowTooltip() {
    if (!canOpenTooltip)
        return;
    if (!tooltip)
        CreateTooltip(goodsList, nullptr);
    // CreateTooltip leaves the reference empty when the template or its goods tooltip is missing;
    // the click then does nothing more.
    if (!tooltip)
        return;
    tooltip->Reposition();
    tooltip->PlayShowAnimation();
}

void QuarloGoodsTooltipButton::CreateTooltip(const QuarloGoodsList& remainingGoods,
                                             const QuarloGoodsTooltipConfig* overrideConfig) {
    if (!tooltipTemplate || !rectTransform) {
        QuarloLogger::Warn("QuarloGoodsTooltipButton has no tooltip template to open.");
        return;
    }
    engine::GameObject* made = tooltipTemplate->Instantiate(rectTransform.Get());
    auto* view = made ? made->GetComponent<QuarloGoodsListTooltipView>() : nullptr;
    if (!view) {
        QuarloLogger::Warn("QuarloGoodsTooltipButton's tooltip template has no goods tooltip.");
        // Removes the instance that turned out unusable, so that repeated clicks do not pile up
        // stray children under the button.
        if (made)
            engine::Destroy(made);
        return;
    }
    made->Transform().SetAsLastSibling();
    tooltip = view;
    view->Initialize(&remainingGoods, *rectTransform,
                     overrideConfig ? overrideConfig : &m_settings);
    // The listener tests this reference first, so a hide animation that begins after the button is
    // destroyed starts no lock.
    engine::Ref<QuarloGoodsTooltipButton> self(this);
    view->OnHideAnimStart.Add([self] {
        if (self)
            engine::Forget(self->Run(&QuarloGoodsTooltipButton::OnTooltipClosedByTouch, self.Get()),
                           "QuarloGoodsTooltipButton.OnTooltipClosedByTouch");
    });
}

engine::Task<void> QuarloGoodsTooltipButton::OnTooltipClosedByTouch() {
    const float seconds = m_settings.CloseProtectionInSeconds;
    if (seconds <= 0)
        co_return;
    // ShowTooltip returns early while this is false. With a setting of 0.5, clicks in the half
    // second after hiding begins are ignored; zero or less sets no lock.
    canOpenTooltip = false;
    co_await WaitSeconds(seconds);
    canOpenTooltip = true;
}

void QuarloGoodsTooltipButton::DestroyTooltip() {
    if (tooltip)
        engine::Destroy(&tooltip->GameObject());
    // Cleared at once so that the next click makes a new tooltip instead of using the one being
    // destroyed.
    tooltip = nullptr;
}

void QuarloGoodsTooltipButton::Destroyed() {
    DestroyTooltip();
}

engine::Task<void> QuarloGoodsTooltipButton::PlaySecondaryTrail(
    float delay, engine::Transform* parentContainer, float individualSecondaryTrailDelayInSeconds) {
    // The container is passed on as a reference that can be tested, because it may be destroyed
    // during the waits.
    return Run(&QuarloGoodsTooltipButton::SecondaryTrail, this, delay,
               engine::Ref<engine::Transform>(parentContainer),
               individualSecondaryTrailDelayInSeconds);
}

engine::Task<void> QuarloGoodsTooltipButton::SecondaryTrail(
    float delay, engine::Ref<engine::Transform> parentContainer,
    float individualSecondaryTrailDelayInSeconds) {
    // A single good plays no trail. A good used as the icon has already left the list, so two
    // goods of which one became the icon also end here.
    if (goodsList.Goods.size() < 2)
        co_return;
    if (delay > 0)
        co_await WaitSeconds(delay);
    const float interval =
        individualSecondaryTrailDelayInSeconds == 0 ? 0.5f : individualSecondaryTrailDelayInSeconds;
    const std::shared_ptr<QuarloGoodViewConfig>& trailConfig =
        QuarloGoodsViewManager::DefaultSecondaryTrailConfig();
    const GoodSize size = trailConfig ? trailConfig->goodSize : GoodSize::Small;
    // Half a good's width, used as the sideways offset; it stays 0 for a size not handled below.
    float halfStep = 0;
    if (size == GoodSize::Large)
        halfStep = static_cast<float>(m_settings.largeGoodSize.x) / 2;
    else if (size == GoodSize::Medium)
        halfStep = static_cast<float>(m_settings.mediumGoodSize.x) / 2;
    else if (size == GoodSize::Small)
        halfStep = static_cast<float>(m_settings.smallGoodSize.x) / 2;

    // The goods are copied: an UpdateView during the waits replaces them.
    const QuarloGoodsList goods = goodsList;
    const auto templates =
        co_await QuarloGoodsViewManager::GetGoodViewTemplatesConcurrently(goods, size);
    for (std::size_t k = 0; k < goods.Goods.size(); ++k) {
        const QuarloGood& good = *goods.Goods[k];
        const auto viewTemplate = QuarloGoodsViewManager::TemplateForGood(templates, good);
        // A good without a template is passed over without a wait, though it still counts in k and
        // so in the choice of side.
        if (!viewTemplate)
            continue;
        engine::GameObject* made = viewTemplate->Instantiate(&Transform());
        auto* view = made ? made->GetComponent<QuarloGoodView>() : nullptr;
        if (!view) {
            if (made)
                engine::Destroy(made);
            continue;
        }
        view->Init(good, trailConfig);
        made->SetName("SecondaryTrail" + std::string(good.TypeCode()));
        if (auto* rect = made->RectTransformOrNull()) {
            rect->SetAnchorMin({0.5f, 1});
            rect->SetAnchorMax({0.5f, 1});
            rect->SetPivot({0.5f, 0});
            // The anchors and pivot put the view's bottom centre on the button's top edge. Views
            // then alternate sides: with a width of 75, k = 0 sits at 37.5 and k = 1 at -37.5.
            rect->SetAnchoredPosition({k % 2 == 0 ? halfStep : -halfStep, 0});
        }
        // Moved only after being placed relative to the button; keeping the world position leaves
        // it there under the new parent.
        if (parentContainer)
            made->Transform().SetParent(parentContainer.Get(), engine::KeepWorld::Yes);
        // Not awaited, so a trail may still be running when the next one starts; the interval
        // below sets the distance between starts.
        engine::Forget(DestroyAfterTrail(engine::Ref<QuarloGoodView>(view)),
                       "QuarloGoodsTooltipButton.PlaySecondaryTrail");
        co_await WaitSeconds(interval);
    }
}
