// The lobby cheats' momentum panel of development builds from its shipped
// template ("LobbyCheatsPopup"), through the game root's pre-game controller,
// seen at the fake game server.
#include <gtest/gtest.h>

#ifdef GONDEL_DEV_TOOLS

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PreGameFixture.h"
#include "engine/core/Destroy.h"
#include "engine/data/DataTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/lobby/RegisterGondelLobbyTypes.h"
#include "gondel/lobby/cheats/GondelBPCheatsView.h"
#include "gondel/lobby/cheats/GondelMomentumLobbyCheatsView.h"
#include "gondel/lobby/root/GondelManager.h"
#include "messaging/platform/RegisterMessagingTypes.h"

namespace {

using namespace std::chrono_literals;
using Json = engine::Json;

const char* const kCheatPath = "/lobby/cheat/setMomentumWinGames";

// Every test gets a fresh panel built from the template file, still without a login or a game
// root; a test adds those itself. It then works from the outside only: Type puts text in and
// presses the button, and Sent gives back what reached the fake server.
class LobbyCheatsTest : public PreGameFixture {
protected:
    void SetUp() override {
        PreGameFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The types are registered before the template is instantiated, since its components are
        // created from them.
        RegisterGondelTypes(engine::Types::Global());
        RegisterGondelLobbyTypes(engine::Types::Global());
        RegisterMessagingTypes(engine::Types::Global());
        RegisterTemplates();
        auto panels = engine::DataTemplate::LoadFile(
            (std::filesystem::path(GONDEL_SOURCE_DIR) / "assets/dev/LobbyCheatsPopup.tpl.json")
                .string());
        ASSERT_TRUE(panels);
        cheats = panels->Instantiate(nullptr);
        ASSERT_NE(cheats, nullptr);
        momentum = cheats->GetComponentInChildren<GondelMomentumLobbyCheatsView>();
        ASSERT_NE(momentum, nullptr);
        // An unbound field fails the set-up here, before Type would use it.
        ASSERT_NE(momentum->_inputSetMomentum.Get(), nullptr);
        ASSERT_NE(cheats->GetComponentInChildren<GondelBPCheatsView>(), nullptr);
    }

    // A tap on the panel's button after typing text into its field.
    void Type(const std::string& text) {
        momentum->_inputSetMomentum->SetText(text);
        engine::Transform* button = cheats->Transform().FindByPath("Momentum/SetMomentum");
        ASSERT_NE(button, nullptr);
        button->GameObject().GetComponent<engine::Button>()->Click();
    }
    // The bodies of the cheat requests the server received, in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> bodies;
        // Each body is parsed and written out again, so the comparison does not depend on the
        // spacing the client used.
        for (const auto& request : peer.Requests(kCheatPath))
            bodies.push_back(Json::parse(request.body).dump());
        return bodies;
    }

    engine::GameObject* cheats = nullptr;
    GondelMomentumLobbyCheatsView* momentum = nullptr;
};

TEST_F(LobbyCheatsTest, TheMomentumCheatSendsOnlyWholeNumbersForThePopupsTable) {
    LogIn(nullptr, 5);
    GondelManager* root = &engine::GameObject::Create("GondelRoot")->AddComponent<GondelManager>();
    Step();
    ASSERT_EQ(GondelManager::Instance(), root);
    PreGameController* preGame = root->PreGameController();
    ASSERT_NE(preGame, nullptr);
    // The cheat takes its table from the popup opened here, which is why 57 comes back as "tId" in
    // the expected bodies.
    Await(preGame->CreatePreGamePopup(Table(57), false, -1));

    // Ignored texts first: a request of one of them would arrive before the
    // accepted ones'.
    for (const char* ignored : {"abc", "", "   ", "1.5", "7x", "99999999999"})
        Type(ignored);
    // " 3 " shows that blanks around the number are dropped, and "-1" that a negative number is
    // sent as well.
    for (const char* accepted : {"12", " 3 ", "-1"})
        Type(accepted);
    // At least three, not exactly three: a surplus request also ends the wait and then shows up in
    // the comparison below.
    ASSERT_TRUE(PumpUntil([&] { return peer.Requests(kCheatPath).size() >= 3; }, 10s));
    StepFrames(3);
    // The three requests go out together: the server may read them in any order.
    std::vector<std::string> sent = Sent();
    // The order is that of text, not of numbers. The bodies first differ after "wGs":, where "-"
    // sorts before "1" and "1" before "3", so the result is -1, 12, 3.
    std::sort(sent.begin(), sent.end());
    const std::vector<std::string> expected = {R"({"tId":57,"wGs":-1})", R"({"tId":57,"wGs":12})",
                                               R"({"tId":57,"wGs":3})"};
    EXPECT_EQ(sent, expected);
}

TEST_F(LobbyCheatsTest, WithoutAGameRootTheMomentumCheatDoesNothing) {
    LogIn(nullptr, 5);
    ASSERT_EQ(GondelManager::Instance(), nullptr);
    // The test above shows that "12" is accepted, so an empty result here comes from the missing
    // root and not from the text.
    Type("12");
    // There is no event to wait for when nothing should happen, so a few frames give an unwanted
    // request time to go out.
    StepFrames(10);
    EXPECT_TRUE(Sent().empty());
}

TEST(LobbyCheatsNumbers, OnlyAWholeThirtyTwoBitNumberIsRead) {
    using View = GondelMomentumLobbyCheatsView;
    // The upper bound is exact: 2147483647 is read, while 2147483648 gives no value instead of
    // wrapping. Blanks are dropped around a number but not inside it, and one sign is allowed if
    // digits follow.
    EXPECT_EQ(View::ParseWholeNumber("12"), 12);
    EXPECT_EQ(View::ParseWholeNumber("+4"), 4);
    EXPECT_EQ(View::ParseWholeNumber("\t-8\n"), -8);
    EXPECT_EQ(View::ParseWholeNumber("2147483647"), 2147483647);
    for (const char* text : {"", " ", "abc", "1 2", "0x10", "2147483648", "+", "--1", "+-1"})
        EXPECT_EQ(View::ParseWholeNumber(text), std::nullopt) << "'" << text << "'";
}

}  // namespace

#endif  // GONDEL_DEV_TOOLS
