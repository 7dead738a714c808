#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "gondel/flow/goods/InGameGoodViewContainerViewData.h"
#include "goods/QuarloGood.h"

class QuarloGoodsListView;

// One counter above the bag: a goods widget showing one kind of good, its
// "x{count}" text, its entry, update and exit animations and particles, and,
// on the same object, the token comet view that flies it into the bag. The
// views group makes it from the token view template and bumps it while the
// group gathers. Main thread only.
class InGameGoodViewContainer : public engine::Component {
public:
    static constexpr const char* IN_ANIMATION_TRIGGER = "Entry";
    static constexpr const char* OUT_ANIMATION_TRIGGER = "Exit";
    static constexpr const char* UPDATE_ANIMATION_TRIGGER = "Update";
    static constexpr const char* COUNTER_PREFIX = "x";

    // Template fields.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<QuarloGoodsListView> _goodView;
    engine::Ref<engine::RectTransform> _introParticlesParent;
    engine::Ref<engine::RectTransform> _cometParticlesParent;
    engine::Ref<engine::Text> _counterText;
    std::string _cometAudioClipName;

    // Shows a copy of the data's good with its quantity as the counter,
    // creates the particles when given, and keeps addToBag.
    void Initialize(const InGameGoodViewContainerViewData& viewData, bool addToBag);
    void InitializeGoodView(const InGameGoodViewContainerViewData& viewData);
    void InjectParticles(const InGameGoodViewContainerViewData& viewData);
    void PlayIntroAnimation();
    void PlayOutAnimation();
    // Adds to the counter and the good's quantity and fires "Update"; the
    // text follows only when UpdateCounterText runs (the animation calls it).
    void UpdateCounterAndPlayAnimation(int32_t countToAdd);
    // "x" and the counter.
    void UpdateCounterText();
    // Flies the view into target through its comet view; an Error line and
    // nothing else without one. Completes on arrival (a flight cut off by
    // the object's end completes quietly). Owned by the component.
    engine::Task<void> MoveToBackpack(engine::Ref<engine::Transform> target);

    // The good shown, or null before Initialize.
    QuarloGood* GoodModel() const { return _goodModel.get(); }
    bool AddToBag() const { return _addToBag; }
    int64_t Counter() const { return _counter; }

private:
    engine::Task<void> FlyBody(engine::Ref<engine::Transform> target);
    void Fire(const char* trigger);

    int64_t _counter = 1;
    std::unique_ptr<QuarloGood> _goodModel;
    bool _addToBag = false;
};
