/*
 * Gives the daily slot views their shared lookups and their prize box. ShowDailyText and
 * ShowDailyIcon start tasks that are not awaited; each reads _challengeModel, waits for its lookup
 * and writes to the target only if that still exists. TogglePrizeBox opens or closes the box on a
 * click and starts a cancellable wait that closes it. While enabled, a view also refreshes its
 * texts on each language change.
 */
#include "missions/views/DailyChallengeBaseView.h"

#include <chrono>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/content/ChallengeContent.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/views/ChallengePanelView.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/logging/QuarloLogger.h"

void DailyChallengeBaseView::Enabled() {
    if (QuarloLocalizationController* localization = QuarloLocalizationController::Instance()) {
        localization->OnLanguageChanged.Add(this, &DailyChallengeBaseView::OnLanguageChanged);
        // Remembers that the listener was really added, as the controller may not exist yet when
        // the view is enabled.
        m_subscribedToLanguage = true;
    }
}

void DailyChallengeBaseView::Disabled() {
    // The controller is looked up again because it may be gone by the time the view is disabled.
    if (m_subscribedToLanguage)
        if (QuarloLocalizationController* localization = QuarloLocalizationController::Instance())
            localization->OnLanguageChanged.Remove(this,
                                                   &DailyChallengeBaseView::OnLanguageChanged);
    m_subscribedToLanguage = false;
}

void DailyChallengeBaseView::OnLanguageChanged() {
    UpdateTexts();
}

engine::Task<std::shared_ptr<const engine::Sprite>> DailyChallengeBaseView::GetDailyChallengeIcon(
    ChallengeTypes curChallengeType, ChallengeStatus challengeStatus) {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr)
        co_return nullptr;
    auto loading = controller->GetContentContainers();
    // False means there is no content to search, and the icon ends up null.
    if (!co_await loading)
        co_return nullptr;
    // Looked up again after the await: the instance found before it may no longer be there.
    controller = QuarloMissionController::Instance();
    if (controller == nullptr || !controller->MissionsContentContainer)
        co_return nullptr;
    // Content specific to this challenge wins; the general entry for its type is only the
    // fallback.
    const ChallengeContent* content =
        ChallengePanelView::SubContentOf(_challengeModel.get(), curChallengeType);
    if (content == nullptr) {
        const auto& all = controller->MissionsContentContainer->ChallengesContent();
        const auto entry = all.find(curChallengeType);
        content = entry == all.end() ? nullptr : &entry->second;
    }
    if (content == nullptr)
        co_return nullptr;
    const DailyChallengeIcons& icons = content->ChallengeIcons.DailyChallengeIcons;
    // A completed challenge keeps the active icon, and a state other than these three has none.
    switch (challengeStatus) {
        case ChallengeStatus::Awarded:
            co_return icons.AwardedIcon;
        case ChallengeStatus::Active:
        case ChallengeStatus::Completed:
            co_return icons.ActiveIcon;
        default:
            co_return nullptr;
    }
}

engine::Task<std::string> DailyChallengeBaseView::GetDailyChallengeText(
    std::shared_ptr<QuarloChallengeModel> curChallengeModel) {
    return ChallengePanelView::LookUpChallengeText(curChallengeModel, curChallengeModel);
}

void DailyChallengeBaseView::ShowDailyText(engine::Ref<engine::Text> text) {
    // The target travels as a Ref held by value in the coroutine, so it stays usable across the
    // wait even if the view's field changes.
    engine::Forget(Run(&DailyChallengeBaseView::ShowDailyTextBody, this, std::move(text)),
                   "DailyChallengeBaseView.UpdateTexts");
}

engine::Task<void> DailyChallengeBaseView::ShowDailyTextBody(engine::Ref<engine::Text> text) {
    if (!_challengeModel)
        co_return;
    auto lookup = GetDailyChallengeText(_challengeModel);
    // The text object is resolved after this wait, not before, as it can be destroyed meanwhile.
    const std::string shown = co_await lookup;
    if (engine::Text* target = text.Get())
        target->SetText(shown);
}

void DailyChallengeBaseView::ShowDailyIcon(engine::Ref<engine::Image> image,
                                           ChallengeStatus status) {
    engine::Forget(Run(&DailyChallengeBaseView::ShowDailyIconBody, this, std::move(image), status),
                   "DailyChallengeBaseView.UpdateVisuals");
}

engine::Task<void> DailyChallengeBaseView::ShowDailyIconBody(engine::Ref<engine::Image> image,
                                                             ChallengeStatus status) {
    if (!_challengeModel)
        co_return;
    auto lookup = GetDailyChallengeIcon(_challengeModel->ChallengeType(), status);
    std::shared_ptr<const engine::Sprite> icon = co_await lookup;
    // A null icon is passed on too, so a lookup that finds nothing replaces the sprite shown
    // before.
    if (engine::Image* target = image.Get())
        target->SetSprite(std::move(icon));
}

void DailyChallengeBaseView::TogglePrizeBox(engine::Ref<engine::Animator> animator,
                                            float waitSeconds,
                                            std::optional<engine::CancellationTokenSource>& source,
                                            bool* visible) {
    // Stops the wait of the previous click, which would otherwise close a box reopened since. With
    // a wait of 3 seconds, clicks at 0, 1 and 2 open, close and reopen the box, and it closes at
    // 5, not at 3.
    if (source)
        source->Cancel();
    // A cancelled source stays cancelled, so each click needs a new one or its wait would end at
    // once.
    source.emplace();
    // The flag, not the animator, decides the direction, so the toggle keeps working without an
    // animator.
    if (*visible) {
        if (engine::Animator* shown = animator.Get())
            shown->SetTrigger(TOOLTIP_OUT_ANIM);
        *visible = false;
        return;
    }
    if (engine::Animator* shown = animator.Get())
        shown->SetTrigger(TOOLTIP_IN_ANIM);
    *visible = true;
    // The wait gets its own token, not the source, which the next click replaces while this wait
    // may still be pending. The visible pointer must stay valid until the wait ends; the active
    // view passes one of its own fields.
    engine::Forget(Run(&DailyChallengeBaseView::ClosePrizeBoxAfter, this, std::move(animator),
                       waitSeconds, source->Token(), visible),
                   "DailyChallengeBaseView.PrizesToolTip");
}

engine::Task<void> DailyChallengeBaseView::ClosePrizeBoxAfter(
    engine::Ref<engine::Animator> animator, float waitSeconds, engine::CancellationToken token,
    bool* visible) {
    const int32_t ms = GeneralUtilities::ToMiliseconds(waitSeconds);
    auto wait = engine::Delay(std::chrono::milliseconds(ms), token);
    // False when the token was cancelled, true when the full time went by.
    const bool waited = co_await wait;
    if (!waited) {
        // A later click already closed or reopened the box: leave it to that
        // click.
        QuarloLogger::Info("Operation cancelled");
        co_return;
    }
    // The flag is cleared even when the animator is gone, so that the next click opens the box.
    if (engine::Animator* shown = animator.Get())
        shown->SetTrigger(TOOLTIP_OUT_ANIM);
    *visible = false;
}
