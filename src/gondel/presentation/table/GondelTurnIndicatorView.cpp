/*
 * Shows whose turn it is by moving one of two arrows onto the table and playing its clips.
 * Starting an indication first sends out the arrow shown before, then picks arrow and position by
 * whether the player is the client, puts the arrow's rect under the table and plays the entry clip
 * with the idle clip queued after it. _currentAnimation remembers the arrow that
 * StopTurnIndication has to send out.
 */
#include "gondel/presentation/table/GondelTurnIndicatorView.h"

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace {

// The arrow's rect: its own object's, else the first under it.
engine::RectTransform* ArrowRect(engine::ClipPlayer* arrow) {
    if (arrow == nullptr)
        return nullptr;
    engine::Transform& root = arrow->Transform();
    if (auto* rect = arrow->GameObject().RectTransformOrNull())
        return rect;
    // The search goes one level deep: a rect further down is not found.
    for (int i = 0; i < root.ChildCount(); ++i)
        if (auto* rect = root.GetChild(i)->GameObject().RectTransformOrNull())
            return rect;
    return nullptr;
}

// Where the arrow goes among the table's children: below everything on the
// table, but just above the table's own background ("BG", which the throws
// shake with the panel), which would hide it; first without one.
int BelowEverythingButTheBackground(const engine::Transform& table) {
    const engine::Transform* background =
        table.FindChild(GondelTurnIndicatorView::TABLE_BACKGROUND);
    // With the background at index 0 the arrow goes to 1, just after it.
    return background != nullptr ? background->SiblingIndex() + 1 : 0;
}

}  // namespace

void GondelTurnIndicatorView::StartTurnIndication(IPlayer* player, IViewDirector* viewDirector) {
    StopTurnIndication();
    // A null player counts as the opponent.
    const bool isClient = player != nullptr && player->IsClient();
    engine::ClipPlayer* arrow =
        isClient ? _playerTurnIndicationAnimation.Get() : _oponentTurnIndicationAnimation.Get();
    const engine::Vector3 position =
        isClient ? _playerTurnIndicationPosition : _opponentTurnIndicationPosition;
    _currentAnimation = engine::Ref<engine::ClipPlayer>(arrow);
    engine::RectTransform* rect = ArrowRect(arrow);
    engine::RectTransform* table = viewDirector != nullptr ? viewDirector->GetTableRect() : nullptr;
    if (rect == nullptr || table == nullptr) {
        DebugLogUtils::Log("Could not fetch turn indication rect transform", LoggingLevel::Error);
        return;
    }
    rect->SetParent(table, engine::KeepWorld::Yes);
    rect->SetSiblingIndex(BelowEverythingButTheBackground(*table));
    engine::Vector3 world = rect->Position();
    world.z = 0;
    rect->SetPosition(world);
    rect->SetAnchoredPosition3D(position);
    rect->SetLocalScale(isClient ? engine::Vector3{1, -1, 1} : engine::Vector3{1, 1, 1});
    arrow->Play(ENTRY_ANIMATION_NAME);
    arrow->PlayQueued(IDLE_ANIMATION_NAME);
}

void GondelTurnIndicatorView::StopTurnIndication() {
    engine::ClipPlayer* arrow = _currentAnimation.Get();
    if (arrow == nullptr)
        return;
    arrow->Play(EXIT_ANIMATION_NAME);
    // Cleared so that a second stop does not play the exit clip again.
    _currentAnimation = {};
}

void GondelTurnIndicatorView::Reconnect() {
    // Both arrows are taken back, shown or not, and _currentAnimation stays as it is.
    for (engine::ClipPlayer* arrow :
         {_playerTurnIndicationAnimation.Get(), _oponentTurnIndicationAnimation.Get()}) {
        if (arrow == nullptr)
            continue;
        if (engine::RectTransform* rect = ArrowRect(arrow))
            rect->SetParent(&Transform(), engine::KeepWorld::Yes);
    }
}
