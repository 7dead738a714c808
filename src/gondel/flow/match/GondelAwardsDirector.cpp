/*
 * Turns match events into mission tokens, announces them, and keeps a running total in the local
 * preferences that a reconnect to the same game can restore. Event handlers collect challenge
 * kinds and pass them to ProgressChallengesTypes, which keeps those matching an active mission
 * challenge and then saves, announces or does both. A card play spans two events: its placement on
 * the table announces, the returned command saves. _currentGameId has to be set before
 * AwardedGoodsList is first read, because the stored value is checked against it once and the
 * result is kept.
 */
#include "gondel/flow/match/GondelAwardsDirector.h"

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "cardgame/messages/PlayBoosterCommand.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/players/PlayerDirector.h"
#include "cardgame/records/ActivateBoosterCommandDTO.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "cardgame/records/StartGameCommandDTO.h"
#include "cardgame/services/AssetsService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/table/TableObjectPlacementController.h"
#include "engine/core/Text.h"
#include "engine/data/Json.h"
#include "engine/storage/Prefs.h"
#include "gondel/presentation/animations/SpecialCardChangeColorPresenter.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/phases/PhaseDataModel.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "missions/model/ChallengeStatus.h"
#include "missions/model/GoodMissionToken.h"
#include "missions/model/QuarloMissionsModel.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

// The experiment's whole number when it is one and not negative, after the
// line naming its text.
std::optional<int32_t> ExperimentNumber(int32_t experimentId, const char* line) {
    const std::optional<int32_t> number =
        QuarloExperimentController::CurrentNonNegativeNumber(experimentId);
    if (!number)
        return std::nullopt;
    // Dereferenced without a test of its own: it relies on the number above having been read from
    // the same experiment.
    QuarloLogger::DebugFormat(line, *QO::C().Experiments()->TryGetValue(experimentId),
                              GondelAwardsDirector::AB_TESTING_ID);
    return number;
}

// The challenge kinds the table's card art gives for a card, or none when
// it gives no list.
std::optional<std::vector<ChallengeTypes>> ChallengesOfCard(const Card& card) {
    ServiceProvider* table = ServiceProvider::Instance();
    AssetsService* assets = table != nullptr ? table->AssetsService.Get() : nullptr;
    if (assets == nullptr)
        return std::nullopt;
    // No list and an empty list are different answers: OnPlayCardCommandReturnedEvaluator gives up
    // on the first and carries on with the second. An empty std::any from the provider ends as no
    // list, since the cast then yields null.
    const std::any answer = assets->GetAssetByType(std::any(card));
    if (const auto* kinds = std::any_cast<std::vector<ChallengeTypes>>(&answer))
        return *kinds;
    return std::nullopt;
}

void Append(std::vector<ChallengeTypes>& into, const std::vector<ChallengeTypes>& kinds) {
    into.insert(into.end(), kinds.begin(), kinds.end());
}

// TokenFromJson needs only Quantity, ID and ChallengeType, the last stored as its number; TypeCode
// and GoodName are written but not read back there. Renumbering ChallengeTypes would change what
// already stored tokens mean.
engine::Json TokenJson(const GoodMissionToken& token) {
    return engine::Json{{"Quantity", token.Quantity},
                        {"ID", token.ID},
                        {"ChallengeType", static_cast<int32_t>(token.ChallengeType)},
                        {"TypeCode", std::string(token.TypeCode())},
                        {"GoodName", token.GoodName()}};
}

// A stored token, or null when the item is not one.
std::unique_ptr<GoodMissionToken> TokenFromJson(const engine::Json& item) {
    if (!item.is_object())
        return nullptr;
    const auto quantity = item.find("Quantity");
    const auto id = item.find("ID");
    const auto kind = item.find("ChallengeType");
    // A quantity of 1.5 or "1" is refused, as only whole JSON numbers pass. A null from here makes
    // GetAwardedGoodsProgression reject the entire stored list.
    if (quantity == item.end() || id == item.end() || kind == item.end() ||
        !quantity->is_number_integer() || !id->is_number_integer() || !kind->is_number_integer())
        return nullptr;
    const std::optional<ChallengeTypes> challenge = ChallengeTypesFromNumber(kind->get<int32_t>());
    if (!challenge)
        return nullptr;
    return std::make_unique<GoodMissionToken>(quantity->get<int64_t>(), id->get<int32_t>(),
                                              *challenge);
}

}  // namespace

