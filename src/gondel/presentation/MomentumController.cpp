/*
 * Creates one momentum model at construction and passes new values into it, so everyone sharing
 * the pointer sees updates in the same object.
 */
#include "gondel/presentation/MomentumController.h"

MomentumController::MomentumController() : m_momentumModel(std::make_shared<::MomentumModel>()) {}

void MomentumController::InitModel(::MomentumState isMomentumActive, int32_t minLevel,
                                   int32_t winStreak, int32_t winsThreshold, bool isFirstTime) {
    m_momentumModel->InitModel(isMomentumActive, minLevel, winStreak, winsThreshold, isFirstTime);
}
