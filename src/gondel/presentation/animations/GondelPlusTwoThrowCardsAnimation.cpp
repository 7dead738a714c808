/*
 * Runs the shared heavy throw for cards that carry a number, and separately animates that number
 * as floating text. DoAnimation keeps the record weakly and reads the number from it before
 * handing the record to the common throw. PlusTwoTextAppearing formats the number read last, or 2
 * before the first read.
 */
#include "gondel/presentation/animations/GondelPlusTwoThrowCardsAnimation.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/presentation/animations/GondelThrowSteps.h"
#include "gondel/presentation/table/GondelCardPresenter.h"

void GondelPlusTwoThrowCardsAnimation::Init(engine::Ref<engine::ClipPlayer> clipPlayer) {
    animation = clipPlayer;
}

engine::Task<void> GondelPlusTwoThrowCardsAnimation::DoAnimation(
    std::shared_ptr<GondelThrowCardAnimationData> animationData) {
    auto withParams =
        std::dynamic_pointer_cast<GondelThrowCardAnimationDataWithParams>(animationData);
    // Assigned before InitPlustTwoNumber, which reads through it; a record of another type leaves
    // it empty.
    aData = withParams;
    if (!withParams)
        return engine::CompletedTask();
    InitPlustTwoNumber();
    GondelThrowSteps::Look look = GondelThrowSteps::Look::Heavy();
    return GondelThrowSteps::CommonThrow(std::move(animationData), animation, look);
}

bool GondelPlusTwoThrowCardsAnimation::InitPlustTwoNumber() {
    // A parameter of 4 gives 4 and true; a missing key or an expired record gives 2 and false.
    const std::optional<int32_t> found = GondelThrowSteps::Param(aData, PLUS_TWO_NUMBER_KEY);
    plusTwoNumber = found.value_or(2);
    return found.has_value();
}

void GondelPlusTwoThrowCardsAnimation::PlusTwoTextAppearing(GondelCardPresenter& card) {
    engine::Transform* found = card.Transform().FindByPath(PLUS_TWO_TEXT_PATH);
    if (found == nullptr)
        return;
    engine::GameObject& number = found->GameObject();
    if (found->ChildCount() > 0) {
        if (auto* text = found->GetChild(0)->GameObject().GetComponent<engine::Text>())
            text->SetText("+" + std::to_string(plusTwoNumber));
    }
    // Scale, position and alpha are reset before SetActive, so the text does not show up for a
    // moment at its full size.
    found->SetLocalScale(engine::Vector3::Zero());
    found->SetLocalPosition(engine::Vector3::Zero());
    auto* group = number.GetComponent<engine::CanvasGroup>();
    if (group != nullptr)
        group->SetAlpha(0);
    number.SetActive(true);
    if (group != nullptr)
        engine::Tweens::Fade(*group, 1, engine::Seconds(0.2));
    engine::Tweens::Scale(*found, 3.2f, engine::Seconds(0.4)).SetEase(engine::Ease::OutBack);
    if (auto* rect = number.RectTransformOrNull()) {
        engine::Ref<engine::GameObject> object(&number);
        // The longest of the three tweens (0.2, 0.4 and 0.9 s), so hiding the text at its end cuts
        // neither of the others short. The captured Ref lets the callback skip an object destroyed
        // meanwhile.
        engine::Tweens::AnchorPos(*rect, {0, 0}, engine::Seconds(0.9)).OnComplete([object] {
            if (object)
                object->SetActive(false);
        });
    }
}
