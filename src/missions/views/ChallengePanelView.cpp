/*
 * Base of the challenge panels: Init binds a challenge and mission and starts the subclass's
 * UpdateTexts, and a language change starts it again. Text and icon lookups are coroutines that
 * wait for the controller's content, prefer the entry under the second target number and fall back
 * to the one for the challenge type. The countdown is a routine kept in timerCoroutine, started by
 * RestartMissionTimer and stopped when the panel is disabled. The static helpers take the bound
 * challenge as an argument, so they work without a panel.
 */
#include "missions/views/ChallengePanelView.h"

#include <chrono>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/GoodsClock.h"
#include "missions/content/ChallengeContent.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"

void ChallengePanelView::Init(std::shared_ptr<QuarloChallengeModel> challenge,
                              std::shared_ptr<QuarloMissionModel> mission) {
    // Comes first because a subclass calls this Init before RestartMissionTimer, which starts
    // nothing while the object is inactive in the hierarchy.
    GameObject().SetActive(true);
    curChallengeModel = std::move(challenge);
    curMissionModel = std::move(mission);
    RefreshTexts();
}

void ChallengePanelView::RefreshTexts() {
    engine::Forget(Run(&ChallengePanelView::UpdateTexts, this), "ChallengePanelView.UpdateTexts");
}

void ChallengePanelView::OnLanguageChanged() {
    RefreshTexts();
}

void ChallengePanelView::Enabled() {
    if (QuarloLocalizationController* localization = QuarloLocalizationController::Instance()) {
        localization->OnLanguageChanged.Add(this, &ChallengePanelView::OnLanguageChanged);
        // Records that the Add really happened, as there may be no localization controller at this
        // point; Disabled removes the listener only when this is set.
        m_subscribedToLanguage = true;
    }
}

void ChallengePanelView::Disabled() {
    if (m_subscribedToLanguage)
        if (QuarloLocalizationController* localization = QuarloLocalizationController::Instance())
            localization->OnLanguageChanged.Remove(this, &ChallengePanelView::OnLanguageChanged);
    m_subscribedToLanguage = false;
    // Enabled does not bring the countdown back; that takes another RestartMissionTimer call, such
    // as the one in a subclass's Init.
    StopMissionTimer();
}

void ChallengePanelView::StopMissionTimer() {
    StopRoutine(timerCoroutine);
    timerCoroutine = {};
}

void ChallengePanelView::RestartMissionTimer(std::shared_ptr<QuarloMissionModel> mission) {
    // Stopping first keeps one countdown per panel; two would both write the timer text and both
    // report the mission's end. It also means that on an inactive panel the old countdown ends and
    // no new one begins.
    StopMissionTimer();
    if (GameObject().ActiveInHierarchy())
        timerCoroutine = StartRoutine(StartMissionTimer(std::move(mission)));
}

engine::Routine ChallengePanelView::StartMissionTimer(std::shared_ptr<QuarloMissionModel> mission) {
    if (!mission)
        co_return;
    // The clock is read once, here. From then on the span shrinks by measured real time, so later
    // changes to that clock do not move a running countdown.
    engine::Duration span =
        std::chrono::duration_cast<engine::Duration>(mission->MissionEndTime() - GoodsClock::Now());
    // Zero still counts as running and is shown. A mission that is already over skips the loop and
    // goes straight to the controller call.
    while (span >= engine::Duration::zero()) {
        if (engine::Text* timer = challengeTimer.Get())
            timer->SetText(QuarloTimeSpanFormattingExtensions::FormatWithoutDays(span));
        const double noted = engine::Time::RealtimeSinceStartup();
        co_yield engine::WaitSecondsRealtime{1};
        // Takes off the time that really passed, not a flat second, so late wake-ups do not add
        // up. From 2.5 s with waits of exactly 1 s the text is set for 2.5, 1.5 and 0.5, and at
        // -0.5 the loop ends.
        span -= engine::Seconds(engine::Time::RealtimeSinceStartup() - noted);
    }
    // Reached once the time has run out. A null mission returned earlier, so it never triggers
    // this request.
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        engine::Forget(controller->MissionTimerOver(static_cast<int32_t>(MissionTypes::AdHocPlay)),
                       "ChallengePanelView.MissionTimerOver");
}

const ChallengeContent* ChallengePanelView::GetChallengeSubContent(
    ChallengeTypes challengeType) const {
    return SubContentOf(curChallengeModel.get(), challengeType);
}

