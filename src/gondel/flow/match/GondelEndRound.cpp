/*
 * Lays a dark background behind the seats for the end-of-round pause, writes the round's points on
 * the seats, then hands over to the framework's end of round. The public methods wrap private
 * coroutine bodies through Run; the main body loads the background, puts it in a guard and places
 * it among the seats before it awaits the base. Points go out before that call, which takes the
 * record over. A missing background or a record of another form is logged and the sequence goes
 * on.
 */
#include "gondel/flow/match/GondelEndRound.h"

#include <algorithm>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "gondel/rules/messages/GondelEndRoundCommandDTO.h"
#include "gondel/rules/players/GondelPlayer.h"

namespace {

// Removes the background when the end of round leaves, also when it is
// cancelled or fails.
class BackgroundGuard {
public:
    // Null is accepted: the destructor then finds nothing to destroy, so the guard can be made
    // before the load's result is tested.
    explicit BackgroundGuard(engine::GameObject* background) : m_background(background) {}
    // A copy would request the destruction of the same background twice.
    BackgroundGuard(const BackgroundGuard&) = delete;
    BackgroundGuard& operator=(const BackgroundGuard&) = delete;
    ~BackgroundGuard() {
        if (engine::GameObject* background = m_background.Get())
            engine::Destroy(background);
    }

private:
    // A Ref, since the scene can destroy the background during the pause; Get then gives null and
    // the destructor does nothing.
    engine::Ref<engine::GameObject> m_background;
};

}  // namespace

engine::Task<void> GondelEndRound::StartEndRound(std::shared_ptr<DTO> dto,
                                                 IViewDirector* viewDirector) {
    return Run(&GondelEndRound::StartEndRoundBody, this, std::move(dto), viewDirector);
}

engine::Task<void> GondelEndRound::StartEndRoundBody(std::shared_ptr<DTO> dto,
                                                     IViewDirector* viewDirector) {
    engine::GameObject* background =
        co_await TaskUtils::DoTask(GetDarkBackGroundObject(_endRoundObject, viewDirector),
                                   " GetDarkBackGroundObject", TaskType::General);
    // Lives in the coroutine's frame across both awaits below, so the background stays until the
    // body ends, throws or is dropped.
    const BackgroundGuard removed(background);
    if (background == nullptr)
        DebugLogUtils::Log("Dark screen is null", LoggingLevel::Error);
    else
        PlaceBehindTheSeats(background->Transform(), viewDirector);
    // Must come before dto is moved into the base call, which leaves this pointer empty.
    if (auto record = std::dynamic_pointer_cast<GondelEndRoundCommandDTO>(dto))
        ShowRoundPoints(*record);
    else
        DebugLogUtils::Log("GondelEndRound is null", LoggingLevel::Error);
    co_await TaskUtils::DoTask(EndRound::StartEndRound(std::move(dto), viewDirector),
                               "base.StartEndRound", TaskType::General);
    co_await KeyedAssetsUtils::ReleaseKeyedAssetRef(_endRoundObject);
}

void GondelEndRound::PlaceBehindTheSeats(engine::Transform& background,
                                         IViewDirector* viewDirector) {
    // Drawn first of all it would lie under the table's own felt, a sibling
    // of the seats, and not be seen: it goes just before the first seat.
    engine::Transform* parent = background.Parent();
    int index = 0;
    if (parent != nullptr && viewDirector != nullptr) {
        // Starts one above the highest sibling index, so an unchanged value means no seat was
        // found. With the felt at 0, seats at 1 to 3 and the background at 4, it falls from 5 to
        // 1, and the background takes index 1.
        int first = parent->ChildCount();
        // A seat under another parent is skipped, as its sibling index counts in a different list.
        auto consider = [&](engine::Transform* seat) {
            if (seat != nullptr && seat->Parent() == parent)
                first = std::min(first, seat->SiblingIndex());
        };
        consider(viewDirector->GetPlayerPosition());
        for (int32_t other = 0; other < parent->ChildCount(); ++other) {
            engine::RectTransform* seat = viewDirector->GetOtherPlayerPosition(other);
            if (seat == nullptr)
                break;
            consider(seat);
        }
        if (first < parent->ChildCount())
            index = first;
    }
    background.SetSiblingIndex(index);
}

void GondelEndRound::ShowRoundPoints(const GondelEndRoundCommandDTO& record) {
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    if (players == nullptr)
        return;
    // A position the table has no Gondel seat for shows nothing.
    for (const GondelRoundScoreData& score : record.RoundScoreData)
        if (auto* seat = dynamic_cast<GondelPlayer*>(players->GetPlayerByPosition(score.Position)))
            seat->PointsPlayerUpdate(true, score.RoundPoints);
}

engine::Task<engine::GameObject*> GondelEndRound::GetDarkBackGroundObject(
    engine::AssetRef<engine::Template> targetAsset, IViewDirector* viewDirector) {
    return Run(&GondelEndRound::GetDarkBackGroundObjectBody, this, std::move(targetAsset),
               viewDirector);
}

engine::Task<engine::GameObject*> GondelEndRound::GetDarkBackGroundObjectBody(
    engine::AssetRef<engine::Template> targetAsset, IViewDirector* viewDirector) {
    std::shared_ptr<engine::Template> asset = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(targetAsset),
        "LoadKeyedAssetReference " + targetAsset.Key(), TaskType::LoadKeyedAsset);
    if (!asset) {
        DebugLogUtils::Log("Cant load darkbackground asset", LoggingLevel::Info);
        co_return nullptr;
    }
    // The seat's parent makes the background a sibling of the seats, which PlaceBehindTheSeats
    // needs to compare indexes. With no seat there is no parent, and placing uses index 0.
    engine::RectTransform* seat =
        viewDirector != nullptr ? viewDirector->GetPlayerPosition() : nullptr;
    co_return asset->Instantiate(seat != nullptr ? seat->Parent() : nullptr);
}
