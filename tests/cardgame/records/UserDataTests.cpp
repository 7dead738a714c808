/*
 * Checks how a user composite from the socket becomes a user record, and how the avatar text
 * inside it is read. Composites come from a decoded frame or are put together by hand, and
 * Describe flattens a record to one line so that a table row can compare it whole. An avatar that
 * cannot be read is replaced by the default while the other values are kept. A composite that is
 * absent or too short gives an empty record and a log line, but a malformed number throws.
 */
#include "cardgame/records/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cardgame/records/CommonConstants.h"
#include "cardgame/records/UsersData.h"
#include "engine/data/Json.h"
#include "engine/net/PeerText.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/Decoder.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/SimpleParam.h"
#include "platform/socket/SocketCommUtils.h"
#include "support/EngineFixture.h"

namespace {

// The composite a frame "XX{{text}}" decodes to, as the server sends it.
std::shared_ptr<CompositeParam> Decoded(const std::string& text) {
    // One decoder serves all calls; braces enclose a composite and the comma parts its values.
    static const Decoder decoder('{', '}', ',');
    MMessage message;
    // The outer braces hold the frame's parameters and the inner pair makes the first one a
    // composite, so "1,2" comes back as a composite of two values. A frame that does not decode
    // gives null.
    if (!decoder.Decode("XX{{" + text + "}}", message) || message.Params.empty())
        return nullptr;
    // The cast gives null when the first parameter is not a composite. The shared pointer lets the
    // result be used after the local message is gone.
    return std::dynamic_pointer_cast<CompositeParam>(message.Params[0].Share());
}

// A user composite of ten values with the avatar text in place, built
// without the wire (plain JSON cannot travel in a frame).
std::shared_ptr<CompositeParam> WithAvatar(const std::string& avatar) {
    // The avatar is the fourth of the ten values, with three before it and six after, in the same
    // order as Describe prints them.
    auto user = std::make_shared<CompositeParam>();
    for (const char* value : {"1001", "1", "1"})
        user->AddValueParam(value);
    user->AddValueParam(avatar);
    for (const char* value : {"Me", "5000", "10", "12", "55", "40"})
        user->AddValueParam(value);
    return user;
}

// The quotes make an empty nickname visible: an empty record reads "0 0 0 F1 '' 0 0 0 0 0".
std::string Describe(const UserData& u) {
    return std::to_string(u.UserId) + " " + std::to_string(u.Position) + " " +
           std::to_string(u.PlayerState) + " " + u.FlatAvatarData.gEr +
           std::to_string(u.FlatAvatarData.id) + " '" + u.NickName + "' " +
           std::to_string(u.Balance) + " " + std::to_string(u.EnergyBalance) + " " +
           std::to_string(u.UserLevel) + " " + std::to_string(u.WinPercentage) + " " +
           std::to_string(u.GemBalance);
}

class UserDataTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The tests count log lines, so the minimum level is set here and not left to whatever was
        // in force before.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        ExpectErrors({"UserData - Invalid compositeParam data", "Avatar data corrupted"});
    }
    // Counts lines, not occurrences: a line that holds the text twice still adds one.
    std::size_t LinesWith(const std::string& text) {
        std::size_t n = 0;
        for (const auto& line : Logs().Lines())
            n += line.message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

struct UserRow {
    std::string name;
    std::shared_ptr<CompositeParam> composite;
    std::string expected;
    std::string logged;  // the one line this row writes; "" for none
};

TEST_F(UserDataTest, ReadsTheTenValuesAndFallsBackToTheDefaultAvatar) {
    // Even a record that was never filled carries the default avatar, which is why F1 stands among
    // the zeros.
    const std::string empty = "0 0 0 F1 '' 0 0 0 0 0";
    // Nine values fill nothing at all, rather than the first nine fields. 9007199254740993 is 2^53
    // + 1, which a double cannot hold, so a detour through floating point would show. In the short
    // form "av_M_12" the pieces between underscores are the gender M and the number 12; a text
    // without underscores, or with pieces that carry more than that, gives the default avatar.
    const std::vector<UserRow> rows = {
        {"ten values", Decoded("1001,1,2,(\"gEr\": \"M\"~ \"id\": 12),Me,5000,10,12,55,40"),
         "1001 1 2 M12 'Me' 5000 10 12 55 40", ""},
        {"values after the tenth ignored",
         Decoded("1001,1,2,(\"gEr\": \"M\"~ \"id\": 12),Me,5000,10,12,55,40,99,{x}"),
         "1001 1 2 M12 'Me' 5000 10 12 55 40", ""},
        {"nine values", Decoded("1001,1,2,(\"gEr\": \"M\"~ \"id\": 12),Me,5000,10,12,55"), empty,
         "UserData - Invalid compositeParam data, cant fill user data."},
        {"no composite", nullptr, empty,
         "UserData - Invalid compositeParam data, cant fill user data."},
        {"empty numbers read 0", Decoded(",,,(\"gEr\": \"M\"~ \"id\": 1),Me,,,,,"),
         "0 0 0 M1 'Me' 0 0 0 0 0", ""},
        {"64-bit values", Decoded("9007199254740993,1,1,,Me,9000000000,1,1,1,8000000000"),
         "9007199254740993 1 1 F1 'Me' 9000000000 1 1 1 8000000000", "Avatar pharse failed "},
        {"plain JSON avatar", WithAvatar("{\"gEr\": \"M\", \"id\": 12}"),
         "1001 1 1 M12 'Me' 5000 10 12 55 40", ""},
        {"socket JSON avatar", WithAvatar("(\"gEr\": \"M\"~ \"id\": 12)"),
         "1001 1 1 M12 'Me' 5000 10 12 55 40", ""},
        {"short form", Decoded("1001,1,1,(\"fAi\": \"av_M_12\"),Me,5000,10,12,55,40"),
         "1001 1 1 M12 'Me' 5000 10 12 55 40", ""},
        {"short form without a blank", Decoded("1001,1,1,\"fAi\":\"av_M_12\",Me,5000,10,12,55,40"),
         "1001 1 1 M12 'Me' 5000 10 12 55 40", ""},
        {"short form without '_'", Decoded("1001,1,1,(\"fAi\": \"avM12\"),Me,5000,10,12,55,40"),
         "1001 1 1 F1 'Me' 5000 10 12 55 40", "Avatar pharse failed "},
        {"nickname kept as it stands",
         Decoded("1001,1,1,(\"gEr\": \"M\"~ \"id\": 12),a~(b),5000,10,12,55,40"),
         "1001 1 1 M12 'a~(b)' 5000 10 12 55 40", ""},
        {"avatar JSON null", WithAvatar("null"), "1001 1 1 F1 'Me' 5000 10 12 55 40",
         "Avatar data corrupted,inserting default avatar "},
        {"avatar not JSON", WithAvatar("(\"gEr\": M)"), "1001 1 1 F1 'Me' 5000 10 12 55 40",
         "Avatar pharse failed "},
        {"avatar a composite", Decoded("1001,1,1,{M,12},Me,5000,10,12,55,40"),
         "1001 1 1 F1 'Me' 5000 10 12 55 40", "Avatar pharse failed "},
        {"avatar gender of two letters", WithAvatar("{\"gEr\": \"MF\", \"id\": 12}"),
         "1001 1 1 F1 'Me' 5000 10 12 55 40", "Avatar pharse failed "},
        {"avatar number a text", WithAvatar("{\"gEr\": \"M\", \"id\": \"12\"}"),
         "1001 1 1 F1 'Me' 5000 10 12 55 40", "Avatar pharse failed "},
        // The short form's pieces must not turn into JSON members.
        {"short form gender injecting members",
         Decoded(
             "1001,1,1,(\"fAi\": \"av_M\\\"~ \\\"id\\\": 99~ \\\"x\\\": \\\"_12\"),Me,5000,10,12,"
             "55,40"),
         "1001 1 1 F1 'Me' 5000 10 12 55 40", "Avatar pharse failed "},
        {"short form number injecting members",
         Decoded("1001,1,1,(\"fAi\": \"av_M_12~ \\\"gEr\\\": \\\"Q\\\"\"),Me,5000,10,12,55,40"),
         "1001 1 1 F1 'Me' 5000 10 12 55 40", "Avatar pharse failed "},
        {"short form gender a path",
         Decoded("1001,1,1,(\"fAi\": \"av_../x_12\"),Me,5000,10,12,55,40"),
         "1001 1 1 F1 'Me' 5000 10 12 55 40", "Avatar pharse failed "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The counts below must belong to this row alone, so lines from the row before are
        // dropped.
        Logs().Clear();
        // The pointer is null in the row without a composite; the constructor accepts that and
        // logs it.
        const UserData user(row.composite.get());
        EXPECT_EQ(Describe(user), row.expected);
        // Both prefixes are counted together, so a row that writes its expected line and a second
        // one as well still fails.
        const std::size_t lines = LinesWith("UserData - Invalid") + LinesWith("Avatar ");
        EXPECT_EQ(lines, row.logged.empty() ? 0u : 1u);
        if (!row.logged.empty()) {
            EXPECT_EQ(LinesWith(row.logged), 1u);
        }
    }
}

// The avatar is read from the JSON text as it is parsed: what counts is the
// whole text as one JSON object, its own members only, and the last of a key
// given twice.
TEST_F(UserDataTest, TheAvatarIsTheWholeTextsObjectWithTheLastOfAKeyGivenTwice) {
    struct Row {
        const char* avatar;
        const char* read;  // gender and number, or "" for the default avatar
    };
    // The last of a repeated key decides even when it is the bad one: "M" then 5 gives the
    // default, while "x" then 12 gives M12. 4294967308 is 2^32 + 12, so cutting it to 32 bits
    // would wrongly read 12. A number written 12.0 is refused too, as it is not an integer in
    // JSON.
    const std::vector<Row> rows = {
        {"{\"gEr\": \"F\", \"gEr\": \"M\", \"id\": 12}", "M12"},
        {"{\"gEr\": \"M\", \"id\": 3, \"id\": 12}", "M12"},
        {"{\"gEr\": \"M\", \"gEr\": 5, \"id\": 12}", ""},
        {"{\"gEr\": \"M\", \"id\": 12, \"id\": \"x\"}", ""},
        {"{\"gEr\": \"M\", \"id\": \"x\", \"id\": 12}", "M12"},
        {"{\"gEr\": \"M\", \"id\": 12, \"x\": {\"gEr\": \"Q\", \"id\": 99}}", "M12"},
        {"{\"gEr\": \"M\", \"id\": 12, \"x\": [\"gEr\", {\"id\": 99}]}", "M12"},
        {"{\"gEr\": {\"gEr\": \"M\"}, \"id\": 12}", ""},
        {"{\"gEr\": \"M\", \"id\": [12]}", ""},
        {"{\"gEr\": \"M\", \"id\": 12.0}", ""},
        {"{\"gEr\": \"M\", \"id\": 4294967308}", ""},
        {"{\"gEr\": null, \"id\": 12}", ""},
        {"{\"gEr\": \"M\", \"id\": 12} {}", ""},
        {"[{\"gEr\": \"M\", \"id\": 12}]", ""},
        {"\"M12\"", ""},
        {"", ""},
        {"{\"id\": 12}", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.avatar);
        const GameFlatAvatarData read = UserData::ReadAvatar(row.avatar);
        // An empty expectation is compared with the constants themselves, so these rows hold
        // whatever the default avatar is.
        if (*row.read == '\0') {
            EXPECT_EQ(read.gEr, CommonConstants::DefaultAvatarData.gEr);
            EXPECT_EQ(read.id, CommonConstants::DefaultAvatarData.id);
        } else {
            EXPECT_EQ(read.gEr + std::to_string(read.id), row.read);
        }
    }
}

// A text that is not JSON is logged with the parser's own account of it.
TEST_F(UserDataTest, AnAvatarThatIsNotJsonIsLoggedWithTheParsersReason) {
    for (const std::string avatar : {"(\"gEr\": M)", "(\"gEr\": \"M\"~ \"id\": 12", "(~)"}) {
        SCOPED_TRACE(avatar);
        std::string reason;
        // The same converted text is parsed here to obtain the reason, which keeps the test free
        // of the JSON library's exact wording.
        try {
            static_cast<void>(
                engine::Json::parse(SocketCommUtils::ConvertSocketJsonToActualJson(avatar)));
        } catch (const std::exception& failure) {
            reason = failure.what();
        }
        // With an empty reason the search below would match on the prefix alone and prove nothing
        // about the parser's account.
        ASSERT_FALSE(reason.empty());
        Logs().Clear();
        UserData::ReadAvatar(avatar);
        // The reason passes through ForLog first because the logged line carries that form of it.
        EXPECT_EQ(LinesWith("Avatar pharse failed " + engine::PeerText::ForLog(reason)), 1u);
    }
}

TEST_F(UserDataTest, ANumberThatIsNotDecimalMakesTheCompositeUnreadable) {
    // The cases are a letter, a gem balance beyond 64 bits, a position of 3000000000 that exceeds
    // the 32-bit limit of 2147483647, and a composite where a number belongs. Overflow is reported
    // as invalid_argument as well, not as out_of_range.
    for (const char* text : {"x,1,1,,Me,1,1,1,1,1", "1,1,1,,Me,1,1,1,1,99999999999999999999",
                             "1,3000000000,1,,Me,1,1,1,1,1", "1,{1},1,,Me,1,1,1,1,1"}) {
        SCOPED_TRACE(text);
        const auto composite = Decoded(text);
        // A failed decode cannot pass unnoticed: a null composite gives an empty record without
        // throwing, and the expectation would fail.
        EXPECT_THROW(UserData{composite.get()}, std::invalid_argument);
    }
}

TEST_F(UserDataTest, UsersKeepTheMessageOrderAndASimpleEntryGivesAnEmptyRecord) {
    // The middle entry, "lost", is a plain value between two composites.
    const auto users = Decoded(
        "{1001,1,1,(\"gEr\": \"M\"~ \"id\": 12),Me,5000,10,12,55,40},lost,"
        "{1002,2,1,(\"gEr\": \"F\"~ \"id\": 3),Bo,700,5,4,20,0}");
    const UsersData data(*users);
    // The unreadable entry keeps its place, so the indices still match the message: the second
    // composite is at 2, not 1.
    ASSERT_EQ(data.Users.size(), 3u);
    EXPECT_EQ(Describe(data.Users[0]), "1001 1 1 M12 'Me' 5000 10 12 55 40");
    EXPECT_EQ(Describe(data.Users[1]), "0 0 0 F1 '' 0 0 0 0 0");
    EXPECT_EQ(Describe(data.Users[2]), "1002 2 1 F3 'Bo' 700 5 4 20 0");
    EXPECT_EQ(LinesWith("UserData - Invalid compositeParam data, cant fill user data."), 1u);
}

}  // namespace
