/*
 * Builds each socket frame as a message code followed by one brace-enclosed list of
 * comma-separated parameters. The Frame overloads turn the fields of a message struct into text in
 * a fixed positional order and hand them to Message, with nested groups written as inner brace
 * composites. JSON passes through SocketJson first, because its own commas and braces would
 * otherwise read as the frame's separators. The end-of-match document takes a longer path, through
 * SocketJson, Gzip and Base64 in that order. Nothing is kept between calls.
 */
#include "support/fake_server/FakeTurnMessages.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <stdexcept>

namespace {

// The separator goes before the second and later pieces whatever they hold, so a blank piece keeps
// its place: {"a", "", "b"} with "," gives "a,,b". The frames rely on this, since a parameter is
// known only by its position.
std::string Joined(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        text += (i == 0 ? "" : separator) + pieces[i];
    return text;
}

// {7, 7} gives "{7,7}" and an empty list gives "{}", which still fills one parameter position.
std::string Composite(const std::vector<int32_t>& values) {
    std::vector<std::string> pieces;
    for (const int32_t v : values)
        pieces.push_back(std::to_string(v));
    return "{" + Joined(pieces, ",") + "}";
}

std::string Message(const std::string& code, const std::vector<std::string>& params) {
    return code + "{" + Joined(params, ",") + "}";
}

std::string Flag(bool on) {
    return on ? "1" : "0";
}

using std::to_string;

}  // namespace

// The avatar object of each user is already in the socket's form, so this text goes into a frame
// as it is and must not pass through Composite or Message.
std::string FakeTurnMessages::Users() {
    return "{{1001,1,1,(\"gEr\": \"M\"~ \"id\": 12),Me,5000,10,12,55,40},"
           "{1002,2,1,(\"gEr\": \"F\"~ \"id\": 3),Bo,700,5,4,20,0}}";
}

// The exchange is made character by character, inside quoted strings too: {"a":1,"b":2} becomes
// ("a":1~"b":2). Square brackets stay as they are.
std::string FakeTurnMessages::SocketJson(const std::string& json) {
    std::string text = json;
    for (char& c : text) {
        if (c == ',')
            c = '~';
        else if (c == '{')
            c = '(';
        else if (c == '}')
            c = ')';
    }
    return text;
}

std::string FakeTurnMessages::Frame(const StartGame& m) {
    return Message("G1", {to_string(m.gameId), m.users, to_string(m.dealerCoinFlip),
                          to_string(m.startFirstRoundTime), to_string(m.turnTime),
                          to_string(m.globalTime), to_string(m.phases)});
}

// The braces around the hand are added here, so the field holds the bare hand text. The default
// values give "G2{777,1,0,{R5|B7},G2}".
std::string FakeTurnMessages::Frame(const StartRound& m) {
    return Message("G2", {to_string(m.gameId), to_string(m.roundNumber),
                          to_string(m.dealerPosition), "{" + m.hand + "}", m.discardTopCard});
}

std::string FakeTurnMessages::Frame(const StartTurn& m) {
    // An empty block must stay a blank parameter, not an object with an empty member. Otherwise
    // the block is wrapped before the conversion, so {"a":1} becomes ("fCd":("a":1)).
    const std::string freeze =
        m.freezeBlock.empty() ? std::string() : SocketJson("{\"fCd\":" + m.freezeBlock + "}");
    return Message(
        "G3", {to_string(m.gameId), to_string(m.turnNumber), to_string(m.currentPlayingPosition),
               to_string(m.startPlayingTime), m.playableCards, to_string(m.remainingGlobalTime),
               to_string(m.accumulatedDraw), Composite(m.handSizes), Flag(m.boosterPlayable),
               freeze, m.instantBoosterFlags});
}

// Each seat is its own composite inside one outer composite, so seats may differ in length. The
// default seats give "{{0,1,10,10},{1,1,0,0}}".
std::string FakeTurnMessages::Frame(const EndRound& m) {
    std::vector<std::string> seats;
    for (const auto& seat : m.seats)
        seats.push_back(Composite(seat));
    return Message(
        "G4", {to_string(m.gameId), to_string(m.startRoundTime), "{" + Joined(seats, ",") + "}"});
}

