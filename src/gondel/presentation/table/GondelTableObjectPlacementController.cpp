#include "gondel/presentation/table/GondelTableObjectPlacementController.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tasks/Forget.h"
#include "engine/tween/Tweens.h"
#include "gondel/flow/cards/GondelThrowCardAnimationDictionary.h"
#include "gondel/flow/match/GondelGameUtils.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "gondel/rules/cards/DrawCardHighlightData.h"
#include "gondel/rules/cards/GondelConsumeCard.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"

namespace {

// Kills the sequence if the throw is dropped before it ended.
class SequenceOwner {
public:
    explicit SequenceOwner(engine::Sequence sequence) : m_sequence(std::move(sequence)) {}
    ~SequenceOwner() {
        if (m_sequence.IsActive())
            m_sequence.Kill();
    }
    SequenceOwner(const SequenceOwner&) = delete;
    SequenceOwner& operator=(const SequenceOwner&) = delete;
    const engine::Sequence& Get() const { return m_sequence; }

private:
    engine::Sequence m_sequence;
};

void DestroyPileCard(GondelCardPresenter& card) {
    engine::Tweens::Kill(card.GameObject());
    card.DestroyCard();
    engine::Destroy(&card.GameObject());
}

}  // namespace

GondelThrowCardAnimationDictionary* GondelTableObjectPlacementController::ThrowCatalogue() {
    if (!m_catalogue && throwCardAnimationsDataSO)
        m_catalogue = GondelThrowCardAnimationDictionary::FromDataAsset(*throwCardAnimationsDataSO);
    return m_catalogue.get();
}

engine::Task<void> GondelTableObjectPlacementController::PlaceObjectOnTable(
    const std::any& obj, IPlayer* player, bool newCardPlaceOnTable,
    std::function<void()> onObjectPlaced) {
    std::optional<CardTablePlacementData> data;
    if (const auto* request = std::any_cast<CardTablePlacementData>(&obj)) {
        data = *request;
    } else {
        BaseCardPresenter* card = nullptr;
        if (const auto* base = std::any_cast<BaseCardPresenter*>(&obj))
            card = *base;
        else if (const auto* gondel = std::any_cast<GondelCardPresenter*>(&obj))
            card = *gondel;
        data.emplace("", card, -1, true, std::vector<std::pair<std::string, int32_t>>{}, true);
    }
    return Run(&GondelTableObjectPlacementController::Place, this, std::move(*data), player,
               newCardPlaceOnTable, std::move(onObjectPlaced));
}

engine::Task<void> GondelTableObjectPlacementController::Place(
    CardTablePlacementData data, IPlayer* player, bool newCardPlaceOnTable,
    std::function<void()> onObjectPlaced) {
    if (auto* pile = dynamic_cast<GondelConsumeCard*>(consumeCard.Get())) {
        if (player != nullptr && player->GetPlayerHand().empty() && data.AccumulatedDraw >= 2)
            pile->DiscardPlusTwoView();
        else
            engine::Forget(pile->SetCardsOnFloatingDeck(data.AccumulatedDraw, false),
                           "GondelConsumeCard.SetCardsOnFloatingDeck");
    }
    auto* card = dynamic_cast<GondelCardPresenter*>(data.CardPresenter.Get());
    if (card == nullptr || card->Card() == nullptr)
        co_return;
    const bool isClient = player != nullptr && player->IsClient();
    const std::string throwId = data.CardThrowId.empty() ? card->Card()->Value : data.CardThrowId;
    const std::string placementId = isClient ? throwId : "O" + throwId;
    m_lastThrowId = throwId;
    engine::Ref<engine::RectTransform> target(GetTargetPosition(throwId, placementId, *card, data));
    UpdateDiscardPile(card, data.ShouldMitigateCardPile);

    engine::Ref<GondelCardPresenter> flying(card);
    engine::Task<bool> typedThrow = TryThrowAnimation(placementId, flying, target, data);
    // Listeners hear of the card while it is still in the air.
    if (newCardPlaceOnTable)
        InvokeOnTableObjectPlacement(card, isClient);
    if (onObjectPlaced)
        onObjectPlaced();
    const bool typed = co_await TaskUtils::DoTask(std::move(typedThrow), "TryThrowAnimation",
                                                  TaskType::Animation, true);
    if (!typed)
        co_await TaskUtils::DoTask(DoRegularThrow(flying, target, data.ShouldRotate),
                                   "RegularThrow", TaskType::Animation, true);
}

