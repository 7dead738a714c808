/*
 * Plays the server's side of an offline match by executing canned and built messages on the
 * client's own commands. Send is the entry: "L1" starts RunScript, which ends with the first turn,
 * and from there each accepted "S1" leads through the play's event to CallNewTurn and NextTurn, or
 * to EndGame when the hand is empty. The shared state is the kept hand, the turn values taken from
 * the canned "G3", and m_script, which a coroutine compares with its own number after a wait to
 * learn whether it is still wanted.
 */
#include "gondel/rules/mock/GondelQuarloSocketServerManagerMock.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/FindGameCommand.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/mock/MockConfiguration.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/table/EndRound.h"
#include "engine/core/Clock.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/rules/messages/EndRoundCommandGondelExtension.h"
#include "gondel/rules/messages/GondelPlayCardCommand.h"
#include "gondel/rules/messages/StartGameCommandGondelExtension.h"
#include "gondel/rules/messages/StartRoundCommandGondelExtension.h"
#include "gondel/rules/messages/StartTurnCommandGondelExtension.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/scenes/QuarloSceneManager.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/SimpleParam.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

using namespace std::chrono_literals;

// Null when the index is past the end, the parameter is null or it is a plain value, so callers
// test one pointer for all of these.
const CompositeParam* CompositeAt(const ParamList& params, std::size_t index) {
    return index < params.size() ? dynamic_cast<const CompositeParam*>(params[index].get())
                                 : nullptr;
}

std::string TextAt(const ParamList& params, std::size_t index) {
    return index < params.size() && params[index] ? std::string(params[index]->Value())
                                                  : std::string();
}

// Text that is empty, not a number or too large for an int gives the fallback. std::stoi stops at
// the first character that doesn't fit, so "12a" reads as 12.
int32_t IntAt(const ParamList& params, std::size_t index, int32_t fallback) {
    try {
        return std::stoi(TextAt(params, index));
    } catch (const std::exception&) {
        return fallback;
    }
}

// A canned message run by a fresh command of its kind, as the command
// manager would run it, minus the queues.
template <typename CommandType>
void ExecuteWith(const MMessage& message) {
    CommandType command;
    command.Execute(message);
}

}  // namespace

QuarloSocketServerManagerMock& GondelQuarloSocketServerManagerMock::Instance() {
    using Slot = engine::WorldScoped<QuarloSocketServerManagerMock>;
    // An instance already in the slot is returned as it is, whatever its kind; the Gondel mock is
    // made only for an empty slot.
    if (Slot::Get() == nullptr)
        Slot::Set(std::make_unique<GondelQuarloSocketServerManagerMock>());
    return *Slot::Get();
}

SocketMockMMessageDataHolder* GondelQuarloSocketServerManagerMock::Holder() const {
    ServiceProvider* provider = ServiceProvider::Instance();
    if (provider == nullptr || !provider->MockConfiguration) {
        QuarloLogger::Error("The offline mock has no mock configuration");
        return nullptr;
    }
    // Points into the mock configuration, which stays the owner; callers ask again for each use
    // instead of keeping the pointer.
    return &provider->MockConfiguration->socketMockMMessageDataHolder;
}

engine::Task<bool> GondelQuarloSocketServerManagerMock::Connect() {
    auto base = QuarloSocketServerManagerMock::Connect();
    // The base's connect finishes before the holder is set up, but its result isn't used: this
    // connect yields true even without a mock configuration.
    co_await base;
    ServiceProvider* provider = ServiceProvider::Instance();
    if (provider != nullptr && provider->MockConfiguration) {
        const QuarloPlatformUserModel* user = QO::M().User();
        classCommandsMockMessageCreatorDTO creator;
        // Without a signed-in user the canned messages are made for user id 0.
        creator.UserId = user != nullptr ? user->GetID() : 0;
        creator.TableID = provider->MockConfiguration->TableMockWrapper.TableId;
        provider->MockConfiguration->socketMockMMessageDataHolder.Init(creator);
    }
    co_return true;
}

