/*
 * Builds the freeze state of the seats from JSON in two ways. ReadSocketJsonBlock follows the
 * parser's events with a BlockReader and fills the block without making a document; it returns
 * null when it can't finish, so that the caller can turn to the constructor, which takes an
 * already parsed "fCd" value. BlockReader tracks the kind of each open container and the member
 * whose key came last, gathers a seat's values in EntryMembers, and applies them when that seat's
 * object closes.
 */
#include "gondel/rules/phases/GondelFreezeCardsData.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "cardgame/records/GondelHand.h"
#include "engine/data/JsonInteger.h"
#include "platform/socket/SocketCommUtils.h"
#include "platform/socket/SocketJsonReader.h"

#include "engine/net/PeerText.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The whole name must be a number that fits: "3" and "03" both give 3, while "3x", "+3", " 3" and
// an empty name are refused. A minus sign is accepted, so "-1" gives -1.
bool ParsePosition(const std::string& name, int32_t& position) {
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data(), end, position);
    return error == std::errc() && at == end && !name.empty();
}

// One seat's entry as it is read: each member's last value, and whether it
// came at all, since "ct" and "fc" win over their older names by presence.
struct EntryMembers {
    bool frozenOut = false;
    std::optional<int32_t> turnsLeft;
    bool countSeen = false;
    std::optional<int32_t> count;
    std::optional<int32_t> olderCount;
    bool cardsSeen = false;
    std::optional<std::string> cards;
    std::optional<std::string> olderCards;

    // Runs once the entry is complete, because the newer and older names may come in either order.
    // A "ct" that is present but not a number still wins: "ct": null beside "cct": 2 gives 0.
    void ApplyTo(GondelPlayerFreezeCardData& entry) const {
        entry.IsFrozenOut = frozenOut;
        entry.FrozenOutTurnAmount = turnsLeft.value_or(0);
        entry.AmountOfCardsFrozen = (countSeen ? count : olderCount).value_or(0);
        if (const auto& text = cardsSeen ? cards : olderCards)
            entry.FrozenCards = GondelHand(*text).Cards;
    }
};

// Follows the parse for ReadSocketJsonBlock. Each open container is one of
// the block's levels, or skipped; a value goes to the member whose key came
// last at its level. Returning false stops the parse (a parse error or a
// give-up).
struct BlockReader {
    enum class Level { Top, Block, Seats, Entry, Skipped };
    enum class Member {
        None,
        Block,
        Seats,
        Entry,
        FrozenOut,
        TurnsLeft,
        Count,
        OlderCount,
        Cards,
        OlderCards
    };
    // Depth 1 is the top object, 2 the block, 3 the seats and 4 an entry, so slots 1 to 4 are used
    // and slot 0 never is.
    static constexpr std::size_t kTracked = 5;  // deeper containers are skipped

    std::shared_ptr<GondelFreezeCardsData> block;
    bool topIsObject = false;
    bool gaveUp = false;
    bool seatsSeen = false;
    int depth = 0;
    std::array<Level, kTracked> levels{};
    Member pending = Member::None;
    // The map entry being filled, set by Start before any of its members arrive and used again by
    // Close.
    GondelPlayerFreezeCardData* entry = nullptr;
    int32_t seat = 0;
    EntryMembers members;

    Level Current() const {
        return depth == 0                                   ? Level::Skipped
               : static_cast<std::size_t>(depth) < kTracked ? levels[depth]
                                                            : Level::Skipped;
    }
    // The container the pending member's value opens, or Skipped.
    Level Opened(bool isObject) const {
        if (depth == 0)
            return isObject ? Level::Top : Level::Skipped;
        if (!isObject)
            return Level::Skipped;
        switch (pending) {
            case Member::Block:
                return Level::Block;
            case Member::Seats:
                return Level::Seats;
            case Member::Entry:
                return Level::Entry;
            default:
                return Level::Skipped;
        }
    }
    // Starts the pending member's value: the block and seat entries exist
    // whatever their kind, members of an entry take what the value is.
    void Start() {
        // Made even for a value that isn't an object, so {"fCd": null} gives an empty block and
        // not a null result.
        if (pending == Member::Block)
            block = std::make_shared<GondelFreezeCardsData>();
        if (pending == Member::Entry) {
            entry = &block->PlayersFreezeCardData[seat];
            members = EntryMembers();
        }
    }
    void Value(std::optional<int32_t> number, const std::optional<bool>& flag, std::string* text) {
        // A bare value as the whole text belongs to no member; topIsObject stays false and the
        // read is refused later.
        if (depth == 0)
            return;
        Start();
        switch (pending) {
            case Member::FrozenOut:
                members.frozenOut = flag.value_or(false);
                break;
            case Member::TurnsLeft:
                members.turnsLeft = number;
                break;
            case Member::Count:
                members.count = number;
                break;
            case Member::OlderCount:
                members.olderCount = number;
                break;
            case Member::Cards:
                members.cards = text ? std::optional<std::string>(std::move(*text)) : std::nullopt;
                break;
            case Member::OlderCards:
                members.olderCards =
                    text ? std::optional<std::string>(std::move(*text)) : std::nullopt;
                break;
            default:
                break;
        }
        // Set whatever the value was, since presence alone decides between the newer and the older
        // name.
        if (pending == Member::Count)
            members.countSeen = true;
        if (pending == Member::Cards)
            members.cardsSeen = true;
        // One key takes one value; with nothing pending, the items of a skipped array change
        // nothing.
        pending = Member::None;
    }
    template <typename Int>
    bool Integer(Int value) {
        Value(engine::JsonInteger<int32_t>(engine::Json(value)), std::nullopt, nullptr);
        return true;
    }
    // A container given where a plain value belongs counts as a value without content: "ct": [1]
    // marks the count as seen and leaves it at 0. The level is worked out first, because it
    // depends on the pending member that is cleared below.
    bool Open(bool isObject) {
        const Level level = Opened(isObject);
        if (depth == 0)
            topIsObject = isObject;
        else if (level != Level::Entry)
            Value(std::nullopt, std::nullopt, nullptr);
        else
            Start();
        ++depth;
        if (static_cast<std::size_t>(depth) < kTracked)
            levels[depth] = level;
        pending = Member::None;
        return true;
    }
    bool Close() {
        // Tested before depth goes down, while the level is still that of the container being
        // closed.
        if (Current() == Level::Entry) {
            members.ApplyTo(*entry);
            entry = nullptr;
        }
        --depth;
        return true;
    }
    // Stops the parse and marks the stop as this reader's own choice, as opposed to broken JSON.
    bool GiveUp() {
        gaveUp = true;
        return false;
    }

