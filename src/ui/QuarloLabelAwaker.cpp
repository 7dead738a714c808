/*
 * Switches its own object off in the creation callback.
 */
#include "ui/QuarloLabelAwaker.h"

#include "engine/core/GameObject.h"

void QuarloLabelAwaker::Created() {
    GameObject().SetActive(false);
}
