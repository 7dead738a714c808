/*
 * Relays button presses to the event's subscribers, creates the empty model, and clears the
 * subscribers before destroying the object.
 */
#include "gondel/presentation/table/KelmoButtonPresenter.h"

#include <memory>

#include "engine/core/Destroy.h"

void KelmoButtonPresenter::KelmoButtonClicked() {
    OnKelmoButtonClicked.Invoke();
}

void KelmoButtonPresenter::DestroyPresenter() {
    OnKelmoButtonClicked.Clear();
    engine::Destroy(&GameObject());
}

void KelmoButtonPresenter::InitModel() {
    Model = std::make_shared<KelmoButtonModel>();
}