    bool null() {
        Value(std::nullopt, std::nullopt, nullptr);
        return true;
    }
    bool boolean(bool value) {
        Value(std::nullopt, value, nullptr);
        return true;
    }
    bool number_integer(engine::Json::number_integer_t value) { return Integer(value); }
    bool number_unsigned(engine::Json::number_unsigned_t value) { return Integer(value); }
    // A number with a fraction or an exponent counts as no number, so "ct": 2.5 gives 0.
    bool number_float(engine::Json::number_float_t, const std::string&) { return null(); }
    bool string(std::string& value) {
        Value(std::nullopt, std::nullopt, &value);
        return true;
    }
    bool binary(engine::Json::binary_t&) { return null(); }
    bool start_object(std::size_t) { return Open(true); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        pending = Member::None;
        switch (Current()) {
            case Level::Top:
                if (name == "fCd") {
                    // A second "fCd" would have to replace what was already built, so the reader
                    // gives up and leaves it to the document.
                    if (block)
                        return GiveUp();
                    pending = Member::Block;
                }
                break;
            case Level::Block:
                if (name == "fPd") {
                    if (seatsSeen)
                        return GiveUp();
                    seatsSeen = true;
                    pending = Member::Seats;
                }
                break;
            case Level::Seats:
                // Names are compared as numbers, so "1" and "01" are the same seat and the second
                // one makes the reader give up. A name that isn't a position does so too; the
                // constructor handles it with a warning.
                if (!ParsePosition(name, seat) || block->PlayersFreezeCardData.count(seat) != 0)
                    return GiveUp();
                pending = Member::Entry;
                break;
            case Level::Entry:
                // Unknown members are ignored, and a repeated member overwrites its earlier value.
                pending = name == "ifo"    ? Member::FrozenOut
                          : name == "fotl" ? Member::TurnsLeft
                          : name == "ct"   ? Member::Count
                          : name == "cct"  ? Member::OlderCount
                          : name == "fc"   ? Member::Cards
                          : name == "cFc"  ? Member::OlderCards
                                           : Member::None;
                break;
            case Level::Skipped:
                break;
        }
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        return false;
    }
};

}  // namespace

std::shared_ptr<GondelFreezeCardsData> GondelFreezeCardsData::ReadSocketJsonBlock(
    std::string_view text) {
    BlockReader reader;
    // Null here means the read failed or the top is not an object. The block returned below can be
    // null as well, when the object has no "fCd".
    if (!SocketJsonReader::ReadOr(text, reader,
                                  [&](BlockReader& fresh) {
                                      return engine::Json::sax_parse(
                                          SocketCommUtils::SocketJsonIterator(text.begin()),
                                          SocketCommUtils::SocketJsonIterator(text.end()), &fresh);
                                  }) ||
        !reader.topIsObject)
        return nullptr;
    return reader.block;
}

GondelFreezeCardsData::GondelFreezeCardsData(const engine::Json* token) {
    const engine::Json* players = LenientJson::Member(token, "fPd");
    // A missing or differently typed "fPd" leaves the map empty, which means no seat has freeze
    // data.
    if (players == nullptr || !players->is_object())
        return;
    for (const auto& [name, entry] : players->items()) {
        int32_t position = 0;
        if (!ParsePosition(name, position)) {
            QuarloLogger::WarnFormat("Freeze data of \"{0}\" skipped: not a seat position",
                                     engine::PeerText::ForLog(name));
            continue;
        }
        // When two names give the same position, the one visited later replaces the earlier.
        PlayersFreezeCardData.insert_or_assign(position, GondelPlayerFreezeCardData(entry));
    }
}

const GondelPlayerFreezeCardData* GondelFreezeCardsData::GetPlayerFreezeCardData(
    int32_t playerPos) const {
    const auto it = PlayersFreezeCardData.find(playerPos);
    // The pointer refers to the map's own entry, so it must not outlive this object; null means
    // there is no entry for the seat.
    return it == PlayersFreezeCardData.end() ? nullptr : &it->second;
}
