/*
 * Fills a player's record from a composite of ten positional values. Most are plain numbers or
 * texts, but the avatar at index 3 comes either in a short underscore form or as a JSON object,
 * and ReadAvatar picks the reader. Both forms end in Checked, and a failure in either is thrown as
 * an exception that ReadAvatar turns into the default avatar, so a bad picture does not cost the
 * rest of the user.
 */
#include "cardgame/records/UserData.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/CommonConstants.h"
#include "engine/data/Json.h"
#include "engine/data/JsonInteger.h"
#include "engine/net/PeerText.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/socket/SocketCommUtils.h"
#include "platform/socket/SocketJsonReader.h"

namespace {

// One more than the highest index the constructor reads, 9.
constexpr std::size_t kUserValues = 10;

// Keeps empty pieces, so positions stay fixed: "a__7" gives "a", "" and "7", and an empty text
// gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        pieces.emplace_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos)
            return pieces;
        from = at + 1;
    }
}

// The gender and number become the asset key of a player's picture, so only
// one letter and a plain number are taken.
GameFlatAvatarData Checked(const std::string& gender, int32_t id) {
    // std::isalpha needs a value in the unsigned char range, hence the cast; the 0x7F limit also
    // refuses letters that a locale adds beyond ASCII.
    if (gender.size() != 1 || !std::isalpha(static_cast<unsigned char>(gender[0])) ||
        static_cast<unsigned char>(gender[0]) > 0x7F)
        throw std::invalid_argument("the avatar gender is not one letter");
    return GameFlatAvatarData(gender, id);
}

int32_t WholeNumber(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" is caught by the pointer
    // test and a number too large for int32_t by the error code.
    if (text.empty() || result.ec != std::errc() || result.ptr != end)
        throw std::invalid_argument("the avatar number is not a whole number");
    return value;
}

// prefix_gender_number in the quoted part after the first colon; the prefix
// is not used.
GameFlatAvatarData ReadShortForm(std::string_view text) {
    const std::size_t colon = text.find(':');
    // At least two characters must follow the colon, otherwise the length computed below would
    // wrap around.
    if (colon == std::string_view::npos || colon + 3 > text.size())
        throw std::invalid_argument("the short avatar form has no value");
    // Skips the colon and the opening quote and drops the last character. From {"fAi":"a_m_7"}
    // this leaves a_m_7 with its closing quote, which the loop below removes before the number is
    // read.
    const std::string_view part = text.substr(colon + 2, text.size() - (colon + 2) - 1);
    const std::vector<std::string> pieces = Split(part, '_');
    if (pieces.size() < 3)
        throw std::invalid_argument("the short avatar form has fewer than three pieces");
    std::string number;
    for (char c : pieces[2])
        if (c != '"')
            number += c;
    return Checked(pieces[1], WholeNumber(number));
}

// Reads the avatar object's "gEr" and "id" as the parse goes, building no
// document: a whole JSON text is still required, and a key given twice
// counts with its last value, as in a parsed object.
struct AvatarReader {
    enum class Top { None, Null, Object, Other };
    // Describes the latest value of one key: whether there was one, and whether it was a string.
    struct Member {
        bool seen = false;
        bool text = false;
    };
    Top top = Top::None;
    Member gender;
    Member id;
    std::string genderText;
    std::optional<int32_t> number;
    // The number of open objects and arrays; the avatar's own members are at depth 1.
    int depth = 0;
    Member* pending = nullptr;  // the member whose value comes next

    // A value (or the start of one) at the current depth.
    void Value(Top kind) {
        // Only the outermost value sets this, and it decides later whether the text was an object,
        // null or something else.
        if (depth == 0 && top == Top::None)
            top = kind;
        if (depth != 1 || pending == nullptr)
            return;
        // Wipes what an earlier use of the same key left: after "id":5,"id":"x" the id is seen but
        // has no number, and ReadAvatar refuses it.
        pending->seen = true;
        pending->text = false;
        if (pending == &id)
            number.reset();
        pending = nullptr;
    }
    template <typename Int>
    bool Integer(Int value) {
        // Value clears pending, so the member has to be picked up before the call.
        Member* member = depth == 1 ? pending : nullptr;
        Value(Top::Other);
        if (member == &id)
            number = engine::JsonInteger<int32_t>(engine::Json(value));
        return true;
    }

