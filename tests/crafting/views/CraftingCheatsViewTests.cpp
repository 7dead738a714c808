/*
 * Drives the cheats panel, loaded from its JSON template, against a fake crafting server, and
 * checks the parsing of its number inputs separately. The panel tests share one order: SetUp
 * registers types, server replies and templates, Loaded() creates the controller and waits for its
 * data, and Panel() then instantiates the panel. Clicks only start requests, so the tests wait
 * through Sent() before they read what the server recorded. Everything below the first include is
 * compiled only when GONDEL_DEV_TOOLS is nonzero.
 */
#include <gtest/gtest.h>

#if GONDEL_DEV_TOOLS

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crafting/RegisterCraftingTypes.h"
#include "crafting/controllers/QuarloCraftingEvergreenController.h"
#include "crafting/views/CraftingCheatsView.h"
#include "crafting/views/RegisterCraftingViewTypes.h"
#include "engine/core/Templates.h"
#include "engine/storage/ProgramFolder.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/fake_server/FakeCraftingServer.h"

#include "crafting/CraftingControllerFixture.h"

namespace {

using Crafting = FakeCraftingServer;

// The authored cheats panel on the evergreen controller, against the fake
// game server's crafting cheats over loopback HTTP.
class CheatsPanelTest : public CraftingControllerFixture {
protected:
    void SetUp() override {
        CraftingControllerFixture::SetUp();
        RegisterCraftingTypes(engine::Types::Global());
        RegisterCraftingViewTypes(engine::Types::Global());
        // The cheats that load the village again find the peer's, and the
        // peer's progress names no next village it lacks (its fetch ahead
        // would fail whenever the test runs long enough to see it).
        peer.ServeFolder("/cdn", engine::ProgramFolder() / "peer" / "cdn");
        for (const char* command :
             {Crafting::PROGRESS, Crafting::ALMOST_COMPLETE, Crafting::SET_TIER})
            crafting.SetAnswer(command, FakeCraftingServer::PeerProgress());
        engine::Templates::Register("Test/BuildAnimation", [] {
            auto root = engine::GameObject::CreateDetached("BuildAnimation");
            root->AddComponent<engine::Animator>();
            return root;
        });
        // Assignment replaces the whole list, so the bare object registered above, with nothing
        // but an Animator, is the only build animation left in the container.
        container->buildStructureAnimations = {TemplateRef("Test/BuildAnimation")};
        // The path starts at the source directory, so the test reads the panel file of the source
        // tree; renaming a button or binding there can fail these tests without a C++ change.
        engine::Templates::RegisterFile("Test/CheatsPanel",
                                        (std::filesystem::path(GONDEL_SOURCE_DIR) /
                                         "assets/crafting/dev/CraftingCheatsPanel.tpl.json")
                                            .string());
    }
    // Returns once the first forced data update has finished. The checks are EXPECTs because
    // gtest's ASSERT macros need a function that returns void.
    QuarloCraftingEvergreenController& Loaded() {
        QuarloCraftingController::Initialize(ControllerType::Evergreen, &general, &comms, &goods,
                                             nullptr, &popups, nullptr, &containers, nullptr,
                                             peer.BaseUrl());
        auto* controller =
            dynamic_cast<QuarloCraftingEvergreenController*>(QuarloCraftingController::Instance());
        EXPECT_NE(controller, nullptr);
        EXPECT_TRUE(Await(controller->UpdateCraftingData(true)));
        return *controller;
    }
    CraftingCheatsView& Panel() {
        engine::GameObject* panel = engine::Templates::Instantiate("Test/CheatsPanel", nullptr);
        EXPECT_NE(panel, nullptr);
        return *panel->GetComponent<CraftingCheatsView>();
    }
    // Steps until the server has had `count` requests of command.
    bool Sent(const std::string& command, std::size_t count) {
        // The count is a running total for the command, not the requests since the last call, and
        // more than `count` also passes; where the exact number matters, the tests compare size()
        // themselves.
        return PumpUntil([&] { return crafting.BodiesOf(command).size() >= count; },
                         std::chrono::seconds(10));
    }

