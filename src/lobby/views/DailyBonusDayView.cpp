/*
 * Draws one day of the daily bonus as collected, current or future, and carries out its claim.
 * InitDayItem stores the callbacks and sprites, binds the button and picks the state by comparing
 * the day with the next step. A click turns the button off and hands the day to claimCallback; the
 * answer either moves the day to collected, with a coin trail, or turns the button on again.
 * Entitlement is not stored here but read from the bonus model when the current day is drawn.
 */
#include "lobby/views/DailyBonusDayView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/localisation/LocalizationManager.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/model/QuarloDailyBonus.h"
#include "platform/common/ActionUtilities.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "ui/GoodsPanelGroupView.h"

namespace {

const QuarloDailyBonus* ModelDailyBonus() {
    QuarloBonusModel* model = QuarloBonusController::Instance().Model();
    return model != nullptr ? dynamic_cast<const QuarloDailyBonus*>(
                                  model->FindBonus(QuarloBonus::BonusTypes::Daily))
                            : nullptr;
}

}  // namespace

void DailyBonusDayView::InitDayItem(std::shared_ptr<const engine::Sprite> selectedSprite,
                                    std::shared_ptr<const engine::Sprite> notSelectedSprite,
                                    int32_t dayIndex, int32_t nextStep,
                                    const QuarloGoodsList& goods, ClaimCallback onClaim,
                                    std::function<void()> onTrailComplete,
                                    std::shared_ptr<const engine::Sprite> extraBottomSprite,
                                    std::shared_ptr<const engine::Sprite> extraBGSprite) {
    // These members are set before a state is picked below, because SetCollected and SetCurrDay
    // read the sprites from them.
    claimCallback = std::move(onClaim);
    coinsTrailComplete = std::move(onTrailComplete);
    selectedBGImage = std::move(selectedSprite);
    notSelectedBGImage = std::move(notSelectedSprite);
    dayViewIndex = dayIndex;
    BindClaimButton();
    // The big-day layout needs both sprites; with only one, the day keeps its normal size.
    if (extraBottomSprite && extraBGSprite)
        AdjustForBigDay(std::move(extraBottomSprite), std::move(extraBGSprite));
    // With nextStep 3, days 1 and 2 are collected, day 3 is current and day 4 onwards is future.
    // False skips the trail, as these days were collected before the view was set up.
    if (dayViewIndex < nextStep)
        SetCollected(false);
    else if (dayViewIndex == nextStep)
        SetCurrDay(dayViewIndex);
    else
        SetFutureDay(dayViewIndex);
    // The panel gets a pointer and its update is not awaited, so the goods are copied into a
    // member that outlives the caller's list.
    m_goods = goods;
    if (quarloGoodsPanelHolder)
        engine::Forget(
            Run([this]() { return quarloGoodsPanelHolder->UpdateGoodsRewardedView(&m_goods); }),
            "DailyBonusDayView.UpdateGoodsRewardedView");
}

void DailyBonusDayView::AdjustForBigDay(std::shared_ptr<const engine::Sprite> extraBottomSprite,
                                        std::shared_ptr<const engine::Sprite> extraBGSprite) {
    if (extraImage) {
        extraImage->SetEnabled(true);
        extraImage->SetSprite(std::move(extraBottomSprite));
        extraImage->SetNativeSize();
    }
    if (extraBGImage) {
        extraBGImage->SetEnabled(true);
        // Copied rather than moved, since the mask below needs the same sprite.
        extraBGImage->SetSprite(extraBGSprite);
    }
    if (extraMaskImage)
        extraMaskImage->SetSprite(extraBGSprite);
    // Only the height changes. The width is passed back as it was, as are the panel's x position
    // and z scale below.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&Transform()))
        rect->SetSizeDelta({rect->SizeDelta().x, BIG_DAY_HEIGHT});
    if (quarloGoodsPanelHolder) {
        engine::Transform& panel = quarloGoodsPanelHolder->Transform();
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&panel))
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, BIG_DAY_COINS_POS});
        const engine::Vector3 scale = panel.LocalScale();
        panel.SetLocalScale({BIG_DAY_COINS_SCALE, BIG_DAY_COINS_SCALE, scale.z});
    }
}

