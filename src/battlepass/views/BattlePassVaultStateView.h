#pragma once

#include <string>

#include "battlepass/content/KeyValuePairsSerializedDictionary.h"
#include "battlepass/views/BattlePassVaultCounterView.h"
#include "battlepass/views/BattlePassVaultStatusType.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
}
class BattlePassModel;

// The vault tile at the end of the pass popup: the vault balance with one of
// four looks (an animator trigger per state), a reveal that plays once per
// plan when the vault starts, and a tap that offers the premium purchase over
// the pass popup while the vault is locked for the player. The reveal's wait
// belongs to the tile: a tile that goes meanwhile is never touched. Main
// thread only.
class BattlePassVaultStateView : public BattlePassVaultCounterView {
public:
    static constexpr const char* VAULT_REVEAL_TRIGGER = "EndContent";
    static constexpr int32_t PREMIUM_TIER_INDEX = 2;
    static constexpr int64_t REVEAL_ANIMATION_DELAY = 1100;  // milliseconds

    // Template fields.
    KeyValuePairsSerializedDictionary<BattlePassVaultStatusType, std::string> _animationsMap;
    engine::Ref<engine::Animator> _animator;

    // The state from the model, its trigger (when the map names one) and the
    // current balance; nothing without a model.
    void Initialize();
    // Once per plan, when the vault is in progress: stores the reveal, fires
    // "EndContent" and, 1100 ms later, Initialize. Completes at once when
    // there is nothing to reveal; cancelled when the tile goes meanwhile.
    engine::Task<void> TryRevealVault();
    // Bound to the tile's button: the premium offer in Locked and
    // AvailableAndLocked, nothing otherwise.
    void OnClick();
    // Initialize at the next enabling.
    void CallInitOnNextEnable() { _shouldCallInitOnNextEnable = true; }
    BattlePassVaultStatusType GetVaultState() const;

    BattlePassVaultStatusType CurrentState() const { return _currentState; }

protected:
    void Enabled() override;

private:
    engine::Task<void> RevealVault();
    void FireTrigger(const std::string& trigger);

    BattlePassVaultStatusType _currentState = BattlePassVaultStatusType::Locked;
    BattlePassModel* _model = nullptr;
    bool _shouldCallInitOnNextEnable = false;
};
