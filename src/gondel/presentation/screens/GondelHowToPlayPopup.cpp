#include "gondel/presentation/screens/GondelHowToPlayPopup.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorParameterType.h"

void GondelHowToPlayPopup::SetAlternativeEntryTrigger(const std::string& value) {
    if (!_animator || !_animator->HasParameter(value, engine::AnimatorParameterType::Trigger)) {
        return;
    }
    _alternativeEntryTrigger = value;
    _haveAlternativeEntryAnim = true;
}