// True only when the experiment's number equals AB_TESTING_ID; a missing, negative or non-numeric
// value counts as off.
bool GondelAwardsDirector::CheckABTestStatus() {
    const std::optional<int32_t> number =
        ExperimentNumber(BETS_EXPERIMENT_ID, "Bets AB Testing- ExperimentData:{0} abTestingId:{1}");
    return number && *number == AB_TESTING_ID;
}

// The same test on the other experiment; Start uses the answer to decide whether the director
// stays subscribed.
bool GondelAwardsDirector::SetUpABTest() {
    const std::optional<int32_t> number =
        ExperimentNumber(IGMI_EXPERIMENT_ID, "Igmi AB Testing- ExperimentData:{0} abTestingId:{1}");
    return number && *number == AB_TESTING_ID;
}

void GondelAwardsDirector::Start() {
    // Removing first keeps each handler registered once, even if Start should run again.
    Unsubscribe();
    Subscribe();
    if (SetUpABTest())
        return;
    // Switched off: the match record keeps a plain pointer to this director,
    // so it stays alive, deaf and disabled, to answer the end-game screens.
    Unsubscribe();
    SetEnabled(false);
}

void GondelAwardsDirector::Destroyed() {
    // The events are reached through static functions and can outlive this object, so a handler
    // left behind would be called on a destroyed director.
    Unsubscribe();
    AwardsDirector::Destroyed();
}

// Each Add needs a Remove with the same member pointer in Unsubscribe; a handler missing there
// would keep firing after Start has switched the director off.
void GondelAwardsDirector::Subscribe() {
    StartGameCommand::StartGameReceivedFromServer().Add(this, &GondelAwardsDirector::OnGameStart);
    ReconnectCommand::OnCommandReceived().Add(this, &GondelAwardsDirector::OnReconnect);
    PlayCardCommand::OnPlayCardCommandReturned().Add(
        this, &GondelAwardsDirector::OnPlayCardCommandReturnedEvaluator);
    TableObjectPlacementController::OnTableObjectPlacement().Add(this,
                                                                 &GondelAwardsDirector::OnPlayCard);
    SpecialCardChangeColorPresenter::OnPlayerChoseColor().Add(
        this, &GondelAwardsDirector::OnColorSelected);
    PlayBoosterCommand::OnActivateBoosterCommandArrived().Add(
        this, &GondelAwardsDirector::OnBoosterPlayed);
}

// Runs at the beginning of Start and again in Destroyed, so it has to work when nothing is
// subscribed.
void GondelAwardsDirector::Unsubscribe() {
    StartGameCommand::StartGameReceivedFromServer().Remove(this,
                                                           &GondelAwardsDirector::OnGameStart);
    ReconnectCommand::OnCommandReceived().Remove(this, &GondelAwardsDirector::OnReconnect);
    PlayCardCommand::OnPlayCardCommandReturned().Remove(
        this, &GondelAwardsDirector::OnPlayCardCommandReturnedEvaluator);
    TableObjectPlacementController::OnTableObjectPlacement().Remove(
        this, &GondelAwardsDirector::OnPlayCard);
    SpecialCardChangeColorPresenter::OnPlayerChoseColor().Remove(
        this, &GondelAwardsDirector::OnColorSelected);
    PlayBoosterCommand::OnActivateBoosterCommandArrived().Remove(
        this, &GondelAwardsDirector::OnBoosterPlayed);
}

void GondelAwardsDirector::OnGameStart(std::shared_ptr<DTO> dto) {
    // A null dto casts to null as well and so takes the warning branch, leaving the game id as it
    // was.
    const auto* game = dynamic_cast<const StartGameCommandDTO*>(dto.get());
    if (game == nullptr) {
        QuarloLogger::Warn(
            "GondelAwardsDirector.OnGameStart received dto which is not a StartGameCommandDTO.");
        return;
    }
    _currentGameId = game->GameId;
    RefillWinInARowTokens();
}

void GondelAwardsDirector::OnReconnect(std::shared_ptr<DTO> dto) {
    const auto* reconnect = dynamic_cast<const ReconnectCommandDTO*>(dto.get());
    if (reconnect == nullptr) {
        QuarloLogger::Warn(
            "GondelAwardsDirector.OnReconnect received dto which is not a ReconnectCommandDTO.");
        return;
    }
    // This id decides whether saved tokens survive: GetAwardedGoodsProgression accepts a stored
    // value with the same id and deletes one with another.
    _currentGameId = reconnect->GameId;
    RefillWinInARowTokens();
}

