// Runs random parameter trees through Execute of the match commands. Beyond
// "no crash, no leak, no undefined behaviour", it checks that a message the
// commands cannot read fails only with the readers' own errors
// (std::invalid_argument, std::out_of_range), which the command manager
// catches and logs with the message code; anything else would escape it.
// No main: libFuzzer provides it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "QuietGameFuzz.h"
#include "cardgame/messages/ActivateBoosterCommand.h"
#include "cardgame/messages/BasicCommand.h"
#include "cardgame/messages/BattlePassAwardCommand.h"
#include "cardgame/messages/BoosterBarStatusCommand.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/FindGameCommand.h"
#include "cardgame/messages/InGameBoosterStatusCommand.h"
#include "cardgame/messages/InGameInventoryCommand.h"
#include "cardgame/messages/MomentumStatusCommand.h"
#include "cardgame/messages/PauseGameTimerCommand.h"
#include "cardgame/messages/PlayBoosterCommand.h"
#include "cardgame/messages/PlayBoosterInGameCommand.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/messages/PlayerStatusCommand.h"
#include "cardgame/messages/PreEndGameCommand.h"
#include "cardgame/messages/PreGameBoostersCommand.h"
#include "cardgame/messages/QuitGameCommand.h"
#include "cardgame/messages/QuitPenaltyCommand.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/messages/ResumeGameTimerCommand.h"
#include "cardgame/messages/ReviveCommand.h"
#include "cardgame/messages/ReviveStatusCommand.h"
#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/messages/TurnReminderCommand.h"
#include "gondel/rules/messages/BattlePassEndGameCommand.h"
#include "gondel/rules/messages/EndMatchCommand.h"
#include "gondel/rules/messages/EndRoundCommandGondelExtension.h"
#include "gondel/rules/messages/GondelDrawCardCommand.h"
#include "gondel/rules/messages/GondelEndTurnCommand.h"
#include "gondel/rules/messages/GondelFtueStatusCommand.h"
#include "gondel/rules/messages/GondelPlayCardCommand.h"
#include "gondel/rules/messages/GondelStartPhaseCommand.h"
#include "gondel/rules/messages/ReconnectCommandGondelExtension.h"
#include "gondel/rules/messages/StartGameCommandGondelExtension.h"
#include "gondel/rules/messages/StartMatchCommand.h"
#include "gondel/rules/messages/StartRoundCommandGondelExtension.h"
#include "gondel/rules/messages/StartTurnCommandGondelExtension.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/SimpleParam.h"

