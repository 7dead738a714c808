#include "gondel/lobby/root/GondelEndGameHooks.h"

#include "gondel/lobby/journey/AntTrailProgressionView.h"
#include "gondel/lobby/journey/AntTrailViewHandler.h"
#include "gondel/lobby/root/GondelManager.h"
#include "gondel/presentation/screens/GondelEndGameView.h"
#include "platform/logging/QuarloLogger.h"

void GondelEndGameHooks::Install() {
    GondelEndGameView::AccumulateAwardedGoods = [](const QuarloGoodsList* goods, bool updateModel) {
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
        if (trail == nullptr)
            return engine::CompletedTask();
        return trail->AddStepAdditive(steps);
    };
}