// Rebuilt from scratch, so a start followed by a reconnect does not count a mission twice. These
// tokens stay in memory, apart from the saved progress, and GetAllAwardedGoods adds them only on
// request.
void GondelAwardsDirector::RefillWinInARowTokens() {
    _winInARowTokens = QuarloGoodsList();
    const QuarloMissionsModel* model = QuarloMissionsModel::Existing();
    if (model == nullptr || !model->QuarloMissions())
        return;
    for (const auto& mission : *model->QuarloMissions()) {
        const auto challenge = mission ? mission->GetActiveChallenge() : nullptr;
        if (challenge == nullptr)
            continue;
        // A challenge has a single type, so a mission gives at most one token here. Its status is
        // not looked at, unlike in GetChallengeCorrespondingAwards.
        for (const ChallengeTypes kind :
             {ChallengeTypes::WinXGamesInARowXBet, ChallengeTypes::WinXGamesXBet})
            if (challenge->ChallengeType() == kind)
                _winInARowTokens.AddGood(GoodMissionToken(1, mission->MissionType(), kind), false);
    }
}

// Gives one token of the full quantity for each mission whose active challenge has this kind: with
// two such missions and quantity 3, two tokens of 3 are added, each carrying its own mission type
// as ID.
QuarloGoodsList GondelAwardsDirector::GetChallengeCorrespondingAwards(
    ChallengeTypes challengeType, int64_t quantity, bool includeCompletedChallenges) {
    QuarloGoodsList awards;
    const QuarloMissionsModel* model = QuarloMissionsModel::Existing();
    if (model == nullptr || !model->QuarloMissions())
        return awards;
    for (const auto& mission : *model->QuarloMissions()) {
        const auto challenge = mission ? mission->GetActiveChallenge() : nullptr;
        if (challenge == nullptr || challenge->ChallengeType() != challengeType)
            continue;
        // Completed challenges count only on request. GetAllAwardedGoods asks for them, so a
        // challenge finished in the meantime still shows its tokens; ProgressChallengesTypes does
        // not, so play events add nothing to it.
        const bool counts =
            challenge->Status() == ChallengeStatus::Active ||
            (includeCompletedChallenges && challenge->Status() == ChallengeStatus::Completed);
        if (counts)
            awards.AddGood(GoodMissionToken(quantity, mission->MissionType(), challengeType), true);
    }
    return awards;
}

void GondelAwardsDirector::ProgressChallengesTypes(
    const std::vector<ChallengeTypes>* challengeTypes, bool updatePrefs, bool invokeAwardsAdded) {
    if (challengeTypes == nullptr)
        return;
    QuarloGoodsList total;
    // Duplicate kinds are meant to count again: a play whose cards give [a, a] looks up a twice,
    // and both awards go into the total.
    for (const ChallengeTypes kind : *challengeTypes) {
        const QuarloGoodsList awards = GetChallengeCorrespondingAwards(kind, 1, false);
        if (!awards.Goods.empty())
            total.AccumulateGoods(awards, true);
    }
    // Without a matching active challenge nothing is written and listeners hear nothing.
    if (total.Goods.empty())
        return;
    // Saving comes before announcing, so a listener that reads AwardedGoodsList already finds the
    // new tokens in it.
    if (updatePrefs)
        UpdateLocalGoodsListModel(total);
    if (invokeAwardsAdded)
        InvokeOnAwardsAdded(total);
}

void GondelAwardsDirector::OnPlayCard(BaseCardPresenter* cardPresenter, bool isClient) {
    if (!isClient)
        return;
    auto* card = dynamic_cast<GondelCardPresenter*>(cardPresenter);
    if (card == nullptr) {
        QuarloLogger::Warn(
            "GondelAwardsDirector.OnPlayCard called with invalid gondel card "
            "presenter.");
        return;
    }
    std::vector<ChallengeTypes> kinds;
    auto* client =
        _playerDirector ? dynamic_cast<GondelPlayer*>(_playerDirector->GetClientPlayer()) : nullptr;
    // An empty hand adds the phase kind to the announcement. The number shown by
    // GetAllAwardedGoods is worked out from ClientPhase instead, so it does not depend on this
    // event.
    if (client != nullptr && client->GetAllCardsFromPlayer().empty())
        kinds.push_back(ChallengeTypes::WinAndCompleteXPhases);
    // A card without art data adds no kinds, but a phase kind found above is still announced.
    if (card->Card() != nullptr)
        if (const auto ofCard = ChallengesOfCard(*card->Card()))
            Append(kinds, *ofCard);
    // Announces without saving; OnPlayCardCommandReturnedEvaluator saves the card's kinds, and
    // doing it here as well would count them twice.
    ProgressChallengesTypes(&kinds, false, true);
}