namespace {

// Reads the input byte by byte; past its end every byte is 0.
class Bytes {
public:
    // Keeps the pointer without copying, so the input must outlive the reader; the entry point's
    // buffer lasts for the whole call.
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    // Stops advancing at the end, so m_at never passes m_size and a caller may draw a byte without
    // checking first.
    uint8_t Next() { return m_at < m_size ? m_data[m_at++] : 0; }
    // True from the start for an empty input. Loops test it because Next alone would hand them
    // zeros without end.
    bool Done() const { return m_at >= m_size; }
    // The first byte sets the length, from 0 to most inclusive. With most 24, a length byte of 30
    // gives 30 % 25 = 5 characters, or 3 when only 3 bytes are left.
    std::string Text(size_t most) {
        std::string text;
        const size_t n = Next() % (most + 1);
        // Testing Done here keeps the padding zeros of Next out of the text, so a short input
        // gives a short text.
        for (size_t i = 0; i < n && !Done(); ++i)
            text += static_cast<char>(Next());
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Values the commands treat specially, so that the fuzzer reaches past the
// first check without guessing them.
const char* const kValues[] = {
    "R5|B7",
    "|",
    "A",
    "L",
    "",
    "0",
    "1",
    "2",
    "3",
    "5",
    "7",
    "-1",
    "x",
    "2147483648",
    "9223372036854775808",
    " 4",
    "(\"gEr\": \"M\"~ \"id\": 12)",
    "(\"fAi\": \"av_M_12\")",
    "(\"fAi\": \":\")",
    "null",
    "[(\"gTe\": \"X\"~ \"id\": 0~ \"quy\": 3)~(\"gTe\": \"C\"~ \"id\": 0~ \"quy\": 9)]",
    "[",
    "[]",
    "()",
    "(\"cCr\": \"R\"~ \"lDc\": \"Y1|B2\")",
    "(\"cCr\": (\"c\": [1~ null])~ \"lDc\": 5)",
    "(\"fCd\": (\"fPd\": (\"1\": (\"ifo\": true~ \"ct\": 2~ \"fc\": \"R5||G7\"))))",
    "(\"fCd\": (\"fPd\": (\"x\": 1~ \"0\": (\"cct\": \"3\"~ \"cFc\": 7))))",
    "(\"lDc\": \"Y1\"~ \"fCd\": [])",
    // Packed documents of "F1" and "F2": Base64 of gzip of socket JSON, one
    // with every end-of-match section, one with odd values, one that is not
    // JSON once unpacked.
    "H4sIAAAAAAACA9NQKvVMUbJSMDQwMKxTUMpxSQRyNJQqCkBiQIGKEJCsEUgqNQfIMtYEMpPyi4HMaA2lpJBUkBhQKN2nBC"
    "KUDh"
    "ZSilACCmaC9BoAGYWllSBTTDVjNWOB3NS8SrAtILsMNTUBYY66H4QAAAA=",
    "H4sIAAAAAAACA9NQKvVMUbJSUKpQqlNQynUuBrKjDWOB7GLfUHeXRCDXEg6AoskZYBUaSrlgbaaasZoAwpmzA0MAAAA=",
    "H4sIAAAAAAACA9NQKvVMUbJSMAQA8AdbeQkAAAA=",
    "H4sIAAAAAAACA9NQKvVMUbJSMAQA",
};

// Builds one parameter, depth first, from the next bytes. The bytes 4, 2, 1, 1, 65, 2, 5 give a
// composite (4 % 4 = 0) of two children: the free text "A" (kind 1, length 1, byte 65) and the
// table value "0" (kind 2, index 5).
std::shared_ptr<Param> Tree(Bytes& in, int depth) {
    const uint8_t kind = in.Next();
    // Bounds the recursion: parameters of the message start at depth 0, so composites exist at
    // depths 0 to 3 and depth 4 holds leaves only. There a kind divisible by 4 falls through to
    // the table of values.
    if (depth < 4 && kind % 4 == 0) {
        auto composite = std::make_shared<CompositeParam>();
        // At most 11 children. When the input ends early the composite keeps those it has, and a
        // count of 0, which is also what a missing byte gives, makes an empty composite.
        const int children = in.Next() % 12;
        for (int i = 0; i < children && !in.Done(); ++i)
            composite->AddParam(Tree(in, depth + 1));
        return composite;
    }
    if (kind % 4 == 1)
        return std::make_shared<SimpleParam>(in.Text(24));
    // Taken for kinds 2 and 3 and for composites refused by depth. The table has fewer than 256
    // entries, so one byte can reach each of them. Adding or removing a value changes what saved
    // inputs decode to.
    return std::make_shared<SimpleParam>(kValues[in.Next() % std::size(kValues)]);
}

// Pairs a command with the code its message will carry. The code points at a string literal, so it
// needs no owner.
struct Entry {
    const char* code;
    std::shared_ptr<Command> command;
};

// Built on the first call and kept, so the same command objects serve input after input. It is a
// list and not a map because codes such as "G1" and "S1" occur twice, once with the general
// command and once with the Gondel one, and both must stay reachable.
const std::vector<Entry>& Commands() {
    static const std::vector<Entry> commands = {
        {"L1", std::make_shared<FindGameCommand>()},
        {"G1", std::make_shared<StartGameCommand>()},
        {"G2", std::make_shared<StartRoundCommand>()},
        {"G3", std::make_shared<StartTurnCommand>()},
        {"G4", std::make_shared<EndRoundCommand>()},
        {"G5", std::make_shared<EndGameCommand>()},
        {"G6", std::make_shared<PlayerStatusCommand>()},
        {"G8", std::make_shared<ReconnectCommand>()},
        {"S1", std::make_shared<PlayCardCommand>()},
        {"GJ", std::make_shared<InGameInventoryCommand>()},
        {"GK", std::make_shared<MomentumStatusCommand>()},
        {"GD", std::make_shared<PauseGameTimerCommand>()},
        {"GE", std::make_shared<ResumeGameTimerCommand>()},
        {"GF", std::make_shared<PreEndGameCommand>()},
        {"BA", std::make_shared<PreGameBoostersCommand>()},
        {"G7", std::make_shared<QuitGameCommand>()},
        {"GB", std::make_shared<QuitPenaltyCommand>()},
        {"GG", std::make_shared<ReviveCommand>()},
        {"GI", std::make_shared<ReviveStatusCommand>()},
        {"GC", std::make_shared<TurnReminderCommand>()},
        {"H4", std::make_shared<BattlePassAwardCommand>()},
        {"B1", std::make_shared<BoosterBarStatusCommand>()},
        {"B2", std::make_shared<ActivateBoosterCommand>()},
        {"B3", std::make_shared<PlayBoosterCommand>()},
        {"B4", std::make_shared<InGameBoosterStatusCommand>()},
        {"B5", std::make_shared<PlayBoosterInGameCommand>()},
        // The game's forms and its own answers.
        {"G1", std::make_shared<StartGameCommandGondelExtension>()},
        {"G2", std::make_shared<StartRoundCommandGondelExtension>()},
        {"G3", std::make_shared<StartTurnCommandGondelExtension>()},
        {"G4", std::make_shared<EndRoundCommandGondelExtension>()},
        {"G8", std::make_shared<ReconnectCommandGondelExtension>()},
        {"S1", std::make_shared<GondelPlayCardCommand>()},
        {"S2", std::make_shared<GondelStartPhaseCommand>()},
        {"S3", std::make_shared<GondelDrawCardCommand>()},
        {"S4", std::make_shared<GondelEndTurnCommand>()},
        {"F1", std::make_shared<StartMatchCommand>()},
        {"F2", std::make_shared<EndMatchCommand>()},
        {"FT", std::make_shared<GondelFtueStatusCommand>()},
        {"H5", std::make_shared<BattlePassEndGameCommand>()},
    };
    return commands;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceGameLogs();
    return 0;
}

// The input is read in a fixed order: one byte for the command, one for the number of parameters,
// then the parameter trees. An empty input reads as zeros and so runs the first command with no
// parameters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in(data, size);
    // The first byte selects by position, not by code. With 39 entries, byte 65 gives 65 % 39 =
    // 26, the Gondel form of "G1". Inserting or reordering entries makes saved inputs run other
    // commands.
    const Entry& entry = Commands()[in.Next() % Commands().size()];
    MMessage message(entry.code);
    // Up to 29 parameters; the loop ends sooner when the bytes run out, so messages with too few
    // parameters for a command are common.
    const int count = in.Next() % 30;
    for (int i = 0; i < count && !in.Done(); ++i)
        message.Params.push_back(Tree(in, 0));
    try {
        // Calls the command directly, without the command manager, so that an exception reaches
        // the handlers below instead of being caught and logged on the way.
        entry.command->Execute(message);
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    } catch (...) {
        // Reached by whatever the two handlers above do not match, including other kinds of
        // std::logic_error and std::bad_alloc. Check(false) aborts, which turns the stray
        // exception into a crash that libFuzzer records.
        fuzz::Check(false);
    }
    return 0;
}
