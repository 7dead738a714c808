/*
 * Keeps the discard count in the model and passes each new value to the view, then closes the
 * effect in two steps: the view's animation, then the object.
 */
#include "gondel/presentation/animations/SpecialCardDiscardAllPresenter.h"

#include <memory>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"

void SpecialCardDiscardAllPresenter::InitModel() {
    Model = std::make_shared<SpecialCardDiscardAllModel>();
}

void SpecialCardDiscardAllPresenter::IncreaseCounter() {
    SpecialCardDiscardAllModel* model = GondelDiscardAllModel();
    // Without a model there is no count, so the view is not updated either.
    if (model == nullptr)
        return;
    ++model->Counter;
    if (SpecialCardDiscardAllView* view = GondelDiscardAllView())
        view->UpdateCounter(model->Counter);
}

void SpecialCardDiscardAllPresenter::Destroy() {
    engine::Forget(Run(&SpecialCardDiscardAllPresenter::CloseAndDestroy, this),
                   "SpecialCardDiscardAllPresenter.Destroy");
}

// The object must outlast the closing animation; without a view it is destroyed at once.
engine::Task<void> SpecialCardDiscardAllPresenter::CloseAndDestroy() {
    if (SpecialCardDiscardAllView* view = GondelDiscardAllView())
        co_await view->Destroy();
    engine::Destroy(&GameObject());
}