void GondelAwardsDirector::OnPlayCardCommandReturnedEvaluator(std::shared_ptr<DTO> dto) {
    const auto* result = dynamic_cast<const GondelPlayCardCommandDTO*>(dto.get());
    // A non-zero Status is treated like a wrong type, so a play reported that way saves nothing.
    if (result == nullptr || result->Status != 0) {
        QuarloLogger::Warn(
            "GondelAwardsDirector.OnPlayCardCommandReturnedEvaluator called with invalid dto "
            "type.");
        return;
    }
    if (!_playerDirector)
        return;
    const auto* player =
        dynamic_cast<const GondelPlayer*>(_playerDirector->GetPlayerByPosition(result->Position));
    // Results are looked up by table position, and only those of the client's own player count.
    if (player == nullptr || !player->IsClient())
        return;
    std::vector<ChallengeTypes> kinds;
    for (const Card& card : result->PlayedCardData.PlayedCardData) {
        const auto ofCard = ChallengesOfCard(card);
        // One card without a kinds list drops the whole play: with three cards and no list for the
        // second, nothing is saved for the first either.
        if (!ofCard)
            return;
        Append(kinds, *ofCard);
    }
    // Saves without announcing, as OnPlayCard has the announcing half.
    ProgressChallengesTypes(&kinds, true, false);
}

void GondelAwardsDirector::OnColorSelected(std::string /*color*/) {
    const std::vector<ChallengeTypes> kinds{ChallengeTypes::WinAndColorSwitchXTimes};
    // This event does both halves at once, having no second event to share them with; the chosen
    // colour plays no part.
    ProgressChallengesTypes(&kinds, true, true);
}

void GondelAwardsDirector::OnBoosterPlayed(std::shared_ptr<DTO> dto) {
    const auto* booster = dynamic_cast<const ActivateBoosterCommandDTO*>(dto.get());
    if (booster == nullptr || booster->Status != 0) {
        QuarloLogger::Warn(
            "GondelAwardsDirector.OnBoosterPlayed received dto which is not a "
            "ActivateBoosterCommandDTO.");
        return;
    }
    IPlayer* client = _playerDirector ? _playerDirector->GetClientPlayer() : nullptr;
    // Boosters activated from other positions are ignored, as is the event when there is no client
    // player.
    if (client == nullptr || client->GetPosition() != booster->Position)
        return;
    const std::vector<ChallengeTypes> kinds{ChallengeTypes::WinAndPlayXSuperCube};
    ProgressChallengesTypes(&kinds, true, true);
}

const QuarloGoodsList& GondelAwardsDirector::AwardedGoodsList() {
    // The stored progress is read on first use, not at construction, because the comparison needs
    // the current game id and the key needs the user. Later calls return the same list, including
    // tokens added since.
    if (!_awardedGoodsList)
        _awardedGoodsList = GetAwardedGoodsProgression();
    return *_awardedGoodsList;
}

void GondelAwardsDirector::UpdateLocalGoodsListModel(const QuarloGoodsList& goods) {
    if (goods.Goods.empty())
        return;
    // Called for its side effect: it fills _awardedGoodsList, which the next line dereferences,
    // and brings in stored tokens that the save below would otherwise overwrite.
    AwardedGoodsList();
    _awardedGoodsList->AccumulateGoods(goods, true);
    SaveInGameGoodsProgression();
}

std::optional<std::string> GondelAwardsDirector::StoreKey() {
    const QuarloPlatformUserModel* user = QO::M().User();
    if (user == nullptr)
        return std::nullopt;
    // The user's ID is part of the key, so accounts on one device keep separate progress: ID 42
    // gives the base key followed by "_42".
    return std::string(AWARDED_GOODS_KEY) + "_" + std::to_string(user->GetID());
}