void DailyBonusDayView::SetCollected(bool fireTrailEvent) {
    if (!IsAlive())
        return;
    SetTitle(TranslationOr(COLLECTED, _collectedText));
    if (title)
        title->SetColor(normalDayColor);
    if (titleBGImage)
        titleBGImage->SetSprite(notSelectedBGImage);
    SetShown(selectedIndication, false);
    // Without a trail the collected mark appears at once; with one it waits until the trail has
    // ended.
    if (!fireTrailEvent) {
        SetShown(collectedGroup, true);
        return;
    }
    engine::Forget(Run(&DailyBonusDayView::ShowCollectedAfterTrail, this),
                   "DailyBonusDayView.SetCollected");
}

engine::Task<void> DailyBonusDayView::ShowCollectedAfterTrail() {
    if (quarloGoodsPanelHolder)
        co_await quarloGoodsPanelHolder->RunSecondaryTrail();
    // Called even when there is no goods panel and so no trail, so that whoever counts on the
    // callback still gets it.
    ActionUtilities::SafeCall(coinsTrailComplete);
    SetShown(collectedGroup, true);
}

void DailyBonusDayView::SetCurrDay(int32_t index) {
    const QuarloDailyBonus* daily = ModelDailyBonus();
    // Being the next day is not enough for a claim: the model's bonus must be entitled too.
    // Otherwise, or without a model, the day shows its number and the button is off. The inner
    // glow is shown in both cases.
    if (daily != nullptr && daily->IsEntitled()) {
        SetTitle(TranslationOr(TODAY, _readyToCollectText));
        if (title)
            title->SetColor(todayColor);
        SetShown(selectedIndication, true);
        SetClaimEnabled(true);
        if (titleBGImage)
            titleBGImage->SetSprite(selectedBGImage);
    } else {
        SetTitle(TranslationOr(DAY, _dayText) + " " + std::to_string(index));
        SetClaimEnabled(false);
    }
    SetShown(_innerGlow, true);
}

void DailyBonusDayView::SetFutureDay(int32_t index) {
    const std::string day = TranslationOr(DAY, _dayText);
    const std::string number = std::to_string(index);
    // The number goes before the word in right-to-left languages: for the word "Day" and index 5
    // this gives "5 Day" there and "Day 5" elsewhere.
    SetTitle(engine::LocalizationManager::IsRight2Left() ? number + " " + day : day + " " + number);
}

void DailyBonusDayView::ButtonDayClicked() {
    // Turned off before the callback runs, so a second tap cannot send another claim while the
    // first is pending. Only a failed answer turns it on again.
    SetClaimEnabled(false);
    if (!claimCallback)
        return;
    // The answer may come after the view is destroyed, so the lambda holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<DailyBonusDayView> self(this);
    claimCallback(dayViewIndex, [self](bool success) {
        if (!self)
            return;
        if (success)
            self->SetCollected(true);
        else
            self->SetClaimEnabled(true);
    });
}

bool DailyBonusDayView::ClaimEnabled() const {
    return claimButton && claimButton->Interactable();
}

std::string DailyBonusDayView::TitleText() const {
    return title ? title->GetText() : std::string();
}

std::string DailyBonusDayView::TranslationOr(const char* term, const std::string& fallback) {
    // A missing translation and an empty one are treated alike: both give the fallback.
    std::string text = engine::LocalizationManager::GetTranslation(term).value_or("");
    return text.empty() ? fallback : text;
}

void DailyBonusDayView::SetTitle(const std::string& text) {
    if (title)
        title->SetText(text);
}

void DailyBonusDayView::SetClaimEnabled(bool enabled) {
    if (claimButton)
        ButtonUtils::GetButtonDoubleClickProtection(*claimButton).SetButtonEnabled(enabled);
}

void DailyBonusDayView::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void DailyBonusDayView::BindClaimButton() {
    // The flag keeps a repeated InitDayItem from binding the click twice. It is set only after a
    // real binding, so a call made without a button does not block a later one.
    if (!claimButton || m_buttonBound)
        return;
    ButtonDoubleClickProtection& protection =
        ButtonUtils::GetButtonDoubleClickProtection(*claimButton);
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction([this] { ButtonDayClicked(); });
    m_buttonBound = true;
}
