/*
 * Holds one counter's state twice: _counter drives the text, while the quantity of _goodModel is
 * what the comet manager later puts into the bag. Initialize has to run first, since updates and
 * the flight work on the copy it makes. Animations are fired as named triggers, and the flight
 * itself is left to the comet view on the same object. Missing template parts are skipped one by
 * one, so a counter without an animator or text still counts.
 */
#include "gondel/flow/goods/InGameGoodViewContainer.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "gondel/flow/goods/GondelIGMITokenCometView.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/QuarloGoodsListView.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

void InGameGoodViewContainer::Initialize(const InGameGoodViewContainerViewData& viewData,
                                         bool addToBag) {
    if (viewData.Good == nullptr)
        return;
    // The good belongs to the caller, and later updates change the quantity, so the view needs a
    // copy of its own.
    _goodModel = viewData.Good->DeepCopy();
    InitializeGoodView(viewData);
    _counter = viewData.Good->Quantity;
    UpdateCounterText();
    InjectParticles(viewData);
    _addToBag = addToBag;
}

void InGameGoodViewContainer::InitializeGoodView(const InGameGoodViewContainerViewData& viewData) {
    QuarloGoodsListView* view = _goodView.Get();
    if (view == nullptr || viewData.Good == nullptr)
        return;
    QuarloGoodsList shown;
    shown.AddGood(viewData.Good);
    engine::Forget(view->Initialize(&shown), "InGameGoodViewContainer.InitializeGoodView");
}

void InGameGoodViewContainer::InjectParticles(const InGameGoodViewContainerViewData& viewData) {
    if (!viewData.Particles)
        return;
    // The two parents are checked separately, so a template lacking one still gets the other's
    // particles.
    if (engine::RectTransform* intro = _introParticlesParent.Get())
        engine::Instantiate(viewData.Particles->InAnimationParticles.Key(), intro);
    if (engine::RectTransform* comet = _cometParticlesParent.Get())
        engine::Instantiate(viewData.Particles->CometAnimationParticles.Key(), comet);
}

void InGameGoodViewContainer::Fire(const char* trigger) {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(trigger);
}

void InGameGoodViewContainer::PlayIntroAnimation() {
    Fire(IN_ANIMATION_TRIGGER);
}

void InGameGoodViewContainer::PlayOutAnimation() {
    Fire(OUT_ANIMATION_TRIGGER);
}

void InGameGoodViewContainer::UpdateCounterAndPlayAnimation(int32_t countToAdd) {
    // Counter and model must grow by the same amount, or the bag would receive another number than
    // the one shown. A view at 2 that gets 3 more holds 5 in both, while the text stays "x2" until
    // UpdateCounterText runs.
    _counter += countToAdd;
    if (_goodModel)
        _goodModel->Quantity += countToAdd;
    Fire(UPDATE_ANIMATION_TRIGGER);
}

void InGameGoodViewContainer::UpdateCounterText() {
    if (engine::Text* text = _counterText.Get())
        text->SetText(std::string(COUNTER_PREFIX) + std::to_string(_counter));
}

engine::Task<void> InGameGoodViewContainer::MoveToBackpack(engine::Ref<engine::Transform> target) {
    return Run(&InGameGoodViewContainer::FlyBody, this, std::move(target));
}

engine::Task<void> InGameGoodViewContainer::FlyBody(engine::Ref<engine::Transform> target) {
    auto* comet = GameObject().GetComponent<GondelIGMITokenCometView>();
    if (comet == nullptr) {
        QuarloLogger::ErrorFormat(
            "Trying to start comet animation for good: {0}, but {1} component can not be found.",
            _goodModel ? _goodModel->ToString() : std::string(), "GondelIGMITokenCometView");
        co_return;
    }
    // Both are dereferenced for RunComet below. Leaving here also keeps the trail and the sound
    // from starting without a flight.
    if (!target || !_goodModel)
        co_return;
    // The trail particles were created under this parent in InjectParticles; activating it at
    // take-off ties them to the flight.
    if (engine::RectTransform* trail = _cometParticlesParent.Get())
        trail->GameObject().SetActive(true);
    if (QuarloAudioController* audio = QO::C().Audio();
        audio != nullptr && !_cometAudioClipName.empty())
        audio->PlaySound(_cometAudioClipName);
    engine::Task<void> flight = comet->RunComet(*target, *_goodModel, nullptr, false, false, -1);
    // Only a cancellation is absorbed, and the body then ends normally; any other exception goes
    // on to whoever awaits the flight.
    try {
        co_await flight;
    } catch (const engine::OperationCanceled&) {
        // The object went while flying: nothing more to show.
    }
}
