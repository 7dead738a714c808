#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "missions/model/ChallengeStatus.h"
#include "missions/model/ChallengeTypes.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine
class QuarloChallengeModel;

// One state of a daily challenge slot (locked, active, completed, awarded).
// The slot binds the same challenge to all four through InitData; its
// animator shows the one that belongs to the challenge's status. Texts and
// icons come from the missions content container through the controller;
// without it they stay empty. While enabled the texts follow the language.
// Holds no data of its own. Main thread only.
class DailyChallengeBaseView : public engine::Component {
public:
    static constexpr const char* TOOLTIP_IN_ANIM = "PrizeBoxIn";
    static constexpr const char* TOOLTIP_OUT_ANIM = "PrizeBoxOut";

    std::shared_ptr<QuarloChallengeModel> _challengeModel;

    // Binds the challenge (may be null) and refreshes the view.
    virtual void InitData(std::shared_ptr<QuarloChallengeModel> model) = 0;
    // Fire and forget: the lookups finish on later frames.
    virtual void UpdateTexts() = 0;
    virtual void UpdateVisuals() = 0;
    virtual void OnLanguageChanged();
    // The kind's daily icon for the status: the awarded icon for Awarded,
    // the active one for Active and Completed, else null; the bound
    // challenge's sub-content first. Null without the content container.
    virtual engine::Task<std::shared_ptr<const engine::Sprite>> GetDailyChallengeIcon(
        ChallengeTypes curChallengeType, ChallengeStatus challengeStatus);
    // The challenge's text filled with its numbers; empty without content.
    virtual engine::Task<std::string> GetDailyChallengeText(
        std::shared_ptr<QuarloChallengeModel> curChallengeModel);

protected:
    void Enabled() override;
    void Disabled() override;

    // Sets text to the bound challenge's daily text once it is known.
    void ShowDailyText(engine::Ref<engine::Text> text);
    // Sets image to the bound challenge's daily icon for status once known.
    void ShowDailyIcon(engine::Ref<engine::Image> image, ChallengeStatus status);
    // The prize box by triggers on animator: a click opens it for
    // waitSeconds of game time, a click while it is open closes it. visible
    // is a member of this view.
    void TogglePrizeBox(engine::Ref<engine::Animator> animator, float waitSeconds,
                        std::optional<engine::CancellationTokenSource>& source, bool* visible);

private:
    engine::Task<void> ShowDailyTextBody(engine::Ref<engine::Text> text);
    engine::Task<void> ShowDailyIconBody(engine::Ref<engine::Image> image, ChallengeStatus status);
    engine::Task<void> ClosePrizeBoxAfter(engine::Ref<engine::Animator> animator, float waitSeconds,
                                          engine::CancellationToken token, bool* visible);
    bool m_subscribedToLanguage = false;
};
