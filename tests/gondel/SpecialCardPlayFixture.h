#pragma once

#include <string>

#include "cardgame/animations/AnimationUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gondel/presentation/animations/SpecialCardChangeColorPresenter.h"
#include "gondel/presentation/animations/SpecialCardChangeColorView.h"
#include "gondel/presentation/animations/SpecialCardKingPresenter.h"
#include "gondel/presentation/animations/SpecialCardPlusPresenter.h"
#include "gondel/presentation/animations/SpecialCardPlusView.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "gondel/rules/cards/PlayCardMatchFixture.h"

// Special cards played in a match (PlayCardMatchFixture) with the shipped
// behaviours of the handlers' factories and the shipped effect templates of
// the catalogue, which load under the Default canvas.
class SpecialCardPlayFixture : public PlayCardMatchFixture {
protected:
    // The effect of that presenter kind on the Default canvas; null when
    // none is there.
    template <typename Presenter>
    Presenter* Effect() const {
        engine::Transform& canvas = cameras->GetCanvas(RenderModeType::Default)->Transform();
        for (int i = 0; i < canvas.ChildCount(); ++i)
            if (auto* found = canvas.GetChild(i)->GameObject().GetComponent<Presenter>())
                return found;
        return nullptr;
    }
    // The draw pile's "+N"; "" without one.
    std::string Counter() const { return PenaltyCounter(*pile); }
    // The card as its view shows it ("B7"); "" without a view.
    static std::string Shown(BaseCardPresenter* card) {
        auto* gondel = dynamic_cast<GondelCardPresenter*>(card);
        GondelCardView* view = gondel != nullptr ? gondel->CardView() : nullptr;
        return view != nullptr && view->ShownCard() ? view->ShownCard()->ToString() : "";
    }
    // The plus effect's animator is in that colour's clip.
    bool PlusPlays(const std::string& color) const {
        SpecialCardPlusPresenter* plus = Effect<SpecialCardPlusPresenter>();
        SpecialCardPlusView* view = plus != nullptr ? plus->SpecialCardPlusView() : nullptr;
        engine::Animator* animator = view != nullptr ? view->_animator.Get() : nullptr;
        return animator != nullptr && AnimationUtils::IsAnimatorPlaying(animator) &&
               animator->GetCurrentStateInfo(0).IsName("Plus_" + color);
    }
    // The colour effect's button of that colour letter.
    engine::GameObject* ColorButton(const std::string& color) const {
        static const char* names[][2] = {{"G", "Button_Green"},
                                         {"R", "Button_Red"},
                                         {"Y", "Button_Yellow"},
                                         {"B", "Button_Blue"}};
        SpecialCardChangeColorPresenter* effect = Effect<SpecialCardChangeColorPresenter>();
        if (effect == nullptr)
            return nullptr;
        for (const auto& name : names)
            if (color == name[0]) {
                engine::Transform* found =
                    effect->GameObject().Transform().FindByPath(std::string("Buttons/") + name[1]);
                return found != nullptr ? &found->GameObject() : nullptr;
            }
        return nullptr;
    }
    // The card of the seat that lies on top of the discard pile.
    BaseCardPresenter* TopOfPile() const {
        return table->Cards().empty() ? nullptr : table->Cards().back().Get();
    }
    // Clears what a case left: the hands, the floating deck, the queue.
    void NextCase() {
        ReleaseGameQueue();
        step->SetIsExtraTurn(false);
        for (GondelPlayer* seat : {&Client(), &Opponent()})
            while (!HandTexts(*seat).empty())
                seat->UseTableObject();
        pile->DestroyFloatingDeck();
        StepFrames(2);
    }
};
