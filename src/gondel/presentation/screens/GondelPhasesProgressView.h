#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class IPlayer;

// The two rows of phase slots of the phases overlay, the client's and the
// opponent's: a row has one slot per phase and fills the slots of the
// phases its side has completed. Every update rebuilds both rows from the
// slot templates. Main thread only.
class GondelPhasesProgressView : public engine::Component {
public:
    static constexpr const char* STAR_SLOT_FILL_ANIMATION_NAME = "GondelPhaseSlot_Entry";

    // Set in the template: the rows' containers (radial layouts) and their
    // slot templates (each carrying a PhasesStarView).
    engine::Ref<engine::Transform> _playerPhaseProgress;
    engine::Ref<engine::Transform> _opponentPhaseProgress;
    std::shared_ptr<engine::Template> _phaseSlotClientTemplate;
    std::shared_ptr<engine::Template> _phaseSlotOpponentTemplate;

    // Rebuilds both rows for `phases` slots, a side on phase p showing p - 1
    // filled. The row of lastAdvancingPlayer (none: neither) plays the entry
    // clip on the slot just filled. Nothing when either container is
    // missing.
    void UpdateView(int32_t phases, int32_t playerPhaseProgress, int32_t opponentPhaseProgress,
                    IPlayer* lastAdvancingPlayer);
    // Destroys the container's children, then creates the slots of phases
    // `amount` down to 1 (so slot `amount` is the first child), slot k filled
    // when k < progress; on an advancing row the slot k = progress - 1 plays
    // STAR_SLOT_FILL_ANIMATION_NAME when it has a clip player. Without a
    // template no slot is created.
    void UpdatePhaseProgress(engine::Transform& container, int32_t amount, int32_t progress,
                             const std::shared_ptr<engine::Template>& slotTemplate,
                             bool isAdvancing);
    // Empties both rows.
    void Clear();
};
