#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/RotateMode.h"
#include "gondel/presentation/animations/GondelThrowCardsAnimationAbstract.h"

namespace engine {
class DataAsset;
}
class GondelCardPresenter;

// The tuning of one throw id, read from a data asset, and the four fields
// each throw fills (SetData): the card, its slot, its size on the table and
// the throw object. The catalogue keeps one record per id and fills it per
// throw, so a caller uses the record before the next request for its id.
// Not copyable: it holds the throw object of its latest throw. Main thread
// only.
class GondelThrowCardAnimationData {
public:
    static constexpr const char* TypeName = "GondelThrowCardAnimationData";

    // Makes a new throw object on every call.
    using ThrowAnimationFactory =
        std::function<std::unique_ptr<GondelThrowCardsAnimationAbstract>()>;

    GondelThrowCardAnimationData() = default;
    GondelThrowCardAnimationData(const GondelThrowCardAnimationData&) = delete;
    GondelThrowCardAnimationData& operator=(const GondelThrowCardAnimationData&) = delete;
    virtual ~GondelThrowCardAnimationData() = default;

    // Set in the asset.
    // Seconds of the throw's tweens.
    float cardSpeed = 0;
    engine::AnimationCurve cardAnimCurveOnTable;
    engine::AnimationCurve cardScaleCurve;
    engine::AnimationCurve cardRotationCurve;
    // Degrees: the resting angle lies between this and twice it.
    float cardRotationOnTableMaxOffset = 0;
    engine::AnimationCurve cardShadowMoveCurve;
    engine::Vector3 vector3DoLocalMove;
    float cardShadowScale = 0;
    engine::AnimationCurve cardChildRotationCurve;
    engine::Vector3 vector3DoLocalRotate;
    engine::RotateMode cardRotationMode = engine::RotateMode::Fast;
    std::string vfxAnimationName;

    // Set per throw by SetData.
    engine::Ref<GondelCardPresenter> gondelCardPresenter;
    engine::Ref<engine::RectTransform> cardPosOnTable;
    float cardSizeOnTableMultiplier = 1;
    // The throw object of the latest SetData. Shared, so that a throw still
    // running when the next SetData replaces it keeps its own object.
    std::shared_ptr<GondelThrowCardsAnimationAbstract> ThrowAnimationClassAbstract;

    // Stores the slot, the card and its size, and makes the throw object with
    // the factory (none without one), replacing the previous throw's.
    virtual void SetData(engine::RectTransform* cardsPositionOnTable,
                         GondelCardPresenter* presenter, float cardSizeOnTableMultiplier,
                         const ThrowAnimationFactory& getThrowAnimationClass);

    // The record a data asset holds: of the kind its document names (this
    // class or GondelThrowCardAnimationDataWithParams), or null with an Error
    // line for any other document.
    static std::shared_ptr<GondelThrowCardAnimationData> FromDataAsset(
        const engine::DataAsset& asset);
};
