#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "missions/model/ChallengeTypes.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine
class QuarloChallengeModel;
class QuarloMissionModel;
struct ChallengeContent;

// One state of the lobby's challenge panel (in progress, ready to collect,
// awarded, error): the main panel (ChallengesMainPanelView) turns on one of
// them through Init with the challenge and mission to show. The base binds
// them, keeps the texts in the current language (while enabled) and runs the
// countdown to the mission's end, which asks the controller for the next
// missions when it passes. Texts and icons come from the missions content
// container through the controller; without it they stay empty.
//
// Holds no data of its own: the models are the missions model's. Main
// thread only.
class ChallengePanelView : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::Text> challengeText;
    engine::Ref<engine::Text> challengeTimer;

    std::shared_ptr<QuarloChallengeModel> curChallengeModel;
    std::shared_ptr<QuarloMissionModel> curMissionModel;
    engine::RoutineHandle timerCoroutine;

    // Shows the state panel, binds the challenge and mission (either may be
    // null) and starts UpdateTexts without awaiting it.
    virtual void Init(std::shared_ptr<QuarloChallengeModel> challenge,
                      std::shared_ptr<QuarloMissionModel> mission);
    // Writes the panel's texts for the bound models.
    virtual engine::Task<void> UpdateTexts() = 0;
    virtual void OnLanguageChanged();
    // The countdown to the mission's end, once per real-time second, by
    // FormatWithoutDays; past the end it asks the controller for the ad-hoc
    // missions again and ends.
    virtual engine::Routine StartMissionTimer(std::shared_ptr<QuarloMissionModel> mission);
    // The kind's ad-hoc icon: the bound challenge's sub-content, else the
    // kind's content; null without either or without the content container.
    virtual engine::Task<std::shared_ptr<const engine::Sprite>> GetAdHocChallengeIcon(
        ChallengeTypes curChallengeType);
    // The challenge's text filled with its numbers; empty without content.
    virtual engine::Task<std::string> GetChallengeText(
        std::shared_ptr<QuarloChallengeModel> challenge);

    // The singular text for a target of 1; else the plural text with {0} the
    // target (abbreviated) and {1} the bound challenge's second target
    // number. A malformed text is shown as it is, with a Warn line.
    std::string GetFormattedChallengeText(const ChallengeContent& challengeContent,
                                          int32_t targetNum) const;

    // text with {0} (and {1}) filled; a text the positional format refuses
    // comes back as it is, with a Warn line.
    static std::string FillPlaceholders(const std::string& text, const std::string& first,
                                        const std::string& second = std::string());

    // What the daily slots share with the panels. The content of the kind
    // under bound's second target number, or null (no controller, content
    // container or such entry, or fewer than two target numbers).
    static const ChallengeContent* SubContentOf(const QuarloChallengeModel* bound,
                                                ChallengeTypes challengeType);
    // GetFormattedChallengeText with {1} taken from bound (may be null).
    static std::string FormatChallengeText(const ChallengeContent& challengeContent,
                                           int32_t targetNum, const QuarloChallengeModel* bound);
    // GetChallengeText with the sub-content chosen by bound: empty text
    // without the content container or an entry of the kind; a failure logs
    // an Error line and gives the empty text.
    static engine::Task<std::string> LookUpChallengeText(
        std::shared_ptr<QuarloChallengeModel> challenge,
        std::shared_ptr<QuarloChallengeModel> bound);
    // Empties container, then has the host game fill it with the goods of
    // challenge at "MissionsView"; nothing without the goods adapter.
    static void PopulateChallengeGoods(engine::Transform* container,
                                       const QuarloChallengeModel* challenge);

protected:
    void Enabled() override;
    void Disabled() override;

    // The bound challenge's content under its second target number, or null.
    const ChallengeContent* GetChallengeSubContent(ChallengeTypes challengeType) const;
    // Starts UpdateTexts on this panel, not awaited.
    void RefreshTexts();
    // Starts the countdown for the mission in place of the earlier one.
    void RestartMissionTimer(std::shared_ptr<QuarloMissionModel> mission);
    // Sets image's sprite to the kind's ad-hoc icon once it is known.
    void SetAdHocIcon(engine::Ref<engine::Image> image, ChallengeTypes challengeType);
    // Empties container, then has the host game fill it with the bound
    // challenge's goods.
    void PopulateGoods(engine::Transform* container);
    // The prize box's tooltip: a click opens it for waitSeconds of game time,
    // a click while it is open closes it.
    void TogglePrizesBox(engine::GameObject* prizesBox, float waitSeconds,
                         std::optional<engine::CancellationTokenSource>& source);
    void StopMissionTimer();

private:
    engine::Task<void> SetAdHocIconBody(engine::Ref<engine::Image> image,
                                        ChallengeTypes challengeType);
    engine::Task<void> ClosePrizesBoxAfter(engine::Ref<engine::GameObject> prizesBox,
                                           float waitSeconds, engine::CancellationToken token);
    bool m_subscribedToLanguage = false;
};
