/*
 * Activates the panel object on creation and destroys it on hide, when one is set.
 */
#include "lobby/views/AdHocMissionViewHolder.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"

void AdHocMissionViewHolder::Created() {
    if (_holder)
        _holder->SetActive(true);
}

void AdHocMissionViewHolder::HideFeature() {
    if (_holder)
        engine::Destroy(_holder.Get());
}