// The status stands before the game id here, unlike in the "S" messages, and the hand goes in
// without the braces that "G2" puts around it. Counting from 0, the converted JSON must stay at
// position 21, so a parameter added before it would shift it.
std::string FakeTurnMessages::Frame(const Reconnect& m) {
    return Message("G8", {to_string(m.status),
                          to_string(m.gameId),
                          m.users,
                          to_string(m.turnTime),
                          to_string(m.roundNumber),
                          to_string(m.turnNumber),
                          to_string(m.position),
                          to_string(m.dealerPosition),
                          to_string(m.currentPlayingPosition),
                          to_string(m.currentPlayingTime),
                          to_string(m.globalTime),
                          to_string(m.gameState),
                          m.hand,
                          m.playableCards,
                          m.discardPile,
                          Composite(m.handSizes),
                          to_string(m.accumulatedDraw),
                          m.playableDrawnCard,
                          Flag(m.boosterPlayable),
                          to_string(m.phases),
                          Composite(m.currentPhases),
                          SocketJson(m.json),
                          m.superCubePlayedCard,
                          m.instantBoosterFlags,
                          m.instantBoosterPlayedCard});
}

// Inside the composite the played card is at 0, a blank at 1, the playable cards at 2 and the
// result at 3. The default values make it "{R5,,,()}".
std::string FakeTurnMessages::Frame(const PlayCard& m) {
    return Message("S1",
                   {to_string(m.gameId), to_string(m.status), to_string(m.position),
                    to_string(m.nextPositionToPlay),
                    "{" + m.playedCards + ",," + m.playableCards + "," + SocketJson(m.result) + "}",
                    m.unused, Flag(m.boosterPlayable), Joined(m.availableBoosters, "|")});
}

std::string FakeTurnMessages::Frame(const StartPhase& m) {
    return Message(
        "S2", {to_string(m.gameId), to_string(m.phaseNumber), to_string(m.position),
               "{" + to_string(m.numberOfCards) + "," + m.newHand + "," + m.playableCards + "}",
               to_string(m.nextPlayingPosition)});
}

std::string FakeTurnMessages::Frame(const DrawCard& m) {
    return Message("S3", {to_string(m.gameId), to_string(m.status), to_string(m.position),
                          "{" + to_string(m.numberOfCardsDrawn) + "," + m.hand + "," +
                              Flag(m.playable) + "}"});
}

std::string FakeTurnMessages::Frame(const EndTurn& m) {
    return Message("S4", {to_string(m.gameId), to_string(m.status), to_string(m.position)});
}

std::string FakeTurnMessages::Gzip(const std::string& bytes) {
    z_stream stream{};
    // 15 window bits plus 16: a gzip header and trailer around the deflate data.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // deflateBound is the upper limit for compressing the whole input in one call, which the
    // single Z_FINISH below depends on; the 32 bytes are spare room.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // Cuts off the unused zero bytes, which would otherwise follow the gzip trailer.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Tested only after deflateEnd, so zlib's memory is released on the throwing path as well.
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate did not finish");
    return out;
}

std::string FakeTurnMessages::Base64(const std::string& bytes) {
    // Four characters for each three bytes begun, plus one for the NUL that EVP_EncodeBlock
    // writes: 4 bytes need 8 + 1. The returned length leaves the NUL out, so the resize below
    // drops it.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

// The Base64 alphabet has no comma or brace, so the packed text can stand as a single parameter
// without a further conversion.
std::string FakeTurnMessages::PackedDocument(const engine::Json& document) {
    return Base64(Gzip(SocketJson(document.dump())));
}

std::string FakeTurnMessages::Frame(const EndMatch& m) {
    return Message("F2", {to_string(m.gameId), PackedDocument(m.document)});
}
