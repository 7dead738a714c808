/*
 * Keeps a hint's type and starts no play-out, so nothing here raises OnFinishAnimation to close
 * it.
 */
#include "cardgame/supporttexts/SupportTextCardIndicator.h"

void SupportTextCardIndicator::InitComponent(SupportTextsType supportType,
                                             const std::string& /*notificationText*/) {
    _supportType = supportType;
}

void SupportTextCardIndicator::PlayAnimation() {}
