#include "gondel/lobby/root/GondelEndGameHooks.h"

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
}
