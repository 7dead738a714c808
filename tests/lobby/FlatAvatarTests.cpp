// The flat avatar's model, sprite loads and controller: logins and avatar
// updates against the fake game server over loopback, sprites from the
// shipped atlas or atlases written for the test.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/SpriteAtlas.h"
#include "lobby/FlatAvatarFixture.h"
#include "lobby/QuarloFlatAvatarSprites.h"

namespace {

using json = engine::Json;

class FlatAvatarTest : public FlatAvatarFixture {
protected:
    // The model's avatar after a login with that "plr"."avr" and the
    // frames its sprite check needs.
    std::string AfterLogin(const std::optional<json>& avr) {
        // The server's answer has to be edited before the login that carries it, and the model is
        // read only after the frames in which an unknown sprite is replaced.
        SetLoginAvatar(avr);
        LogIn();
        StepFrames(5);
        return Model().AvatarData();
    }
    // Where the sprite of that name lies in the atlas's picture ({} when
    // none loads): atlases reload after their last release, so sprites are
    // told apart by their rectangles.
    std::optional<engine::Rect> SpriteOf(const std::string& name) {
        auto handle = Await(QuarloFlatAvatarSprites::GetSpriteByNameAsync(name));
        const auto sprite = handle.Result();
        QuarloFlatAvatarSprites::ReleaseSprite(handle);
        return sprite ? std::optional<engine::Rect>(sprite->Rect()) : std::nullopt;
    }
    // Counts over the whole log of the test, so successive expectations are running totals and not
    // counts per call.
    size_t ErrorLines() { return Logs().Count(engine::LogType::Error); }
};

// Each part is optional and an absent one keeps its value: F/1 becomes F/4 with the id alone, then
// M/4 with the gender alone. That makes two announcements, the call with neither part adding none.
TEST(FlatAvatarModelTest, UpdatesTakeEachGivenPartAndAnnounceOnlyAChange) {
    QuarloFlatAvatarModel model;
    int changes = 0;
    model.OnUserAvatarChanged.Add([&] { ++changes; });
    EXPECT_EQ(model.AvatarData(), "Avatar_F_1");
    model.UpdateAvatar(std::nullopt, std::nullopt);
    EXPECT_EQ(changes, 0);
    model.UpdateAvatar("4", std::nullopt);
    EXPECT_EQ(model.AvatarData(), "Avatar_F_4");
    model.UpdateAvatar(std::nullopt, "M");
    EXPECT_EQ(model.AvatarData(), "Avatar_M_4");
    EXPECT_EQ(changes, 2);
}

TEST_F(FlatAvatarTest, EachLoginAnswerSetsTheAvatar) {
    // The shipped atlas has no Avatar_M_7, and a name the atlas lacks is replaced by Avatar_F_1,
    // so the case that expects M_7 needs an atlas of its own.
    UseAtlas(Atlas::Only, {"Avatar_F_1", "Avatar_F_3", "Avatar_M_2", "Avatar_M_7"});
    MakeController();
    int changes = 0;
    Model().OnUserAvatarChanged.Add([&] { ++changes; });
    struct Case {
        const char* what;
        std::optional<json> avr;
        const char* expected;
    };
    // The order matters, as the cases share one model: "an id alone" gets its M from the case
    // before it. A missing or malformed avr resets both parts, while a numeric id is taken as
    // text.
    const std::vector<Case> cases = {
        {"the peer's default", json{{"id", "3"}, {"gEr", "F"}}, "Avatar_F_3"},
        {"a whole choice", json{{"id", "2"}, {"gEr", "M"}}, "Avatar_M_2"},
        {"an id alone keeps the gender", json::object({{"id", "7"}}), "Avatar_M_7"},
        {"no avr", std::nullopt, "Avatar_F_1"},
        {"an avr that is no object", json("Avatar_M_2"), "Avatar_F_1"},
        {"an id as a number", json{{"id", 2}, {"gEr", "M"}}, "Avatar_M_2"},
    };
    for (const auto& c : cases) {
        const int before = changes;
        EXPECT_EQ(AfterLogin(c.avr), c.expected) << c.what;
        // The malformed avr starts and ends on Avatar_F_1 and still has to announce, so listeners
        // hear of a login even when the avatar ends up the same. The exact number of announcements
        // is left open.
        EXPECT_GT(changes, before) << c.what;
    }
    EXPECT_TRUE(server.Received("updateUserInfo").empty());
}

TEST_F(FlatAvatarTest, ALoginWithoutPlayerGivesTheDefaultAvatar) {
    UseAtlas();
    MakeController();
    // Starts away from the default, so that ending on Avatar_F_1 shows a reset and not an
    // untouched model.
    Model().UpdateAvatar("2", "M");
    int changes = 0;
    Model().OnUserAvatarChanged.Add([&] { ++changes; });
    server.EditLogin([](json& login) { login.erase("plr"); });
    // LogIn() is not used because it asserts that the login yields a value; here it is enough that
    // a response is stored.
    Await(users->Login(0, std::nullopt, std::nullopt, {}));
    ASSERT_NE(users->LoginResponse(), nullptr);
    StepFrames(5);
    EXPECT_EQ(Model().AvatarData(), "Avatar_F_1");
    EXPECT_GT(changes, 0);
}

TEST_F(FlatAvatarTest, ASavedAvatarTheAtlasLacksFallsBackHereOnly) {
    UseAtlas();
    MakeController();
    // The login first sets M/99, then the sprite check finds no such sprite and replaces both
    // parts. The result is F/1, not M/1 with the gender kept.
    EXPECT_EQ(AfterLogin(json{{"id", "99"}, {"gEr", "M"}}), "Avatar_F_1");
    EXPECT_EQ(Model().Gender(), "F");
    EXPECT_EQ(Model().SpriteID(), "1");
    // The fallback stays in the local model: nothing is sent, and the server still holds M/99,
    // which an atlas with that sprite could show.
    EXPECT_TRUE(server.Received("updateUserInfo").empty());
    EXPECT_EQ(server.Login()["plr"]["avr"].dump(), R"({"id":"99","gEr":"M"})");
}

TEST_F(FlatAvatarTest, AChoiceMadeWhileTheCheckRunsIsKept) {
    UseAtlas();
    MakeController();
    SetLoginAvatar(json{{"id", "99"}, {"gEr", "M"}});
    LogIn();
    // The check of M/99 is still loading its sprite.
    ASSERT_EQ(Model().AvatarData(), "Avatar_M_99");
    // Changes the model before any further frame is stepped. The check that then finishes finds
    // M/99 missing, and must not put Avatar_F_1 over the newer choice.
    Model().UpdateAvatar("4", "F");
    StepFrames(5);
    EXPECT_EQ(Model().AvatarData(), "Avatar_F_4");
}

TEST_F(FlatAvatarTest, AnUpdateIsSentSignedToTheAvatarHostAndReturnedByTheNextLogin) {
    UseAtlas();
    MakeController();
    LogIn();
    StepFrames(5);
    EXPECT_EQ(Await(QO::C().FlatAvatar()->TryUpdateAvatar("5", "M")), ResponseStatus::Success);
    EXPECT_EQ(Model().AvatarData(), "Avatar_M_5");
    const auto bodies = server.Received("updateUserInfo");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].dump(), R"({"avr":{"id":"5","gEr":"M"}})");
    for (const auto& request : peer.Requests("/updateUserInfo"))
        EXPECT_FALSE(request.Header("Digest").empty());

    // Moves the local model off M/5, so that seeing it again can only come from the login answer,
    // where the server has kept the update.
    Model().UpdateAvatar("1", "F");
    LogIn();
    StepFrames(5);
    EXPECT_EQ(Model().AvatarData(), "Avatar_M_5");
}

