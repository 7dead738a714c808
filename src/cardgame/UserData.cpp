/*
 * Fills a player's record from the positional values of a server message. The constructor checks
 * the number of values, then reads each field by its index. The avatar arrives as text in one of
 * two forms, a short one split by hand or JSON, and both end in the same check of gender and
 * number. A bad avatar costs only the picture: ReadAvatar turns the failure into the default
 * avatar and the other fields are still read.
 */
#include "cardgame/UserData.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "cardgame/CommonConstants.h"
#include "cardgame/DebugLogUtils.h"
#include "cardgame/MatchParamReader.h"
#include "engine/data/Json.h"
#include "engine/data/JsonInteger.h"
#include "engine/net/PeerText.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/socket/SocketCommUtils.h"

namespace {

// The constructor reads indexes 0 to 9, so a shorter list is refused whole; values after the tenth
// are ignored.
constexpr std::size_t kUserValues = 10;

// Empty pieces are kept, so positions stay stable: "a__b" gives "a", "" and "b", and an empty text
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
    // The cast is needed because isalpha is undefined for negative char values. The test against
    // 0x7F keeps out letters that a locale may add beyond ASCII.
    if (gender.size() != 1 || !std::isalpha(static_cast<unsigned char>(gender[0])) ||
        static_cast<unsigned char>(gender[0]) > 0x7F)
        throw std::invalid_argument("the avatar gender is not one letter");
    return GameFlatAvatarData(gender, id);
}

// The whole text must be the number: "12" gives 12, while "12x", " 12", "+12" and a value beyond
// 32 bits throw.
int32_t WholeNumber(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end)
        throw std::invalid_argument("the avatar number is not a whole number");
    return value;
}

// prefix_gender_number in the quoted part after the first colon; the prefix
// is not used.
GameFlatAvatarData ReadShortForm(const std::string& text) {
    // At least two characters must follow the colon, the quotes around the value; otherwise the
    // unsigned length computed below would wrap around.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 3 > text.size())
        throw std::invalid_argument("the short avatar form has no value");
    // Skips the colon and the opening quote and drops the last character. In "fAi":"x_m_12" with
    // its quotes, the colon is at 5 and the size is 14, so six characters from 7 are taken:
    // x_m_12.
    const std::string_view part =
        std::string_view(text).substr(colon + 2, text.size() - (colon + 2) - 1);
    const std::vector<std::string> pieces = Split(part, '_');
    if (pieces.size() < 3)
        throw std::invalid_argument("the short avatar form has fewer than three pieces");
    // When a brace closes the text, the dropped character is the brace and the closing quote stays
    // on the number; it is filtered out here.
    std::string number;
    for (char c : pieces[2])
        if (c != '"')
            number += c;
    return Checked(pieces[1], WholeNumber(number));
}

}  // namespace

UserData::UserData() : UserData(nullptr) {}

UserData::UserData(const CompositeParam* compositeParam) {
    // Set before the check, so that a refused list still leaves a usable avatar.
    FlatAvatarData = CommonConstants::DefaultAvatarData;
    if (compositeParam == nullptr || compositeParam->Params().size() < kUserValues) {
        QuarloLogger::Error("UserData - Invalid compositeParam data, cant fill user data.");
        return;
    }
    const ParamList& values = compositeParam->Params();
    UserId = MatchParamReader::ReadLongOrZero(values, 0);
    Position = MatchParamReader::ReadInt(values, 1);
    PlayerState = MatchParamReader::ReadInt(values, 2);
    // A missing entry is passed on as an empty text, and ReadAvatar decides what becomes of it.
    const ParamRef& avatar = MessageReadExtensions::Get(values, 3);
    FlatAvatarData = ReadAvatar(avatar ? std::string(avatar->Value()) : std::string());
    NickName = MatchParamReader::ReadText(values, 4);
    Balance = MatchParamReader::ReadLongOrZero(values, 5);
    EnergyBalance = MatchParamReader::ReadLongOrZero(values, 6);
    UserLevel = MatchParamReader::ReadInt(values, 7);
    WinPercentage = MatchParamReader::ReadInt(values, 8);
    GemBalance = MatchParamReader::ReadLongOrZero(values, 9);
}

GameFlatAvatarData UserData::ReadAvatar(const std::string& avatarText) {
    try {
        // Tested first, since the short form is cut up as text and does not go through the JSON
        // parser.
        if (avatarText.find("fAi") != std::string::npos)
            return ReadShortForm(avatarText);
        const engine::Json json =
            engine::Json::parse(SocketCommUtils::ConvertSocketJsonToActualJson(avatarText));
        if (json.is_null()) {
            DebugLogUtils::Log("Avatar data corrupted,inserting default avatar ",
                               LoggingLevel::Error);
            return CommonConstants::DefaultAvatarData;
        }
        if (!json.is_object())
            throw std::invalid_argument("the avatar is not a JSON object");
        // A missing key leaves the member's initial value, which Checked then judges like a
        // received one.
        GameFlatAvatarData read;
        if (const auto gender = json.find("gEr"); gender != json.end()) {
            if (!gender->is_string())
                throw std::invalid_argument("the avatar gender is not a text");
            read.gEr = gender->get<std::string>();
        }
        if (const auto id = json.find("id"); id != json.end()) {
            const auto number = engine::JsonInteger<int32_t>(*id);
            if (!number)
                throw std::invalid_argument("the avatar number is not a whole number");
            read.id = *number;
        }
        return Checked(read.gEr, read.id);
    } catch (const std::exception& failure) {
        DebugLogUtils::Log("Avatar pharse failed " + engine::PeerText::ForLog(failure.what()),
                           LoggingLevel::Warn);
        return CommonConstants::DefaultAvatarData;
    }
}
