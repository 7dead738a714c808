#pragma once

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/animations/SpecialCardPresenter.h"
#include "gondel/rules/GondelSpecialCard.h"

// A special-card behaviour with an effect presenter of its own, instantiated
// from the template of SetKeyedAssetKey under the table's Default canvas.
// The template is loaded at most once per behaviour, even when the load
// failed. Main thread only.
class GondelSpecialCardWithMvp : public GondelSpecialCard {
public:
    // Both run Init first when it has not run; its result is not read.
    engine::Task<void> ActivateCardFunctionPreCommand() override;
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    // Destroys the presenter's object when it is still there.
    void Reconnect() override;
    bool ShouldSkipThrow() const override { return false; }
    // The template key of the effect presenter.
    virtual std::string SetKeyedAssetKey() = 0;

    // Loads and instantiates the effect; false (and no presenter) without a
    // Default canvas, a template, or a SpecialCardPresenter on its root.
    engine::Task<bool> Init();
    // The card ends the match for its player: the hand is empty and, in a
    // match of phases, the seat is in the last phase.
    bool IsGameLastCard() const;
    // The player's hand is empty.
    bool IsPhaseLastCard() const;

protected:
    engine::Ref<SpecialCardPresenter> _specialCardPresenter;
    engine::Ref<engine::RectTransform> _canvasRectTrans;
    bool _didInit = false;
    std::string _mvpKeyedAssetKey;

private:
    engine::Task<void> InitOnce();
};