void GondelAwardsDirector::SaveInGameGoodsProgression() {
    // An id of -1 counts as no game, and progress saved under it could not be matched to a match
    // later.
    if (!_awardedGoodsList || _awardedGoodsList->Goods.empty() || _currentGameId == -1)
        return;
    const std::optional<std::string> key = StoreKey();
    if (!key)
        return;
    engine::Json tokens = engine::Json::array();
    // Only mission tokens are written; goods of another type in the list would not come back after
    // a reload.
    for (const GoodMissionToken* token : _awardedGoodsList->GetGoodsOfType<GoodMissionToken>())
        tokens.push_back(TokenJson(*token));
    // The whole list replaces the old value each time. Game 17 with one token is stored as 17, the
    // delimiter, and a JSON array with one object.
    engine::Prefs::Store().SetString(
        *key, std::to_string(_currentGameId) + VALUE_DELIMITER + tokens.dump());
}

QuarloGoodsList GondelAwardsDirector::GetAwardedGoodsProgression() {
    QuarloGoodsList stored;
    const std::optional<std::string> key = StoreKey();
    engine::KeyValueStore& store = engine::Prefs::Store();
    if (!key || !store.HasKey(*key))
        return stored;
    const std::string value = store.GetString(*key);
    if (engine::IsBlank(value))
        return stored;
    const std::size_t split = value.find(VALUE_DELIMITER);
    // Exactly one delimiter is accepted, so it must not occur inside the JSON either: a token name
    // containing it would make the saved value unreadable.
    if (split == std::string::npos || value.find(VALUE_DELIMITER, split + 1) != std::string::npos) {
        QuarloLogger::WarnFormat("Stored awarded goods under {0} are invalid: {1}", *key, value);
        return stored;
    }
    const std::string gameId = value.substr(0, split);
    // Skipping one position relies on the delimiter being a single character.
    const std::string json = value.substr(split + 1);
    // Ids are compared as text. A value saved for game 17 and read during game 18 is deleted, so
    // old tokens are not carried into the new match.
    if (gameId != std::to_string(_currentGameId)) {
        QuarloLogger::Log(
            "Awarded goods under {0} were saved for a different game id: {1}, "
            "current: {2}",
            LoggingLevel::Info, *key, gameId, _currentGameId);
        store.DeleteKey(*key);
        return stored;
    }
    if (engine::IsBlank(json)) {
        QuarloLogger::WarnFormat("Stored awards value is corrupted: {0}", value);
        return stored;
    }
    // With exceptions switched off, malformed text yields a discarded value instead of throwing.
    // The text "null" parses correctly, so it is caught separately and gets its own log line.
    const engine::Json items = engine::Json::parse(json, nullptr, false);
    if (!items.is_discarded() && items.is_null()) {
        QuarloLogger::ErrorFormat("Deserialized goods are null: {0}", json);
        return stored;
    }
    if (items.is_discarded() || !items.is_array()) {
        QuarloLogger::Error("Could not deserialize goods: " + json);
        return stored;
    }
    // Tokens are gathered in a second list so that one bad item gives an empty result, not the
    // part read before it.
    QuarloGoodsList read;
    for (const engine::Json& item : items) {
        const std::unique_ptr<GoodMissionToken> token = TokenFromJson(item);
        if (!token) {
            QuarloLogger::Error("Could not deserialize goods: " + json);
            return stored;
        }
        read.AddGood(token.get(), true);
    }
    return read;
}

QuarloGoodsList GondelAwardsDirector::GetAllAwardedGoods(const PhaseDataModel* phasesModel,
                                                         bool addWinGamesTokens,
                                                         int32_t multiplicationIndex) {
    QuarloGoodsList total;
    // At ClientPhase 4 a matching mission gets a token of 3, one for each phase already behind the
    // player. At 1 the quantity would be 0, so the lookup is skipped.
    if (phasesModel != nullptr && phasesModel->ClientPhase() >= 2)
        total.AccumulateGoods(GetChallengeCorrespondingAwards(
            ChallengeTypes::WinAndCompleteXPhases, phasesModel->ClientPhase() - 1, true));
    // Read through the accessor, so stored progress is loaded even if no token has been won since
    // a reconnect.
    total.AccumulateGoods(AwardedGoodsList());
    if (addWinGamesTokens)
        total.AccumulateGoods(_winInARowTokens);
    // Zero and negative factors also return the plain total, so a caller without a multiplier
    // cannot wipe out the tokens.
    if (multiplicationIndex <= 1)
        return total;
    // Goods are held by pointer, so the scaling works on a deep copy; the quantities kept in
    // _awardedGoodsList and _winInARowTokens stay as they are, and a second call does not multiply
    // again. A token of 3 with index 2 is returned as 6.
    QuarloGoodsList multiplied = total.DeepCopy();
    for (auto& good : multiplied.Goods)
        good->Quantity *= multiplicationIndex;
    return multiplied;
}
