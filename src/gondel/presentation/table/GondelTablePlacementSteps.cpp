/*
 * Carries a played card from its placement request to its place on the discard pile, and keeps
 * that pile short. The static helpers turn a request into placement data and ids,
 * GetTargetPosition turns the ids into a spot, and one of two throws flies the card there: a
 * catalogue animation or the regular tweens. The pile itself is _cards, oldest first; adding and
 * trimming drop destroyed cards before they search or count. The last methods pass draw-pile
 * requests on to consumeCard and do nothing when it is gone.
 */
#include "gondel/presentation/table/GondelTablePlacementSteps.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "cardgame/services/TaskUtils.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "gondel/flow/cards/GondelThrowCardAnimationDictionary.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "gondel/rules/cards/DrawCardHighlightData.h"

namespace {

// Kills the sequence if the throw is dropped before it ended.
class SequenceOwner {
public:
    explicit SequenceOwner(engine::Sequence sequence) : m_sequence(std::move(sequence)) {}
    ~SequenceOwner() {
        if (m_sequence.IsActive())
            m_sequence.Kill();
    }
    // A copy would kill the sequence in its own destructor while the other owner is still waiting
    // for it.
    SequenceOwner(const SequenceOwner&) = delete;
    SequenceOwner& operator=(const SequenceOwner&) = delete;
    const engine::Sequence& Get() const { return m_sequence; }

private:
    engine::Sequence m_sequence;
};

// The tweens are killed first so that none still moves the object when it goes. The object is
// destroyed last because the presenter's DestroyCard needs it until then.
void DestroyPileCard(GondelCardPresenter& card) {
    engine::Tweens::Kill(card.GameObject());
    card.DestroyCard();
    engine::Destroy(&card.GameObject());
}

}  // namespace

CardTablePlacementData GondelTablePlacementSteps::PlacementDataOf(const std::any& obj) {
    // any_cast matches the exact type, so a pointer to any other presenter class falls through the
    // checks below and leaves card null.
    if (const auto* request = std::any_cast<CardTablePlacementData>(&obj))
        return *request;
    BaseCardPresenter* card = nullptr;
    if (const auto* base = std::any_cast<BaseCardPresenter*>(&obj))
        card = *base;
    else if (const auto* gondel = std::any_cast<GondelCardPresenter*>(&obj))
        card = *gondel;
    return CardTablePlacementData("", card, -1, true, {}, true);
}

GondelTablePlacementSteps::PlacementIds GondelTablePlacementSteps::IdsOf(
    const CardTablePlacementData& data, const GondelCardPresenter& card, bool isClient) {
    PlacementIds ids;
    // A card of value "7" without a throw id in the data gives throwId "7", and placementId "7"
    // for the client or "O7" for the opponent. card.Card() is dereferenced in that case and must
    // not be null.
    ids.throwId = data.CardThrowId.empty() ? card.Card()->Value : data.CardThrowId;
    ids.placementId = isClient ? ids.throwId : "O" + ids.throwId;
    return ids;
}

GondelThrowCardAnimationDictionary* GondelTablePlacementSteps::ThrowCatalogue() {
    // The first catalogue built is kept, so a data asset assigned later is not read. Without an
    // asset nothing is kept and the next call tries again.
    if (!m_catalogue && throwCardAnimationsDataSO)
        m_catalogue = GondelThrowCardAnimationDictionary::FromDataAsset(*throwCardAnimationsDataSO);
    return m_catalogue.get();
}

engine::RectTransform* GondelTablePlacementSteps::GetTargetPosition(
    const PlacementIds& ids, const GondelCardPresenter& card, const CardTablePlacementData& data,
    bool consultSkipThrow) const {
    if (consultSkipThrow && data.ShouldSkipThrow)
        return _cardsPosition.Get();
    // A regular throw looks up the bare card value, so both seats share one spot. Other throws use
    // placementId, whose "O" lets the opponent's card have a spot of its own.
    const std::string& key =
        ids.throwId == CardTablePlacementData::REGULAR_THROW ? card.Card()->Value : ids.placementId;
    const auto found = _specialCardIdToRectTransform.find(key);
    // An entry with an empty reference counts as missing, so the card still gets the discard spot.
    if (found != _specialCardIdToRectTransform.end() && found->second)
        return found->second.Get();
    return _cardsPosition.Get();
}

void GondelTablePlacementSteps::PruneDestroyedCards() {
    // remove_if keeps the living cards in order, and the trimming relies on that to find the
    // oldest at the front.
    _cards.erase(std::remove_if(_cards.begin(), _cards.end(),
                                [](const engine::Ref<GondelCardPresenter>& card) { return !card; }),
                 _cards.end());
}