void GondelQuarloSocketServerManagerMock::Send(const MMessage& message) {
    // Tested before the codes below, so a listed code gets no answer at all: listing "L1" would
    // keep the script from starting.
    if (std::find(ignoreLogCommands.begin(), ignoreLogCommands.end(), message.Code) !=
        ignoreLogCommands.end()) {
        QuarloLogger::Debug("command " + message.Code + " is listed for ignore, not sending it");
        return;
    }
    if (message.Code == "L1") {
        L1CommandSent();
    } else if (message.Code == "S1") {
        PlayCardCommendSent(message);
    } else if (message.Code == "G7" || message.Code == "GB") {
        // The match is over: what the script still waits for is not sent.
        ++m_script;
        // The load is started and not waited for, since Send is not a coroutine.
        engine::Forget(QuarloSceneManager::Instance().LoadSceneAsync("Lobby"),
                       "GondelQuarloSocketServerManagerMock: Lobby");
    }
}

void GondelQuarloSocketServerManagerMock::L1CommandSent() {
    // Raising the number first makes older coroutines stop at their next check and gives the new
    // script its own number, so a second "L1" replaces a running match.
    engine::Forget(RunScript(++m_script), "GondelQuarloSocketServerManagerMock::L1CommandSent");
}

// Plays the opening in order. With 3 in [3] of "G1", the answer to "L1" runs at 300 ms, the start
// of the game at 3600 ms, the start of the round at 6600 ms and the first turn at 8600 ms. A
// missing "L1" message is passed over, while a missing "G1", "G2" or "G3" ends the script there.
engine::Task<void> GondelQuarloSocketServerManagerMock::RunScript(int32_t script) {
    QuarloLogger::Debug("L1 sent");
    co_await engine::Delay(300ms);
    // The world goes on during a wait, so the number is compared after each one, before anything
    // more is executed.
    if (script != m_script)
        co_return;
    QuarloLogger::Debug("L1 return");
    if (std::optional<MMessage> found = GetMMessageForSocketMockCommand("L1"))
        ExecuteWith<FindGameCommand>(*found);
    co_await engine::Delay(300ms);
    if (script != m_script)
        co_return;
    QuarloLogger::Debug("G1 return");
    std::optional<MMessage> start = GetMMessageForSocketMockCommand("G1");
    if (!start)
        co_return;
    // Whole seconds, used both before and after the start of the game; a negative or unreadable
    // value means no wait.
    const auto firstRoundDelay = std::chrono::seconds(std::max(0, IntAt(start->Params, 3, 0)));
    co_await engine::Delay(firstRoundDelay);
    if (script != m_script)
        co_return;
    ExecuteWith<StartGameCommandGondelExtension>(*start);
    co_await engine::Delay(firstRoundDelay);
    if (script != m_script)
        co_return;
    std::optional<MMessage> round = GetMMessageForSocketMockCommand("G2");
    if (!round)
        co_return;
    const CompositeParam* hand = CompositeAt(round->Params, 3);
    // The hand is stored before the round's message is executed, so that a card sent in answer to
    // it is already known here.
    _playerCurrentCards = GondelHand(hand != nullptr ? TextAt(hand->Params(), 0) : std::string());
    ExecuteWith<StartRoundCommandGondelExtension>(*round);
    co_await engine::Delay(2000ms);
    if (script != m_script)
        co_return;
    std::optional<MMessage> turn = GetMMessageForSocketMockCommand("G3");
    if (!turn)
        co_return;
    // The built turns go on from the canned one.
    m_turnNumber = IntAt(turn->Params, 1, 1);
    m_globalTime = TextAt(turn->Params, 5);
    const CompositeParam* sizes = CompositeAt(turn->Params, 7);
    // Taken once from the canned turn and repeated in each built one: the scripted opponent never
    // plays, so its hand size stays the same.
    m_opponentHandSize = sizes != nullptr ? IntAt(sizes->Params(), Seats().second, 0) : 0;
    // Stamped right before execution, because the time in the canned message would be out of date.
    StampStartTime(*turn);
    ExecuteWith<StartTurnCommandGondelExtension>(*turn);
}