    bool null() {
        Value(Top::Null);
        return true;
    }
    bool boolean(bool) {
        Value(Top::Other);
        return true;
    }
    bool number_integer(engine::Json::number_integer_t value) { return Integer(value); }
    bool number_unsigned(engine::Json::number_unsigned_t value) { return Integer(value); }
    // A float leaves number empty, so an id of 1.0 is refused although it is whole.
    bool number_float(engine::Json::number_float_t, const std::string&) {
        Value(Top::Other);
        return true;
    }
    bool string(std::string& value) {
        Member* member = depth == 1 ? pending : nullptr;
        Value(Top::Other);
        if (member != nullptr) {
            member->text = true;
            if (member == &gender)
                genderText = value;
        }
        return true;
    }
    bool binary(engine::Json::binary_t&) {
        Value(Top::Other);
        return true;
    }
    bool start_object(std::size_t) {
        // Reported before the depth rises, so that the object counts as a value of the level that
        // contains it.
        Value(Top::Object);
        ++depth;
        return true;
    }
    bool key(std::string& name) {
        // Any other key clears pending, so its value is ignored; keys of nested objects do not get
        // this far.
        if (depth == 1)
            pending = name == "gEr" ? &gender : name == "id" ? &id : nullptr;
        return true;
    }
    bool end_object() {
        --depth;
        return true;
    }
    bool start_array(std::size_t) {
        Value(Top::Other);
        ++depth;
        return true;
    }
    bool end_array() {
        --depth;
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& failure) {
        // Throwing instead of returning false carries the parser's message to the caller, and the
        // template parameter keeps the exception's concrete type.
        throw failure;
    }
};

}  // namespace

// Takes the null path of the other constructor, so a default user gets the default avatar and also
// writes the error line.
UserData::UserData() : UserData(nullptr) {}

UserData::UserData(const CompositeParam* compositeParam) {
    // Set before the size test so that the early return leaves a usable avatar.
    FlatAvatarData = CommonConstants::DefaultAvatarData;
    if (compositeParam == nullptr || compositeParam->Params().size() < kUserValues) {
        QuarloLogger::Error("UserData - Invalid compositeParam data, cant fill user data.");
        return;
    }
    const ParamList& values = compositeParam->Params();
    UserId = MatchParamReader::ReadLongOrZero(values, 0);
    Position = MatchParamReader::ReadInt(values, 1);
    PlayerState = MatchParamReader::ReadInt(values, 2);
    const ParamRef& avatar = MessageReadExtensions::Get(values, 3);
    // A null entry is passed on as an empty text.
    FlatAvatarData = ReadAvatar(avatar ? avatar->Value() : std::string_view());
    NickName = MatchParamReader::ReadText(values, 4);
    Balance = MatchParamReader::ReadLongOrZero(values, 5);
    EnergyBalance = MatchParamReader::ReadLongOrZero(values, 6);
    UserLevel = MatchParamReader::ReadInt(values, 7);
    WinPercentage = MatchParamReader::ReadInt(values, 8);
    GemBalance = MatchParamReader::ReadLongOrZero(values, 9);
}

GameFlatAvatarData UserData::ReadAvatar(std::string_view avatarText) {
    try {
        // The marker counts wherever it stands in the text, and a short form that fails is not
        // tried again as JSON.
        if (avatarText.find("fAi") != std::string_view::npos)
            return ReadShortForm(avatarText);
        AvatarReader reader;
        SocketJsonReader::ReadOr(avatarText, reader, [&](AvatarReader& fresh) {
            return engine::Json::sax_parse(SocketCommUtils::SocketJsonIterator(avatarText.begin()),
                                           SocketCommUtils::SocketJsonIterator(avatarText.end()),
                                           &fresh);
        });
        // A JSON null gets the default avatar without an exception and is logged as an error;
        // other failures go through the catch as warnings.
        if (reader.top == AvatarReader::Top::Null) {
            DebugLogUtils::Log("Avatar data corrupted,inserting default avatar ",
                               LoggingLevel::Error);
            return CommonConstants::DefaultAvatarData;
        }
        if (reader.top != AvatarReader::Top::Object)
            throw std::invalid_argument("the avatar is not a JSON object");
        // A missing key keeps the default of GameFlatAvatarData, which must still pass Checked.
        GameFlatAvatarData read;
        if (reader.gender.seen) {
            if (!reader.gender.text)
                throw std::invalid_argument("the avatar gender is not a text");
            read.gEr = reader.genderText;
        }
        if (reader.id.seen) {
            if (!reader.number)
                throw std::invalid_argument("the avatar number is not a whole number");
            read.id = *reader.number;
        }
        return Checked(read.gEr, read.id);
    } catch (const std::exception& failure) {
        // The parser's message can quote the received text, so it goes through ForLog first.
        DebugLogUtils::Log("Avatar pharse failed " + engine::PeerText::ForLog(failure.what()),
                           LoggingLevel::Warn);
        return CommonConstants::DefaultAvatarData;
    }
}
