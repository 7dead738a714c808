/*
 * Rebuilds both rows from nothing on every update, so no slot carries state over from the one
 * before. UpdateView turns the last advancing player into one flag per row, and
 * UpdatePhaseProgress then replaces that row's slots.
 */
#include "gondel/presentation/screens/GondelPhasesProgressView.h"

#include "cardgame/players/IPlayer.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "gondel/presentation/screens/PhasesStarView.h"

void GondelPhasesProgressView::UpdateView(int32_t phases, int32_t playerPhaseProgress,
                                          int32_t opponentPhaseProgress,
                                          IPlayer* lastAdvancingPlayer) {
    engine::Transform* client = _playerPhaseProgress.Get();
    engine::Transform* opponent = _opponentPhaseProgress.Get();
    if (client == nullptr || opponent == nullptr)
        return;
    const bool clientAdvancing = lastAdvancingPlayer != nullptr && lastAdvancingPlayer->IsClient();
    const bool opponentAdvancing =
        lastAdvancingPlayer != nullptr && !lastAdvancingPlayer->IsClient();
    UpdatePhaseProgress(*client, phases, playerPhaseProgress, _phaseSlotClientTemplate,
                        clientAdvancing);
    UpdatePhaseProgress(*opponent, phases, opponentPhaseProgress, _phaseSlotOpponentTemplate,
                        opponentAdvancing);
}

void GondelPhasesProgressView::UpdatePhaseProgress(
    engine::Transform& container, int32_t amount, int32_t progress,
    const std::shared_ptr<engine::Template>& slotTemplate, bool isAdvancing) {
    const auto children = container.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        engine::Destroy(&(*it)->GameObject());
    if (!slotTemplate)
        return;
    for (int32_t k = amount; k >= 1; --k) {
        engine::GameObject* slot = slotTemplate->Instantiate(&container);
        if (slot == nullptr)
            continue;
        // With 5 phases and progress 3, slots 1 and 2 are filled and 3 to 5 stay empty.
        if (auto* star = slot->GetComponent<PhasesStarView>())
            star->SetStarSprite(k < progress);
        // Picks the highest filled slot: progress 3 plays the clip on slot 2. At progress 1 no
        // slot matches, since k stops at 1.
        if (progress == k + 1 && isAdvancing) {
            if (auto* clips = slot->GetComponent<engine::ClipPlayer>())
                clips->Play(STAR_SLOT_FILL_ANIMATION_NAME);
        }
    }
}

void GondelPhasesProgressView::Clear() {
    // With 0 phases the creating loop does not run, which leaves only the destruction of the
    // present slots.
    UpdateView(0, 0, 0, nullptr);
}
