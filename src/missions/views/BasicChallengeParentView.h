#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "missions/model/ChallengeTypes.h"
#include "platform/common/SerializedDictionary.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine
class BasicChallengeView;
class QuarloMissionModel;

// One slot of the basic mission template's row: it shows the challenge at
// its position with the view fitting the challenge's kind, made from the
// kind's template, or the default view under its holder.
class BasicChallengeParentView : public engine::Component {
public:
    static constexpr const char* NO_CHALLENGE_ERROR =
        "BasicChallengeParentView was unable to found current challenge model";
    static constexpr const char* NO_VIEW_ERROR =
        "BasicChallengeParentView was unable to reference its BasicChallengeView";

    // Template fields.
    SerializedDictionary<ChallengeTypes, std::shared_ptr<engine::Template>> _challengesTypesView;
    engine::Ref<engine::Transform> _challengeViewHolder;

    // Sets up the view of the challenge at challengeIndex. A position
    // without a challenge, or a kind without a view, logs an Error line and
    // leaves the slot as it was.
    void InitializeView(std::shared_ptr<QuarloMissionModel> model, int32_t challengeIndex);
    // The current view's update; at once without one.
    engine::Task<void> UpdateChallengeView(bool showImmediate);
    // The kind's view made fresh under the holder (its children destroyed
    // first), or the default view found under the holder; null without one.
    virtual BasicChallengeView* GetChallengeTypeView(ChallengeTypes type);

    BasicChallengeView* CurrentChallengeView() const { return _curChallengeView.Get(); }

private:
    engine::Ref<BasicChallengeView> _curChallengeView;
};