    RecordingGoodsAdapter goods;
    FakeCraftingServer crafting{server};
};

TEST(CheatsInputTest, InputsAreDecimalInt32) {
    struct Case {
        std::string text;
        std::optional<int32_t> value;
    };
    // 2147483647 is the largest int32_t, so one more must give no value instead of wrapping or
    // clamping. Spaces around the number and a single sign are accepted; a second sign, an
    // exponent or a hex prefix rejects the whole text.
    for (const Case& c :
         {Case{"500", 500}, Case{" 42 ", 42}, Case{"-3", -3}, Case{"+7", 7},
          Case{"2147483647", 2147483647}, Case{"2147483648", std::nullopt},
          Case{"abc", std::nullopt}, Case{"1e3", std::nullopt}, Case{"", std::nullopt},
          Case{"   ", std::nullopt}, Case{"+-1", std::nullopt}, Case{"0x10", std::nullopt}})
        EXPECT_EQ(CraftingCheatsView::ParseInt32(c.text), c.value) << "'" << c.text << "'";
}

// The panel starts hidden; the balance input unlocks its button only with
// text that is not blank, and a balance that is not a number sends nothing;
// each of the panel's buttons sends its cheat.
TEST_F(CheatsPanelTest, TheAuthoredPanelSendsEachCheat) {
    Loaded();
    CraftingCheatsView& panel = Panel();
    ASSERT_NE(panel.cheatsButton.Get(), nullptr);
    EXPECT_FALSE(panel.cheatsButton->GameObject().ActiveSelf());
    ASSERT_NE(panel.cheatsContainer.Get(), nullptr);
    EXPECT_FALSE(panel.cheatsContainer->ActiveSelf());
    panel.OpenCheatsContainer();
    EXPECT_TRUE(panel.cheatsContainer->ActiveSelf());

    engine::InputField& balance = *panel.tokenBalanceInputField;
    engine::Button& setBalance = *panel.setTokenBalanceButton;
    EXPECT_FALSE(setBalance.Interactable());
    balance.SetText("   ");
    EXPECT_FALSE(setBalance.Interactable()) << "white space";
    EXPECT_FALSE(setBalance.Click());
    balance.SetText("500");
    EXPECT_TRUE(setBalance.Interactable());
    ASSERT_TRUE(setBalance.Click());
    ASSERT_TRUE(Sent(Crafting::SET_BALANCE, 1));
    // Compared as parsed JSON, so white space in the body does not matter.
    EXPECT_EQ(engine::Json::parse(crafting.BodiesOf(Crafting::SET_BALANCE)[0]),
              (engine::Json{{"quy", 500}}));
    // No change event is raised and the handler is called directly, so it is the handler's own
    // parsing that must stop "abc", not the button's lock. The frames after it give a wrongly sent
    // request time to go out before the count is checked below.
    balance.SetTextWithoutNotify("abc");
    panel.SetTokenBalanceButtonClicked();
    StepFrames(5);

    panel.tierInputField->SetText("4");
    panel.getVillageAssetsInputField->SetText("3");
    for (engine::Button* button : {panel.purgePlanButton.Get(), panel.resetFtueButton.Get(),
                                   panel.almostCompleteTierButton.Get(), panel.setTierButton.Get(),
                                   panel.getVillageAssetsButton.Get()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->Click()) << button->GameObject().Name();
    }
    for (const char* command : {Crafting::PURGE, Crafting::RESET_FTUE, Crafting::ALMOST_COMPLETE,
                                Crafting::SET_TIER, Crafting::VILLAGE_ASSETS})
        EXPECT_TRUE(Sent(command, 1)) << command;
    // Looks for the typed digit anywhere in the body, which leaves the field names open.
    EXPECT_NE(crafting.BodiesOf(Crafting::SET_TIER)[0].find('4'), std::string::npos);
    EXPECT_NE(crafting.BodiesOf(Crafting::VILLAGE_ASSETS)[0].find('3'), std::string::npos);
    EXPECT_EQ(crafting.BodiesOf(Crafting::SET_BALANCE).size(), 1u) << "\"abc\" sent nothing";

    panel.closeContainerButton->Click();
    EXPECT_FALSE(panel.cheatsContainer->ActiveSelf());

    // SetButtonLogic leaves the button with the one action given (and the
    // template's binding).
    panel.OpenCheatsContainer();
    engine::Button& reset = *panel.resetFtueButton;
    std::vector<std::string> clicks;
    panel.SetButtonLogic(reset, [&] { clicks.push_back("first"); });
    panel.SetButtonLogic(reset, [&] { clicks.push_back("second"); });
    ASSERT_TRUE(reset.Click());
    EXPECT_EQ(clicks, std::vector<std::string>{"second"});
    // The total is 2: one request from the loop above and one from this click, which shows that
    // the template's binding outlived both SetButtonLogic calls.
    EXPECT_TRUE(Sent(Crafting::RESET_FTUE, 2));
}

// The cheats button is not usable from the click on a structure until the
// build's reply was handled.
TEST_F(CheatsPanelTest, TheCheatsButtonWaitsForTheBuild) {
    QuarloCraftingEvergreenController& controller = Loaded();
    CraftingCheatsView& panel = Panel();
    engine::Button& cheats = *panel.cheatsButton;
    // Interactable is separate from being active: the panel starts with this button's object
    // inactive, yet the flag is already true.
    EXPECT_TRUE(cheats.Interactable());
    std::vector<bool> duringBuild;
    controller.OnStructureClicked.Add(
        [&](int32_t) { duringBuild.push_back(cheats.Interactable()); });
    Model().CraftingBalance().SetAmount(1000);
    // The task is kept and not awaited yet, so the next check sees the time between the click and
    // the handled reply.
    engine::Task<void> build = controller.StructureClicked(0, false);
    EXPECT_FALSE(cheats.Interactable());
    Await(build);
    // One entry means the event fired once, and false means the button was already locked when
    // this listener ran.
    EXPECT_EQ(duringBuild, std::vector<bool>{false});
    EXPECT_EQ(crafting.BodiesOf(Crafting::BUILD).size(), 1u);
    EXPECT_TRUE(cheats.Interactable());

    // Disabled, it follows no more.
    panel.SetEnabled(false);
    // Raises the click event without starting a build; a panel still listening would lock the
    // button here.
    controller.OnStructureClickedInvoke(1);
    EXPECT_TRUE(cheats.Interactable());
}

}  // namespace

#endif
