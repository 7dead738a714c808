#pragma once

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"
#include "purchasing/PurchaseSuccessfulPopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class GoodsPanelGroupView;

// The successful-purchase popup's content: the goods bought in its goods
// panel and, for a purchase restored after an interruption, the title
// "Purchase restored!". Its button plays the goods panel's comets and closes
// the popup through its handle. It only presents: the purchasing controller
// credited the goods when the purchase completed, so nothing here hands them
// to the goods adapter again. Every reference is optional. Main thread only.
class QuarloPurchaseSuccessfulPopupView : public PurchaseSuccessfulPopupBase {
public:
    static constexpr const char* RESTORED_TITLE = "Purchase restored!";

    // Keeps the goods and the handle, binds the button (once), fills the
    // goods panel (not awaited) and titles a restored purchase. The handle
    // is not owned.
    void UpdateView(IQuarloPopupRef* popupRef, const QuarloGoodsList& goodsList,
                    bool isRecovery) override;
    // The first press makes the button non-interactable, awaits the goods
    // panel's comets and closes the popup; later presses do nothing.
    void OnButtonPress() override;
    // "Purchase restored!" as the title when isRecovery and a title exists.
    virtual void HandleRecovery(bool isRecovery);

    const QuarloGoodsList& GoodsList() const { return goodslist; }

    // Template fields.
    engine::Ref<GoodsPanelGroupView> quarloGoodsPanelHolder;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> title;

private:
    engine::Task<void> PressFlow();

    QuarloGoodsList goodslist;
    engine::Ref<IQuarloPopupRef> popupRef;
    bool m_bound = false;
    bool m_pressed = false;
};