// Takes the card text from [0][0] of the client's message and looks it up in the kept hand. A card
// that isn't held gets no answer and leaves the hand as it was.
void GondelQuarloSocketServerManagerMock::PlayCardCommendSent(const MMessage& message) {
    const CompositeParam* played = CompositeAt(message.Params, 0);
    const std::string cardString = played != nullptr ? TextAt(played->Params(), 0) : std::string();
    const Card card = GondelHand::GetCardFromValue(cardString);
    std::vector<Card>& cards = _playerCurrentCards.Cards;
    // Type and value decide the match, and only the first such card is removed, so of two equal
    // cards one stays in the hand.
    const auto held = std::find_if(cards.begin(), cards.end(), [&card](const Card& c) {
        return c.Type == card.Type && c.Value == card.Value;
    });
    if (held == cards.end()) {
        QuarloLogger::Debug("No Card In Player Deck");
        return;
    }
    cards.erase(held);
    // The last card gets no "S1" answer: the end of the round takes its place. Without a canned
    // "G4" the pause counts from 0 and the end of the game still follows.
    if (cards.empty()) {
        int32_t startRoundTime = 0;
        if (std::optional<MMessage> endRound = GetMMessageForSocketMockCommand("G4")) {
            startRoundTime = IntAt(endRound->Params, 1, 0);
            ExecuteWith<EndRoundCommandGondelExtension>(*endRound);
        }
        engine::Forget(EndGame(m_script, startRoundTime),
                       "GondelQuarloSocketServerManagerMock::EndGame");
        return;
    }
    // Subscribed before the answer is executed, because the event raised by that execution is what
    // leads to CallNewTurn.
    PlayCardCommand::OnPlayCardCommandReturned().Resubscribe(
        this, &GondelQuarloSocketServerManagerMock::CallNewTurn);
    ExecuteWith<GondelPlayCardCommand>(BasicPlayCardCommandReturn(cardString));
}

void GondelQuarloSocketServerManagerMock::CallNewTurn(std::shared_ptr<DTO> /*dto*/) {
    // Removed on the first call, so that one answered play starts one turn; the next play
    // subscribes again.
    PlayCardCommand::OnPlayCardCommandReturned().Remove(
        this, &GondelQuarloSocketServerManagerMock::CallNewTurn);
    engine::Forget(NextTurn(m_script), "GondelQuarloSocketServerManagerMock::CallNewTurn");
}

engine::Task<void> GondelQuarloSocketServerManagerMock::NextTurn(int32_t script) {
    co_await engine::Delay(1000ms);
    if (script != m_script)
        co_return;
    // The hand is read after the wait, so the turn offers the cards held at that moment.
    ExecuteWith<StartTurnCommandGondelExtension>(BasicStartTurnCommandReturn(_playerCurrentCards));
}

engine::Task<void> GondelQuarloSocketServerManagerMock::EndGame(int32_t script,
                                                                int32_t startRoundTime) {
    // As a server does, the end of the game follows the round's result
    // after the pause the end of the round gave; the commands here run
    // without the Game queue that would otherwise hold it back.
    co_await engine::Delay(
        engine::Milliseconds(EndRound::NextRoundDelayMilliseconds(startRoundTime)));
    // A quit or a new search during the pause drops the end of the old game.
    if (script != m_script)
        co_return;
    if (std::optional<MMessage> endGame = GetMMessageForSocketMockCommand("G5"))
        ExecuteWith<EndGameCommand>(*endGame);
}

std::optional<MMessage> GondelQuarloSocketServerManagerMock::GetMMessageForSocketMockCommand(
    const std::string& msgCode) const {
    const SocketMockMMessageDataHolder* holder = Holder();
    if (holder == nullptr)
        return std::nullopt;
    // The holder keys its answers by the code with "Return" added: "G5" looks up "G5Return".
    return holder->GetMessage(msgCode + "Return");
}

// Finds the seats by comparing each user's id with the holder's player id. With player "7", users
// {"7", 1} and {"9", 0} give {1, 0}. Missing data leaves the default {0, 1}, and with several
// other users the last one read counts as the opponent.
std::pair<int32_t, int32_t> GondelQuarloSocketServerManagerMock::Seats() const {
    std::pair<int32_t, int32_t> seats{0, 1};
    const SocketMockMMessageDataHolder* holder = Holder();
    if (holder == nullptr)
        return seats;
    const auto found = holder->CommandsToCommandsMessageCompositeWrapperDic.find("G1Return");
    if (found == holder->CommandsToCommandsMessageCompositeWrapperDic.end() ||
        found->second.Parameters.size() < 2)
        return seats;
    // Each user of the start of the game: [0] its id, [1] its position.
    for (const CompositeParamMockData& user : found->second.Parameters[1].CompositeParamFakeData) {
        if (user.CompositeParamFakeData.size() < 2)
            continue;
        const std::string& id = user.CompositeParamFakeData[0].Value;
        int32_t position = 0;
        try {
            position = std::stoi(user.CompositeParamFakeData[1].Value);
        } catch (const std::exception&) {
            // A user whose position isn't a number is passed over, so the seat it would have set
            // keeps its earlier value.
            continue;
        }
        if (id == holder->playerId)
            seats.first = position;
        else
            seats.second = position;
    }
    return seats;
}