const ChallengeContent* ChallengePanelView::SubContentOf(const QuarloChallengeModel* bound,
                                                         ChallengeTypes challengeType) {
    const QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr || !controller->MissionsContentContainer || bound == nullptr)
        return nullptr;
    const auto& targets = bound->TargetParams();
    // The sub-content key is the second number, so a challenge with fewer than two has none and
    // callers fall back to the general content.
    if (targets.size() < 2)
        return nullptr;
    const auto& subContent = controller->MissionsContentContainer->ChallengesSubContent();
    const auto kind = subContent.find(challengeType);
    if (kind == subContent.end())
        return nullptr;
    // With target numbers {10, 3} this looks for key 3 among the entries of the given type.
    const auto entry = kind->second.find(targets[1]);
    // The pointer leads into the container's own map. Callers use it at once and must not keep it
    // across a co_await, where the content could be replaced.
    return entry == kind->second.end() ? nullptr : &entry->second;
}

engine::Task<std::shared_ptr<const engine::Sprite>> ChallengePanelView::GetAdHocChallengeIcon(
    ChallengeTypes curChallengeType) {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr)
        co_return nullptr;
    auto loading = controller->GetContentContainers();
    if (!co_await loading)
        co_return nullptr;
    // Reads curChallengeModel after the wait, so the sub-content belongs to the challenge bound
    // now, while the type is the one passed in at the start.
    if (const ChallengeContent* sub = GetChallengeSubContent(curChallengeType))
        co_return sub->ChallengeIcons.AdHocChallengeIcon;
    // Fetched again because the controller or its container may have changed while this coroutine
    // was suspended.
    controller = QuarloMissionController::Instance();
    if (controller == nullptr || !controller->MissionsContentContainer)
        co_return nullptr;
    const auto& content = controller->MissionsContentContainer->ChallengesContent();
    const auto entry = content.find(curChallengeType);
    co_return entry == content.end() ? nullptr : entry->second.ChallengeIcons.AdHocChallengeIcon;
}

engine::Task<std::string> ChallengePanelView::GetChallengeText(
    std::shared_ptr<QuarloChallengeModel> challenge) {
    // Passes its own reference to the bound challenge, so a later Init cannot switch the second
    // number halfway through the lookup.
    return LookUpChallengeText(std::move(challenge), curChallengeModel);
}

engine::Task<std::string> ChallengePanelView::LookUpChallengeText(
    std::shared_ptr<QuarloChallengeModel> challenge, std::shared_ptr<QuarloChallengeModel> bound) {
    // The try block spans the wait as well, so a failed content load ends in a log line and an
    // empty text instead of an exception in UpdateTexts.
    try {
        QuarloMissionController* controller = QuarloMissionController::Instance();
        if (controller == nullptr)
            co_return std::string();
        auto loading = controller->GetContentContainers();
        if (!co_await loading || !challenge)
            co_return std::string();
        // The pointer from before the wait may be stale, so it is read again.
        controller = QuarloMissionController::Instance();
        if (controller == nullptr || !controller->MissionsContentContainer)
            co_return std::string();
        const int32_t target = challenge->ChallengeStepsCount();
        if (const ChallengeContent* sub = SubContentOf(bound.get(), challenge->ChallengeType()))
            co_return FormatChallengeText(*sub, target, bound.get());
        const auto& content = controller->MissionsContentContainer->ChallengesContent();
        const auto entry = content.find(challenge->ChallengeType());
        if (entry != content.end())
            co_return FormatChallengeText(entry->second, target, bound.get());
    } catch (const std::exception&) {
        // The failure may come with no challenge at all, and a type may have no name; both cases
        // log an empty name.
        const auto name = challenge ? ChallengeTypesName(challenge->ChallengeType()) : std::nullopt;
        QuarloLogger::Error("Cannot get challenge text for challenge type: " +
                            std::string(name.value_or("")));
    }
    co_return std::string();
}

std::string ChallengePanelView::GetFormattedChallengeText(const ChallengeContent& challengeContent,
                                                          int32_t targetNum) const {
    return FormatChallengeText(challengeContent, targetNum, curChallengeModel.get());
}

std::string ChallengePanelView::FormatChallengeText(const ChallengeContent& challengeContent,
                                                    int32_t targetNum,
                                                    const QuarloChallengeModel* bound) {
    // The singular text is returned as written, with no placeholders filled at this stage.
    if (targetNum == 1)
        return challengeContent.ChallengeText.SingularText;
    std::string second;
    // With target numbers {10, 3} and targetNum 10, {0} gets the abbreviated 10 and {1} gets "3".
    // With a single number {1} becomes empty.
    if (bound != nullptr && bound->TargetParams().size() >= 2)
        second = std::to_string(bound->TargetParams()[1]);
    return FillPlaceholders(challengeContent.ChallengeText.PluralText,
                            QuarloNumericFormattingExtensions::FormatAbbreviation(targetNum),
                            second);
}