engine::RectTransform* GondelTableObjectPlacementController::GetTargetPosition(
    const std::string& throwId, const std::string& placementId, const GondelCardPresenter& card,
    const CardTablePlacementData& data) const {
    if (data.ShouldSkipThrow)
        return _cardsPosition.Get();
    const std::string& key =
        throwId == CardTablePlacementData::REGULAR_THROW ? card.Card()->Value : placementId;
    const auto found = _specialCardIdToRectTransform.find(key);
    if (found != _specialCardIdToRectTransform.end() && found->second)
        return found->second.Get();
    return _cardsPosition.Get();
}

void GondelTableObjectPlacementController::PruneDestroyedCards() {
    _cards.erase(std::remove_if(_cards.begin(), _cards.end(),
                                [](const engine::Ref<GondelCardPresenter>& card) { return !card; }),
                 _cards.end());
}

void GondelTableObjectPlacementController::UpdateDiscardPile(
    GondelCardPresenter* gondelCardPresenter, bool shouldMitigateCardPile) {
    gondelCardPresenter->SetCardStaticState(true);
    // A hand marks its cards playable or not (the opponent's hidden ones too,
    // at every re-spread); on the pile the card shows its plain face.
    if (GondelCardView* view = gondelCardPresenter->CardView())
        view->ClearPlayableMarks();
    PruneDestroyedCards();
    const auto found = std::find_if(
        _cards.begin(), _cards.end(),
        [gondelCardPresenter](const auto& card) { return card.Get() == gondelCardPresenter; });
    if (found != _cards.end())
        _cards.erase(found);
    _cards.emplace_back(gondelCardPresenter);
    if (shouldMitigateCardPile)
        MitigateCardsInPile();
}

engine::Task<bool> GondelTableObjectPlacementController::TryThrowAnimation(
    std::string cardTypeId, engine::Ref<GondelCardPresenter> gondelCardPresenter,
    engine::Ref<engine::RectTransform> targetPosition, CardTablePlacementData placementData) {
    GondelThrowCardAnimationDictionary* catalogue = ThrowCatalogue();
    GondelCardPresenter* card = gondelCardPresenter.Get();
    if (catalogue == nullptr || card == nullptr)
        co_return false;
    const std::unordered_map<std::string, int32_t> params(placementData.AdditionalParams.begin(),
                                                          placementData.AdditionalParams.end());
    auto animationData = catalogue->GetAnimationData(
        cardTypeId, _cardSizeOnTableMultiplier, card, targetPosition.Get(),
        placementData.AdditionalParams.empty() ? nullptr : &params);
    if (!animationData)
        co_return false;
    co_await TaskUtils::DoTask(card->DoCardThrowAnimation(std::move(animationData)),
                               "gondelCardPresenter.DoCardThrowAnimation", TaskType::Animation,
                               true);
    co_return true;
}

float GondelTableObjectPlacementController::RandomTilt() const {
    return engine::Random::Range(-_cardRotationOnTableMaxOffset, _cardRotationOnTableMaxOffset);
}

engine::Task<void> GondelTableObjectPlacementController::DoRegularThrow(
    engine::Ref<GondelCardPresenter> gondelCardPresenter,
    engine::Ref<engine::RectTransform> targetPosition, bool shouldRotate) {
    GondelCardPresenter* card = gondelCardPresenter.Get();
    engine::RectTransform* rect = card != nullptr ? card->Rect() : nullptr;
    engine::RectTransform* target = targetPosition.Get();
    if (rect == nullptr || target == nullptr)
        co_return;
    const engine::Duration duration = engine::Seconds(_cardSpeed);
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Join(engine::Tweens::Scale(*rect, _cardSizeOnTableMultiplier, duration)
                      .SetEase(engine::Ease::OutBack));
    target->SetAsLastSibling();
    rect->SetParent(target, engine::KeepWorld::Yes);
    sequence.Join(engine::Tweens::AnchorPos3D(*rect, engine::Vector3::Zero(), duration)
                      .SetEaseWhenKeyed(_cardAnimCurveOnTable));
    if (shouldRotate)
        sequence.Join(engine::Tweens::LocalRotate(*rect, {0, 0, RandomTilt()}, duration));
    sequence.SetTarget(rect->GameObject());
    SequenceOwner owner(sequence);
    co_await owner.Get().Completion();
}