void GondelTablePlacementSteps::UpdateDiscardPile(GondelCardPresenter* gondelCardPresenter,
                                                  bool shouldMitigateCardPile,
                                                  bool moveExistingToTop) {
    // The card must not be null. It is made static even when it is already on the pile and the
    // method returns early below.
    gondelCardPresenter->SetCardStaticState(true);
    // A hand marks its cards playable or not (the opponent's hidden ones too,
    // at every re-spread); on the pile the card shows its plain face.
    if (GondelCardView* view = gondelCardPresenter->CardView())
        view->ClearPlayableMarks();
    PruneDestroyedCards();
    const auto found = std::find_if(
        _cards.begin(), _cards.end(),
        [gondelCardPresenter](const auto& card) { return card.Get() == gondelCardPresenter; });
    if (found != _cards.end()) {
        if (!moveExistingToTop)
            return;
        // The old entry goes before the new one is added. With two entries for one card, trimming
        // could reach the older one and destroy the card lying on top.
        _cards.erase(found);
    }
    _cards.emplace_back(gondelCardPresenter);
    // Trimming follows the append so that the new card counts: with a maximum of 5, the sixth card
    // pushes out the oldest.
    if (shouldMitigateCardPile)
        MitigateCardsInPile();
}

engine::Task<bool> GondelTablePlacementSteps::TryThrowAnimation(
    std::string cardTypeId, engine::Ref<GondelCardPresenter> gondelCardPresenter,
    engine::Ref<engine::RectTransform> targetPosition, CardTablePlacementData placementData) {
    GondelThrowCardAnimationDictionary* catalogue = ThrowCatalogue();
    GondelCardPresenter* card = gondelCardPresenter.Get();
    if (catalogue == nullptr || card == nullptr)
        co_return false;
    // The map lives in the coroutine frame, so the pointer passed below stays valid until this
    // throw ends. An empty list is passed as null, not as an empty map.
    const std::unordered_map<std::string, int32_t> params(placementData.AdditionalParams.begin(),
                                                          placementData.AdditionalParams.end());
    auto animationData = catalogue->GetAnimationData(
        cardTypeId, _cardSizeOnTableMultiplier, card, targetPosition.Get(),
        placementData.AdditionalParams.empty() ? nullptr : &params);
    if (!animationData)
        co_return false;
    // The raw card pointer is not used after this wait, because the card may be destroyed while it
    // flies.
    co_await TaskUtils::DoTask(card->DoCardThrowAnimation(std::move(animationData)),
                               "gondelCardPresenter.DoCardThrowAnimation", TaskType::Animation,
                               true);
    co_return true;
}

float GondelTablePlacementSteps::RandomTilt() const {
    // An offset of 10 gives an angle between -10 and 10 degrees; the default of 0 gives no tilt.
    return engine::Random::Range(-_cardRotationOnTableMaxOffset, _cardRotationOnTableMaxOffset);
}

engine::Task<void> GondelTablePlacementSteps::DoRegularThrow(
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
    // Keeping the world position lets the move below start where the card was; otherwise the card
    // would jump on changing its parent.
    rect->SetParent(target, engine::KeepWorld::Yes);
    sequence.Join(engine::Tweens::AnchorPos3D(*rect, engine::Vector3::Zero(), duration)
                      .SetEaseWhenKeyed(_cardAnimCurveOnTable));
    if (shouldRotate)
        sequence.Join(engine::Tweens::LocalRotate(*rect, {0, 0, RandomTilt()}, duration));
    // Naming the card's object as the target is what lets DestroyPileCard stop this throw through
    // Tweens::Kill.
    sequence.SetTarget(rect->GameObject());
    SequenceOwner owner(sequence);
    co_await owner.Get().Completion();
}

void GondelTablePlacementSteps::MitigateCardsInPile() {
    PruneDestroyedCards();
    // A negative maximum is raised to 0 before the cast; cast as it is, it would become a huge
    // size and nothing would be trimmed.
    const auto maximum = static_cast<std::size_t>(std::max(_maximumCardsInPile, 0));
    if (_cards.size() <= maximum)
        return;
    // With 7 cards and a maximum of 5 the surplus is 2, the two entries at the front.
    const std::size_t surplus = _cards.size() - maximum;
    // The surplus leaves _cards before a card is destroyed, so whatever the destruction triggers
    // already sees the trimmed pile.
    std::vector<engine::Ref<GondelCardPresenter>> oldest(_cards.begin(), _cards.begin() + surplus);
    _cards.erase(_cards.begin(), _cards.begin() + surplus);
    for (const auto& card : oldest)
        if (GondelCardPresenter* presenter = card.Get())
            DestroyPileCard(*presenter);
}

void GondelTablePlacementSteps::DestroyPiles() {
    for (const auto& card : _cards)
        if (GondelCardPresenter* presenter = card.Get())
            DestroyPileCard(*presenter);
    _cards.clear();
    if (ConsumeCard* pile = consumeCard.Get())
        pile->DestroyCards();
}

void GondelTablePlacementSteps::AddConsumableObject(BaseCardPresenter* obj) {
    if (ConsumeCard* pile = consumeCard.Get())
        pile->AddCard(obj);
}

BaseCardPresenter* GondelTablePlacementSteps::GetConsumableObject() {
    ConsumeCard* pile = consumeCard.Get();
    return pile != nullptr ? pile->GetCard() : nullptr;
}

engine::RectTransform* GondelTablePlacementSteps::GetConsumableObjectDeckPosition() {
    ConsumeCard* pile = consumeCard.Get();
    return pile != nullptr ? pile->DeckPosition() : nullptr;
}

void GondelTablePlacementSteps::HighlightConsumeObject(const DrawCardHighlightData& highlightData) {
    if (ConsumeCard* pile = consumeCard.Get())
        pile->HighlightDeck(highlightData, false);
}