TEST_F(FlatAvatarTest, UpdatesFollowTheEnvironment) {
    MakeController();
    server.Handle(
        "updateUserInfo",
        [](const TestHttpPeer::Request&, const json&) { return FakeGameServer::Success(); }, "qa");
    // The environment is switched after the controller is made, so the host has to be looked up
    // for the update and not fixed at construction. In this fixture QA has an Avatar host under
    // "/qa" and no User host.
    ASSERT_TRUE(QO::C().Env().SetEnv("QA"));
    EXPECT_EQ(Await(QO::C().FlatAvatar()->TryUpdateAvatar("2", "F")), ResponseStatus::Success);
    EXPECT_EQ(server.Received("updateUserInfo", "qa").size(), 1u);
    EXPECT_TRUE(server.Received("updateUserInfo").empty());
}

TEST_F(FlatAvatarTest, AFailedUpdateLeavesTheModelAndSaysSo) {
    MakeController();
    // F/2 differs from both the default F/1 and the refused M/3, so the final check can tell a
    // kept avatar from a reset or an applied one.
    Model().UpdateAvatar("2", "F");
    FailCommand("updateUserInfo", 5);
    ExpectErrors({"Update Avatar Failed - Server returned error", "updateUserInfo"});
    EXPECT_EQ(Await(QO::C().FlatAvatar()->TryUpdateAvatar("3", "M")),
              ResponseStatus::JsonStsNotSuccess);
    EXPECT_EQ(Model().AvatarData(), "Avatar_F_2");
    EXPECT_TRUE(Logged("Update Avatar Failed - Server returned error"));
}

