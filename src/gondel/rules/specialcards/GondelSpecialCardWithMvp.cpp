/*
 * Gives a special card its visual effect: loads a template, instantiates it under the canvas and
 * keeps a reference to the presenter found on it. Both activation hooks go through InitOnce, so
 * whichever comes first starts the load. The other methods place and reveal the played card, copy
 * and restore its data, and tell whether it was the last one. They read the play from
 * DataContainer, which has to be filled beforehand, and test its pointers before use because a
 * seat, card or provider can be missing.
 */
#include "gondel/rules/specialcards/GondelSpecialCardWithMvp.h"

#include <memory>

#include "cardgame/cards/BaseCardModel.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/players/GondelPlayer.h"

engine::Task<void> GondelSpecialCardWithMvp::InitOnce() {
    // Init sets this flag before its load suspends, so a hook called during the load returns at
    // once without waiting for it. A finished hook is therefore no proof that the presenter
    // exists.
    if (_didInit)
        co_return;
    // The load suspends: the behaviour stays alive until it is back.
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    // Awaited rather than returned, because self lives in this coroutine's frame and would be
    // released as soon as the function returned.
    co_await Init();
}

engine::Task<void> GondelSpecialCardWithMvp::ActivateCardFunctionPreCommand() {
    return InitOnce();
}

engine::Task<void> GondelSpecialCardWithMvp::ActivateCardFunctionPostCommand() {
    return InitOnce();
}

void GondelSpecialCardWithMvp::Reconnect() {
    // _didInit stays true, so this behaviour does not load its effect again after a reconnect.
    DestroyPresenter();
}

void GondelSpecialCardWithMvp::DestroyPresenter() {
    if (SpecialCardPresenter* presenter = _specialCardPresenter.Get())
        engine::Destroy(&presenter->GameObject());
}

engine::Task<void> GondelSpecialCardWithMvp::PlaceOnTable(std::any obj) {
    IGameDataProvider* provider = DataContainer.GameDataProvider;
    IViewDirector* director = provider != nullptr ? provider->ViewDirector() : nullptr;
    if (director == nullptr)
        co_return;
    // obj is a by-value parameter and so lives in this coroutine's frame for the whole wait; a
    // reference would dangle once ShowCardOnTable has returned. No member is read after the wait.
    co_await director->PlaceTableObject(obj, DataContainer.Player.Get(), true, nullptr);
}

void GondelSpecialCardWithMvp::ShowCardOnTable(std::any obj) {
    engine::Forget(PlaceOnTable(std::move(obj)), "PlaceTableObject");
    RevealOnTable();
}

void GondelSpecialCardWithMvp::RevealOnTable() {
    // A missing card or a missing seat skips only its own steps; the rest still run.
    BaseCardPresenter* card = DataContainer.Card.Get();
    if (card != nullptr)
        card->HandleShadow(true, false);
    if (DataContainer.Player != nullptr)
        DataContainer.Player->RevealPlayerDeck(false, true, false);
    if (card != nullptr)
        card->RevealCard();
}

engine::Task<void> GondelSpecialCardWithMvp::Wait(int32_t milliseconds, std::string name) {
    if (name.empty())
        name = "Delay " + std::to_string(milliseconds);
    // Static, so the wait needs no living behaviour, and name is held by value so that a caller's
    // temporary may go meanwhile.
    co_await TaskUtils::DoTask(engine::Delay(engine::Milliseconds(milliseconds)), std::move(name),
                               TaskType::Delay);
}