std::string ChallengePanelView::FillPlaceholders(const std::string& text, const std::string& first,
                                                 const std::string& second) {
    const std::vector<std::string> args{first, second};
    std::optional<std::string> filled = CompositeFormat::Format(text, args);
    // An empty optional means the text was refused as a format; the raw text is then shown so that
    // the player still sees something.
    if (filled)
        return std::move(*filled);
    QuarloLogger::Warn("Challenge text is not a valid format, shown as it is: " + text);
    return text;
}

// The image travels as a Ref and is resolved only after the icon lookup, because it may be
// destroyed in the meantime.
void ChallengePanelView::SetAdHocIcon(engine::Ref<engine::Image> image,
                                      ChallengeTypes challengeType) {
    engine::Forget(
        Run(&ChallengePanelView::SetAdHocIconBody, this, std::move(image), challengeType),
        "ChallengePanelView.SetAdHocIcon");
}

engine::Task<void> ChallengePanelView::SetAdHocIconBody(engine::Ref<engine::Image> image,
                                                        ChallengeTypes challengeType) {
    auto lookup = GetAdHocChallengeIcon(challengeType);
    std::shared_ptr<const engine::Sprite> icon = co_await lookup;
    // A null icon is passed on too, so an icon left from an earlier challenge does not stay when
    // the lookup finds nothing.
    if (engine::Image* target = image.Get())
        target->SetSprite(std::move(icon));
}

void ChallengePanelView::PopulateGoods(engine::Transform* container) {
    PopulateChallengeGoods(container, curChallengeModel.get());
}

void ChallengePanelView::PopulateChallengeGoods(engine::Transform* container,
                                                const QuarloChallengeModel* challenge) {
    if (container == nullptr)
        return;
    // Runs from the last child down, so removing one does not shift the indices still to be
    // visited. The clearing comes before the checks below, so a challenge without goods leaves an
    // empty container, not the previous prizes.
    for (int32_t i = container->ChildCount() - 1; i >= 0; --i)
        engine::Destroy(&container->GetChild(i)->GameObject());
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr || controller->GoodsGameAdapter == nullptr || challenge == nullptr ||
        !challenge->GoodsList())
        return;
    controller->GoodsGameAdapter->PopulateGoods(*challenge->GoodsList(), container, nullptr,
                                                std::string("MissionsView"));
}

void ChallengePanelView::TogglePrizesBox(engine::GameObject* prizesBox, float waitSeconds,
                                         std::optional<engine::CancellationTokenSource>& source) {
    // Read before the cancel: the cancelled wait hides the box as it ends.
    const bool showing = prizesBox != nullptr && prizesBox->ActiveSelf();
    // Ends the wait of an earlier opening; otherwise its timeout could close a box that was opened
    // again later.
    if (source)
        source->Cancel();
    // A cancelled source stays cancelled, so each click gets a fresh one. The caller's optional
    // owns it, and it has to be the same optional on every click for the cancel to reach the
    // earlier wait.
    source.emplace();
    if (prizesBox == nullptr)
        return;
    if (showing) {
        prizesBox->SetActive(false);
        return;
    }
    prizesBox->SetActive(true);
    // The token ties this wait to the source just created, so the next click can end it early.
    engine::Forget(Run(&ChallengePanelView::ClosePrizesBoxAfter, this,
                       engine::Ref<engine::GameObject>(prizesBox), waitSeconds, source->Token()),
                   "ChallengePanelView.PrizesToolTip");
}

engine::Task<void> ChallengePanelView::ClosePrizesBoxAfter(
    engine::Ref<engine::GameObject> prizesBox, float waitSeconds, engine::CancellationToken token) {
    const int32_t ms = GeneralUtilities::ToMiliseconds(waitSeconds);
    auto wait = engine::Delay(std::chrono::milliseconds(ms), token);
    const bool waited = co_await wait;
    // A cancelled wait is only logged and then falls through to the same hiding step as one that
    // ran its full time.
    if (!waited)
        QuarloLogger::Info("Operation cancelled");
    if (engine::GameObject* box = prizesBox.Get())
        box->SetActive(false);
}