TEST_F(FlatAvatarTest, SpriteNamesFindTheirSpriteOrTheDefault) {
    UseAtlas();
    const auto fallback = SpriteOf("Avatar_F_1");
    ASSERT_TRUE(fallback.has_value());
    EXPECT_EQ(SpriteOf(""), fallback);
    EXPECT_EQ(SpriteOf("   "), fallback);
    EXPECT_TRUE(SpriteOf("Avatar_M_6").has_value());
    EXPECT_NE(SpriteOf("Avatar_M_6"), fallback);
    // An empty or blank name gives the default's sprite, but an unknown name gives none. Validate,
    // below, differs here: it answers the default's name for unknown names as well.
    EXPECT_EQ(SpriteOf("Avatar_X_9"), std::nullopt);

    struct Case {
        std::string key;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{{"Avatar_M_2", "Avatar_M_2"},
                                           {"", "Avatar_F_1"},
                                           {" ", "Avatar_F_1"},
                                           {"Avatar_M_99", "Avatar_F_1"},
                                           {"Avatar_Q_1", "Avatar_F_1"}})
        EXPECT_EQ(Await(QuarloFlatAvatarSprites::Validate(c.key)), c.expected) << c.key;
}

// The names must come back bare and in atlas order, F before M. The suffix helper strips "(Clone)"
// and leaves a name without it unchanged.
TEST_F(FlatAvatarTest, TheListHoldsEverySpriteOfTheAtlasInItsOrder) {
    UseAtlas();
    const auto sprites = Await(QuarloFlatAvatarSprites::GetSpritesList());
    std::vector<std::string> names;
    for (const auto& s : sprites) {
        names.push_back(s.name);
        EXPECT_NE(s.sprite, nullptr) << s.name;
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Avatar_F_1", "Avatar_F_2", "Avatar_F_3", "Avatar_F_4",
                                        "Avatar_F_5", "Avatar_F_6", "Avatar_M_1", "Avatar_M_2",
                                        "Avatar_M_3", "Avatar_M_4", "Avatar_M_5", "Avatar_M_6"}));
    EXPECT_EQ(QuarloFlatAvatarSprites::WithoutCloneSuffix("Avatar_F_1(Clone)"), "Avatar_F_1");
    EXPECT_EQ(QuarloFlatAvatarSprites::WithoutCloneSuffix("Avatar_F_12"), "Avatar_F_12");
}

TEST_F(FlatAvatarTest, AnAtlasThatDoesNotLoadGivesTheDefaultWithOneErrorLineALoad) {
    UseAtlas(Atlas::Broken);
    ExpectErrors({"FlatAvatar"});
    EXPECT_EQ(Await(QuarloFlatAvatarSprites::Validate("Avatar_M_2")), "Avatar_F_1");
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(Await(QuarloFlatAvatarSprites::GetSpritesList()).empty());
    EXPECT_EQ(SpriteOf("Avatar_M_2"), std::nullopt);
    // One line from Validate, one from GetSpritesList and one from SpriteOf: each call tries the
    // load again and reports its own failure.
    EXPECT_EQ(ErrorLines(), 3u);
}

// UseAtlas is not called, so no catalogue of the test names the atlas. The callers still get a
// usable name and an empty list.
TEST_F(FlatAvatarTest, WithoutAnAtlasEveryKeyValidatesToTheDefault) {
    EXPECT_EQ(Await(QuarloFlatAvatarSprites::Validate("Avatar_M_2")), "Avatar_F_1");
    EXPECT_TRUE(Await(QuarloFlatAvatarSprites::GetSpritesList()).empty());
}

}  // namespace
