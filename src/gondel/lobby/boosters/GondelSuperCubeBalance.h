#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/RoutineHandle.h"
#include "platform/widgets/CurrencyBalanceView.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

// The balance widget of the super cube good, with the countdown of a timed
// super cube in place of the balance while one runs. Hidden while the
// feature "SuperCube" is locked for the player. The screens that host it
// call SetBalance and SetErrorView. Main thread only.
class GondelSuperCubeBalance : public CurrencyBalanceView {
public:
    static constexpr const char* FEATURE_NAME = "SuperCube";
    static constexpr const char* ERROR_TEXT = "ERROR";

    // Set in the template.
    engine::Ref<engine::GameObject> _infinityIcon;
    engine::Ref<engine::GameObject> _plusIcon;
    engine::Ref<engine::Text> _timerText;
    std::string _swapToBalanceTrigger;

    // The balance with thousands separators; with a duration above 0 the
    // timer elements instead, counting it down, then the balance again.
    void SetBalance(int64_t superCubeBalance, int64_t infiniteSuperCubeDuration);
    void SetErrorView();
    // The timer and the infinity icon exactly when active; the plus icon and
    // the balance exactly when not.
    void SetInfiniteTimerElementsActive(bool active);

protected:
    void Created() override;
    void Destroyed() override;

private:
    void CountdownEnded();

    engine::Ref<engine::Animator> _animator;
    engine::RoutineHandle _countodnwCor;
};