void GondelTableObjectPlacementController::MitigateCardsInPile() {
    PruneDestroyedCards();
    const auto maximum = static_cast<std::size_t>(std::max(_maximumCardsInPile, 0));
    if (_cards.size() <= maximum)
        return;
    const std::size_t surplus = _cards.size() - maximum;
    std::vector<engine::Ref<GondelCardPresenter>> oldest(_cards.begin(), _cards.begin() + surplus);
    _cards.erase(_cards.begin(), _cards.begin() + surplus);
    for (const auto& card : oldest)
        if (GondelCardPresenter* presenter = card.Get())
            DestroyPileCard(*presenter);
}

engine::RectTransform* GondelTableObjectPlacementController::GetPlayedObjectTargetPosition(
    IPlayer* /*player*/) {
    return _cardsPosition.Get();
}

void GondelTableObjectPlacementController::AddConsumableObject(BaseCardPresenter* obj) {
    if (ConsumeCard* pile = consumeCard.Get())
        pile->AddCard(obj);
}

BaseCardPresenter* GondelTableObjectPlacementController::GetConsumableObject() {
    ConsumeCard* pile = consumeCard.Get();
    return pile != nullptr ? pile->GetCard() : nullptr;
}

engine::RectTransform* GondelTableObjectPlacementController::GetConsumableObjectDeckPosition() {
    ConsumeCard* pile = consumeCard.Get();
    return pile != nullptr ? pile->DeckPosition() : nullptr;
}

engine::Task<void> GondelTableObjectPlacementController::DisposeObjectsFromTable(
    IPlayer* /*winnerPosition*/, std::function<void()> /*callback*/, std::shared_ptr<DTO> /*dto*/) {
    return engine::CompletedTask();
}

void GondelTableObjectPlacementController::DestroyTableObjects() {
    for (const auto& card : _cards)
        if (GondelCardPresenter* presenter = card.Get())
            DestroyPileCard(*presenter);
    _cards.clear();
    if (ConsumeCard* pile = consumeCard.Get())
        pile->DestroyCards();
}

void GondelTableObjectPlacementController::Reconnect(std::shared_ptr<ReconnectCommandDTO> dto,
                                                     const std::vector<IPlayer*>& /*players*/) {
    auto record = std::dynamic_pointer_cast<GondelReconnectCommandDTO>(dto);
    if (!record) {
        DebugLogUtils::Log("Cannot init gondel table because dto is not GondelReconnectCommandDTO",
                           LoggingLevel::Error);
        return;
    }
    DestroyTableObjects();
    if (ConsumeCard* pile = consumeCard.Get())
        pile->Reconnect(record);
    if (!record->DiscardPile.IsEmpty())
        engine::Forget(Run(&GondelTableObjectPlacementController::RebuildDiscardPile, this,
                           record->DiscardPile.Cards),
                       "GondelTableObjectPlacementController.Reconnect");
}

engine::Task<void> GondelTableObjectPlacementController::RebuildDiscardPile(
    std::vector<Card> cards) {
    for (const Card& text : cards) {
        engine::GameObject* object = co_await TaskUtils::DoTask(
            GondelGameUtils::CreateCard(
                _cardAsset, CameraService::CurrentCanvasTransform(RenderModeType::Back)),
            "GondelGameUtils.CreateCard", TaskType::General, true);
        auto* card =
            object != nullptr ? object->GetComponentInChildren<GondelCardPresenter>() : nullptr;
        engine::RectTransform* rect = card != nullptr ? card->Rect() : nullptr;
        engine::RectTransform* spot = _cardsPosition.Get();
        if (rect == nullptr || spot == nullptr)
            continue;
        const float tilt = RandomTilt();
        card->InitView(text);
        card->RevealCard();
        card->SetCardStaticState(true);
        rect->SetParent(spot, engine::KeepWorld::No);
        rect->SetAnchoredPosition3D(engine::Vector3::Zero());
        rect->SetLocalEulerAngles({0, 0, tilt});
        rect->SetLocalScale(engine::Vector3::One() * _cardSizeOnTableMultiplier);
        _cards.emplace_back(card);
    }
}

std::string GondelTableObjectPlacementController::GetFirstDiscardCard() const {
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it)
        if (const GondelCardPresenter* card = it->Get(); card != nullptr && card->Card() != nullptr)
            return card->Card()->ToString();
    return {};
}

engine::Component* GondelTableObjectPlacementController::GetConsumableDeck() {
    return consumeCard.Get();
}

void GondelTableObjectPlacementController::HighlightConsumeObject(
    const DrawCardHighlightData& highlightData) {
    if (ConsumeCard* pile = consumeCard.Get())
        pile->HighlightDeck(highlightData, false);
}
