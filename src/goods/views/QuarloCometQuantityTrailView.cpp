/*
 * Hides the label at creation, fills and shows it in Init, and plays its entry in StartTrail for
 * the length of the animator state reached; Init comes first, as the object is inactive until
 * then.
 */
#include "goods/views/QuarloCometQuantityTrailView.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "goods/QuarloGood.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/GeneralUtilities.h"

void QuarloCometQuantityTrailView::Created() {
    animator = engine::Ref<engine::Animator>(GameObject().GetComponent<engine::Animator>());
    GameObject().SetActive(false);
}

void QuarloCometQuantityTrailView::Init(const QuarloGood& goodModel) {
    GameObject().SetActive(true);
    if (quantityText)
        quantityText->SetText("+" + QuarloGoodsViewManager::FormatGoodsView(goodModel.Quantity,
                                                                            /*showX=*/false));
}

engine::Task<void> QuarloCometQuantityTrailView::StartTrail() {
    return Run(&QuarloCometQuantityTrailView::Trail, this);
}

engine::Task<void> QuarloCometQuantityTrailView::Trail() {
    if (!animator)
        co_return;
    animator->SetTrigger(ANIM_ENTRY);
    // The zero-length update and the frame after it let the trigger take effect, so the length
    // read below is that of the state it leads to.
    animator->Update(engine::Duration(0));
    co_await engine::NextFrame();
    // The animator can be gone after the frame.
    if (!animator)
        co_return;
    const float length = animator->GetCurrentStateInfo(0).Length();
    co_await engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(length)));
}
