/*
 * Fills the end-game screen's static hooks with functions that reach the game root and the
 * experience trail, and adds the trail to each screen built from two templates. The screen knows
 * its trail parts only as plain components, so the hooks cast them back to the real types.
 * AddTrail stores the parts that those hooks are later handed.
 */
#include "gondel/lobby/root/GondelEndGameHooks.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "gondel/lobby/journey/AntTrailProgressionView.h"
#include "gondel/lobby/journey/AntTrailViewHandler.h"
#include "gondel/lobby/root/GondelManager.h"
#include "gondel/presentation/screens/GondelEndGameView.h"
#include "platform/logging/QuarloLogger.h"

void GondelEndGameHooks::Install() {
    GondelEndGameView::AccumulateAwardedGoods = [](const QuarloGoodsList* goods, bool updateModel) {
        // The root is looked up when goods are credited, not at install, so the hook follows
        // whichever root is live by then.
        GondelManager* root = GondelManager::Instance();
        if (root == nullptr) {
            QuarloLogger::Error("No game root to credit the end game's awarded goods to.");
            return;
        }
        root->AccumulateAwardedGoods(goods, updateModel);
    };
    // The screen holds its trail parts as plain components: anything else
    // in those fields shows no trail and moves nothing.
    GondelEndGameView::ShouldShowAntTrail = [](engine::Component& component) {
        auto* handler = dynamic_cast<AntTrailViewHandler*>(&component);
        return handler != nullptr && handler->ShouldShowAntTrail();
    };
    GondelEndGameView::AddStepAdditive = [](engine::Component& component,
                                            int32_t steps) -> engine::Task<void> {
        auto* trail = dynamic_cast<AntTrailProgressionView*>(&component);
        // A finished task lets a caller that awaits the step carry on at once.
        if (trail == nullptr)
            return engine::CompletedTask();
        return trail->AddStepAdditive(steps);
    };
    // Installed again by every registration of this room's types: the hook
    // leaves a screen it finds bound alone, so one trail goes in.
    for (const char* screen : {"GondelEndGameScreen", "GondelEndGameScreenBets"})
        engine::Templates::Extend(screen, &GondelEndGameHooks::AddTrail);
}

void GondelEndGameHooks::AddTrail(engine::GameObject& screen) {
    auto* view = screen.GetComponent<GondelEndGameView>();
    // The handler field doubles as the mark of a finished screen, so it has to be set below for a
    // second call to stop here.
    if (view != nullptr && view->_antTrailViewHandler)
        return;
    engine::Transform* slot = screen.Transform().FindByPath(TRAIL_SLOT);
    // One warning covers both failures; if both parts are missing, it names the view. Both are
    // checked before the trail is built, so no trail is made that has nowhere to go.
    if (view == nullptr || slot == nullptr) {
        QuarloLogger::Warn("The end-game screen " + screen.Name() + " has no " +
                           std::string(view == nullptr ? "end-game view" : TRAIL_SLOT) +
                           ": it shows no experience trail");
        return;
    }
    engine::GameObject* trail =
        engine::GameObject::Attach(engine::Templates::Build(END_GAME_TRAIL), slot);
    if (trail == nullptr)
        return;  // The build said why.
    // Inactive objects are searched too, because a part of the trail that is switched off would
    // otherwise not be found and its field would stay unset.
    view->_antTrailViewHandler = engine::Ref<engine::Component>(
        trail->GetComponentInChildren<AntTrailViewHandler>(engine::IncludeInactive::Yes));
    view->_trailProgressionView = engine::Ref<engine::Component>(
        trail->GetComponentInChildren<AntTrailProgressionView>(engine::IncludeInactive::Yes));
}