engine::Task<bool> GondelSpecialCardWithMvp::Init() {
    _mvpKeyedAssetKey = SetKeyedAssetKey();
    // Set ahead of the wait and not after it; otherwise the second hook could start another load
    // and leave two effects on the canvas.
    _didInit = true;
    std::shared_ptr<engine::Template> mvp =
        co_await TaskUtils::DoTask(KeyedAssetsUtils::LoadKeyedAssetReference(_mvpKeyedAssetKey),
                                   _mvpKeyedAssetKey, TaskType::LoadKeyedAsset);
    // Looked up after the load, so this is the canvas current now and not one from before the
    // wait.
    engine::Transform* canvas = CameraService::CurrentCanvasTransform(RenderModeType::Default);
    if (canvas == nullptr) {
        DebugLogUtils::Log("default canvas null", LoggingLevel::Debug);
        co_return false;
    }
    _canvasRectTrans =
        engine::Ref<engine::RectTransform>(canvas->GameObject().RectTransformOrNull());
    if (!mvp || !_canvasRectTrans) {
        DebugLogUtils::Log("Special Card MVP or canvas rect transform are null",
                           LoggingLevel::Debug);
        co_return false;
    }
    engine::GameObject* object = mvp->Instantiate(_canvasRectTrans.Get());
    SpecialCardPresenter* presenter =
        object != nullptr ? object->GetComponent<SpecialCardPresenter>() : nullptr;
    if (presenter == nullptr) {
        // A template without the effect would stay on the table for good.
        DebugLogUtils::Log("Special card MVP " + _mvpKeyedAssetKey + " has no SpecialCardPresenter",
                           LoggingLevel::Warn);
        if (object != nullptr)
            engine::Destroy(object);
        co_return false;
    }
    // Assigned only once every check has passed. Code that needs the effect has to test this
    // reference, since _didInit is also true after a failed load.
    _specialCardPresenter = engine::Ref<SpecialCardPresenter>(presenter);
    co_return true;
}

bool GondelSpecialCardWithMvp::IsPhaseLastCard() const {
    // A missing seat, or one that is not a GondelPlayer, counts as not being on its last card.
    auto* player = dynamic_cast<GondelPlayer*>(DataContainer.Player.Get());
    return player != nullptr && player->IsDeckEmpty();
}

bool GondelSpecialCardWithMvp::IsGameLastCard() const {
    IGameDataProvider* provider = DataContainer.GameDataProvider;
    // The cast shares ownership of the game data, which keeps the phases pointer below valid until
    // the method returns.
    auto game = provider != nullptr
                    ? std::dynamic_pointer_cast<GondelStartGameCommandDTO>(provider->GameData())
                    : nullptr;
    const PhaseDataModel* phases = game != nullptr ? game->PhaseDataModel.get() : nullptr;
    if (!IsPhaseLastCard())
        return false;
    // Without phase data the empty hand alone decides.
    if (phases == nullptr)
        return true;
    const bool isClient = DataContainer.Player != nullptr && DataContainer.Player->IsClient();
    // The seat is known to exist here, because IsPhaseLastCard has passed. With NumberOfPhases 3,
    // a seat in phase 2 gives false and one in phase 3 gives true.
    const int32_t phase = isClient ? phases->ClientPhase() : phases->OpponentPhase();
    return phase >= phases->NumberOfPhases;
}

std::optional<Card> GondelSpecialCardWithMvp::PlayedCard() const {
    BaseCardPresenter* card = DataContainer.Card.Get();
    if (card == nullptr || card->Card() == nullptr)
        return std::nullopt;
    // Returned as a copy, so a card taken before its data are changed can later be handed to
    // RestoreCard.
    return *card->Card();
}

void GondelSpecialCardWithMvp::RestoreCard(const Card& saved) {
    BaseCardPresenter* card = DataContainer.Card.Get();
    BaseCardModel* model = card != nullptr ? card->GetModel() : nullptr;
    if (model == nullptr || !model->Card)
        return;
    // Only type and value are written back; the card's other data stay as they are, and no view is
    // refreshed here.
    model->Card->Type = saved.Type;
    model->Card->Value = saved.Value;
}

bool GondelSpecialCardWithMvp::IsColorLetter(const std::string& color) {
    // An exact match of one capital letter: "R" passes, while "r", "RG" and an empty string do
    // not.
    return color == "R" || color == "G" || color == "B" || color == "Y" || color == "S" ||
           color == "F";
}