// Parameters are read by position, so the order of the pushes is the layout of the message and
// must not change. Without a holder the game id is empty.
MMessage GondelQuarloSocketServerManagerMock::BasicPlayCardCommandReturn(
    const std::string& playedCardString) const {
    const SocketMockMMessageDataHolder* holder = Holder();
    MMessage message("S1");
    const auto [client, other] = Seats();
    auto played = std::make_shared<CompositeParam>();
    played->AddValueParam(playedCardString);
    played->AddValueParam(std::string());
    played->AddValueParam(std::string());
    played->AddValueParam(std::string("()"));
    message.Params.push_back(
        std::make_shared<SimpleParam>(holder != nullptr ? holder->GetGameId() : std::string()));
    message.Params.push_back(std::make_shared<SimpleParam>("0"));
    message.Params.push_back(std::make_shared<SimpleParam>(std::to_string(client)));
    message.Params.push_back(std::make_shared<SimpleParam>(std::to_string(other)));
    message.Params.push_back(played);
    message.Params.push_back(std::make_shared<SimpleParam>(std::string()));
    message.Params.push_back(std::make_shared<SimpleParam>("0"));
    message.Params.push_back(std::make_shared<SimpleParam>(std::string()));
    return message;
}

// Pushes exactly the 11 parameters that StartTurnCommandGondelExtension asks for as its minimum;
// one fewer and the turn would be refused. Each call also uses up a turn number, so it is to be
// called once per turn.
MMessage GondelQuarloSocketServerManagerMock::BasicStartTurnCommandReturn(const GondelHand& hand) {
    const auto [client, other] = Seats();
    MMessage message("G3");
    auto sizes = std::make_shared<CompositeParam>();
    const int32_t clientSize = static_cast<int32_t>(hand.Cards.size());
    // Sizes go in seat order, lower seat first. With 5 cards for the client and 7 for the
    // opponent, a client at seat 0 gives {5, 7} and a client at seat 1 gives {7, 5}.
    sizes->AddValueParam(client <= other ? clientSize : m_opponentHandSize);
    sizes->AddValueParam(client <= other ? m_opponentHandSize : clientSize);
    message.Params.push_back(std::make_shared<SimpleParam>(GetGameId()));
    // Raised before use: after a canned turn 1 the first built turn is 2.
    message.Params.push_back(std::make_shared<SimpleParam>(std::to_string(++m_turnNumber)));
    message.Params.push_back(std::make_shared<SimpleParam>(std::to_string(client)));
    // Holds the place of the start time, which StampStartTime fills in at the end.
    message.Params.push_back(std::make_shared<SimpleParam>("0"));
    // The whole hand is offered as playable; no rule of the game is applied here.
    message.Params.push_back(std::make_shared<SimpleParam>(hand.ToString()));
    message.Params.push_back(std::make_shared<SimpleParam>(m_globalTime));
    message.Params.push_back(std::make_shared<SimpleParam>("0"));
    message.Params.push_back(sizes);
    message.Params.push_back(std::make_shared<SimpleParam>("0"));
    // A blank [9] is read as no freeze state.
    message.Params.push_back(std::make_shared<SimpleParam>(std::string()));
    message.Params.push_back(std::make_shared<SimpleParam>(std::string()));
    StampStartTime(message);
    return message;
}

std::string GondelQuarloSocketServerManagerMock::GetGameId() const {
    const SocketMockMMessageDataHolder* holder = Holder();
    return holder != nullptr ? holder->GetGameId() : std::string();
}

void GondelQuarloSocketServerManagerMock::StampStartTime(MMessage& message) {
    // A message too short to have a [3] is left unchanged. The parameter is replaced by a new one
    // and not edited, so a copy of the message that shares the old one keeps its value.
    if (message.Params.size() > 3)
        message.Params[3] =
            std::make_shared<SimpleParam>(std::to_string(engine::Clock::UnixMillis()));
}
