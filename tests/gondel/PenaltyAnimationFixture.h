#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gondel/flow/cards/GondelDeckFixture.h"
#include "gondel/presentation/animations/GondelConsumeCardAnimation.h"

// The shipped penalty template in the middle of the Default canvas, with
// cards of the shipped card template lying on its draw pile spot, as the
// draw pile leaves them before it asks for the animation.
class PenaltyAnimationFixture : public GondelDeckFixture {
protected:
    void SetUp() override {
        GondelDeckFixture::SetUp();
        engine::GameObject* object = InstantiateAtTableCentre("GondelConsumeCardAnimation");
        ASSERT_NE(object, nullptr);
        penalty = object->GetComponent<GondelConsumeCardAnimation>();
        ASSERT_NE(penalty, nullptr);
        Step();
    }

    // `count` cards ("R1", "R2", ...) on the draw pile spot.
    std::vector<BaseCardPresenter*> CardsOnPile(int count, int firstValue = 1) {
        std::vector<BaseCardPresenter*> cards;
        for (int i = 0; i < count; ++i)
            cards.push_back(&MakeGondelCard("R" + std::to_string(firstValue + i), {0, 0}, Pile()));
        return cards;
    }

    engine::RectTransform* Pile() const { return penalty->deckPosition.Get(); }
    engine::RectTransform* Floating() const { return penalty->floatingDeckPosition.Get(); }
    engine::RectTransform* Slot(int i) const { return penalty->deckPlusTwoSlots[i].Get(); }
    engine::RectTransform* Number() const { return penalty->currentFloatingNumber.Get(); }
    engine::ParticleSystem& Burst(int i) const {
        return *penalty->plusTwoVFX->Transform()
                    .GetChild(i)
                    ->GameObject()
                    .GetComponent<engine::ParticleSystem>();
    }
    static std::string TextOf(const engine::RectTransform& number) {
        return number.GetChild(0)->GameObject().GetComponent<engine::Text>()->GetText();
    }
    static float AlphaOf(const engine::RectTransform& number) {
        return number.GameObject().GetComponent<engine::CanvasGroup>()->Alpha();
    }
    // The floating numbers alive beside the floating deck.
    int NumbersShown() const {
        int shown = 0;
        engine::Transform* parent = Floating()->Parent();
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (parent->GetChild(i)->GameObject().Name().find("FloatingNumber") == 0 &&
                parent->GetChild(i)->GameObject().ActiveSelf() &&
                parent->GetChild(i) != penalty->floatingNumberTemplate.Get())
                ++shown;
        return shown;
    }

    GondelConsumeCardAnimation* penalty = nullptr;
};
