// The match cheats popup of development builds from its shipped template
// ("VoskInGameCheatsPopup"): its general panel, card selector and selector
// buttons, with every cheat reaching the loopback peer through the Gondel
// table's socket service (support/fake_server/FakeCheatAnswers answers them).
#include <gtest/gtest.h>

#ifdef GONDEL_DEV_TOOLS

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cardgame/messages/TableMatchFixture.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "gondel/flow/cheats/InGameCheatHandler.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/presentation/cheats/GondelInGameCheatsCardSelectorButtonView.h"
#include "gondel/presentation/cheats/GondelInGameCheatsCardsSelectorView.h"
#include "gondel/presentation/cheats/GondelInGameCheatsPopup.h"
#include "gondel/presentation/cheats/GondelInGameGeneralCheatsView.h"
#include "gondel/rules/match/GondelSocketCommunicationService.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SocketTestSupport.h"
#include "support/fake_server/FakeCheatAnswers.h"

namespace {

using namespace std::chrono_literals;
using General = GondelInGameGeneralCheatsView;
using Selector = GondelInGameCheatsCardsSelectorView;
using SelectorButton = GondelInGameCheatsCardSelectorButtonView;

// A match at the table with the shipped cheats popup open over it: user 1001
// signed in, the Gondel table's socket service connected to the peer.
class InGameCheatsPopupTest : public TableMatch {
protected:
    // The base fixture goes first because it provides the loopback peer and the pump that the
    // later steps use. A failed ASSERT leaves just the function it stands in, so the fatal-failure
    // check below is what stops this SetUp from going on with a half-built match.
    void SetUp() override {
        TableMatch::SetUp();
        if (HasFatalFailure())
            return;
        RegisterGondelTypes(engine::Types::Global());
        // The read-only root has to be set before the catalogue is read, and the development
        // catalogue's path further down is built from the same root.
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        // The development tools' own catalogue, as a development build reads it.
        engine::Assets::AddCatalogFile(engine::Paths::ReadOnlyAssets() / "dev" / "catalog.json");
        // The fixture's own connector lets go before the table's socket service connects to the
        // peer. The cheat answers are installed and the loopback settings applied ahead of
        // Connect, so the peer can answer from the first frame on.
        connector.reset();
        FakeCheatAnswers::Install(socketPeer);
        sockettest::UseSettings(sockettest::LoopbackSettings(socketPeer.Port()));
        CreateTableServices(
            "Table services", [this](engine::GameObject& services, ServiceProvider& table) {
                socket = &services.AddComponent<GondelSocketCommunicationService>();
                table.SocketCommunicationService = engine::Ref<SocketCommunicationService>(socket);
            });
        // Connect returns a task that is pumped here for at most ten seconds. Its result is read
        // after completion has been asserted, and AcceptOne then confirms the peer's end of the
        // link.
        const engine::Task<bool> connecting = socket->Connect();
        ASSERT_TRUE(PumpUntil([&] { return connecting.Completed(); }, 10s));
        ASSERT_TRUE(connecting.Result());
        ASSERT_TRUE(socketPeer.AcceptOne(2s));

        root = engine::Instantiate("VoskInGameCheatsPopup", nullptr);
        ASSERT_NE(root, nullptr);
        popup = root->GetComponent<GondelInGameCheatsPopup>();
        // The search includes inactive objects because the card selector starts hidden, and a
        // search of active objects alone could miss it.
        general = root->GetComponentInChildren<General>(engine::IncludeInactive::Yes);
        selector = root->GetComponentInChildren<Selector>(engine::IncludeInactive::Yes);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(general, nullptr);
        ASSERT_NE(selector, nullptr);
        Step();
    }
    void TearDown() override {
        // The settings pointer is static and outlives the test object, so it is cleared before the
        // base fixture takes the rest down.
        QuarloSocketSettings::Current = nullptr;
        TableMatch::TearDown();
    }

    // The cheat frames ("C...") that reached the peer while call ran; the
    // client is flushed first, so a cheat not sent shows as none.
    std::vector<std::string> CheatsSentBy(const std::function<void()>& call) {
        // Filters the peer's complete frame list afresh on each call and keeps the order of
        // arrival, so two calls can be compared by length.
        auto cheats = [&] {
            std::vector<std::string> found;
            for (const auto& frame : socketPeer.Frames())
                if (frame.payload.starts_with("C"))
                    found.push_back(frame.payload);
            return found;
        };
        const std::size_t before = cheats().size();
        call();
        // The flush belongs between the call and the second reading. Without it a cheat still
        // under way would be missed here and counted for the next call instead.
        FlushClient(*socket);
        const std::vector<std::string> all = cheats();
        // Skips the cheats that were there before the call. With two earlier cheats and one new
        // one, before is 2, all holds three and the result is the third alone. This relies on the
        // peer keeping its earlier frames.
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    // The enabled highlights, one digit per colour.
    std::string Highlights() const {
        // A missing highlight reads as "0", the same as a disabled one. The digit's place is the
        // colour index, so index 2 alone gives "00100".
        std::string shown;
        for (const auto& highlight : general->_selectedHighlights)
            shown += highlight && highlight->IsEnabled() ? "1" : "0";
        return shown;
    }

    // Reads the holder's children each time instead of caching them, in child order, and passes
    // over children that carry no selector button.
    std::vector<SelectorButton*> Buttons() const {
        std::vector<SelectorButton*> buttons;
        for (engine::Transform* child : selector->_buttonsHolder->Children())
            if (auto* button = child->GameObject().GetComponent<SelectorButton>())
                buttons.push_back(button);
        return buttons;
    }
    // Returns the first button whose card code matches exactly, or null when there is none, so
    // callers check the result before using it where a missing button should fail cleanly.
    SelectorButton* ButtonOf(const std::string& card) const {
        for (SelectorButton* button : Buttons())
            if (button->CardType() == card)
                return button;
        return nullptr;
    }
    // A tap on a button of the template, as a player makes it.
    static void Tap(engine::GameObject& object, const std::string& child) {
        // The ASSERTs need a void function and return from Tap alone. The calling test is marked
        // failed but carries on with its next line.
        engine::Transform* found = object.Transform().FindByPath(child);
        ASSERT_NE(found, nullptr) << child;
        auto* button = found->GameObject().GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << child;
        button->Click();
    }

    // Plain pointers into the object tree, owning nothing. A test that opens a second popup has to
    // reassign the ones it goes on using, or they still refer to the first popup.
    GondelSocketCommunicationService* socket = nullptr;
    engine::GameObject* root = nullptr;
    GondelInGameCheatsPopup* popup = nullptr;
    General* general = nullptr;
    Selector* selector = nullptr;
};

TEST_F(InGameCheatsPopupTest, TheColourSelectionHighlightsItsImageAndColoursTheQuickAdds) {
    EXPECT_EQ(Highlights(), "00000");
    // Black is the selected colour even before any choice, while no highlight is lit. Choosing
    // index 4 below selects the same Black but lights the fifth highlight.
    EXPECT_EQ(general->SelectedColor(), CheatSelectedColor::Black);
    EXPECT_FALSE(selector->GameObject().ActiveSelf()) << "the card selector starts hidden";

    Tap(*root, "General/Colours/Red");
    EXPECT_EQ(Highlights(), "00100");
    EXPECT_EQ(CheatsSentBy([&] { general->QuickAdd("P1"); }), std::vector<std::string>{"C2{RP1}"});

    general->SelectColor(4);
    EXPECT_EQ(Highlights(), "00001");
    EXPECT_EQ(general->SelectedColor(), CheatSelectedColor::Black);
    // Black: the seeded generator picks the colour letter.
    engine::Random::Seed(77);
    // The expected letter is drawn from the same seed that is set again before the quick add. Both
    // draws come first after seeding and so agree; another draw in between would break the match.
    const std::string expected = "C2{" + InGameCheatHandler::GetRandomColor() + "P1}";
    engine::Random::Seed(77);
    EXPECT_EQ(CheatsSentBy([&] { general->QuickAdd("P1"); }), std::vector<std::string>{expected});

    ExpectErrors({"out of range"});
    // The two indices lie just outside the valid range 0 to 4, one on each side.
    general->SelectColor(5);
    general->SelectColor(-1);
    EXPECT_EQ(Highlights(), "00001") << "a refused index changes nothing";
    EXPECT_EQ(general->SelectedColor(), CheatSelectedColor::Black);
    EXPECT_EQ(CountLines("tried to select color 5, out of range"), 1u);
    EXPECT_EQ(CountLines("tried to select color -1, out of range"), 1u);
    EXPECT_FALSE(popup->IsClosing()) << "quick adds and colour choices leave the popup open";
}

TEST_F(InGameCheatsPopupTest, QuickAddsAddACardOrMakeItTheWholeHand) {
    struct Row {
        const char* card;
        bool lastCard;
        std::vector<std::string> sent;
    };
    // Index 1 is blue, which supplies the "B" in the rows below and stays selected throughout the
    // table.
    general->SelectColor(1);
    // A colourless code such as P1 gets the selected letter and becomes BP1, while LK and SZ go
    // out as they stand. Y7 and the empty text are not quick adds and send nothing. The last-card
    // switch changes the frame from C2, which adds a card, to C3, which sets the whole hand and
    // names seat 0.
    const Row rows[] = {
        {"LK", false, {"C2{LK}"}},  {"LK", true, {"C3{LK,0}"}},
        {"SZ", false, {"C2{SZ}"}},  {"P1", true, {"C3{BP1,0}"}},
        {"DA", false, {"C2{BDA}"}}, {"D2", true, {"C3{BD2,0}"}},
        {"Y7", false, {}},          {"", true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.card) + (row.lastCard ? " as last card" : ""));
        // Each row sets the switch itself, so no row depends on the mode the one before it left
        // behind.
        Tap(*root, row.lastCard ? "General/LastCardOn" : "General/LastCardOff");
        EXPECT_EQ(general->MakeQuickAddLastCard(), row.lastCard);
        EXPECT_EQ(CheatsSentBy([&] { general->QuickAdd(row.card); }), row.sent);
    }
    EXPECT_FALSE(popup->IsClosing());
}

TEST_F(InGameCheatsPopupTest, EveryCheatButTheQuickAddsClosesThePopup) {
    struct Row {
        const char* name;
        std::function<void()> call;
        std::vector<std::string> sent;
    };
    // The lambdas capture by reference and look up root and general when they run, not when the
    // table is built. That lets the loop swap in a new popup and still have the later rows act on
    // it. The last row leaves the input field alone, so the argument G2 is what gets sent, to seat
    // 1.
    const std::vector<Row> rows = {
        {"colour", [&] { Tap(*root, "General/SetColorG"); }, {"C1{G}"}},
        {"tie game", [&] { Tap(*root, "General/TieGame"); }, {"C5{5}"}},
        {"end round code", [&] { general->EndGame(1); }, {"C5{1}"}},
        {"phase winner", [&] { Tap(*root, "General/PhaseOpponent"); }, {"C6{1}"}},
        {"my hand field",
         [&] {
             // The button takes the hand from the input field, so the text must be in place before
             // the tap.
             general->_myHandInputField->SetText("R5|B7");
             Tap(*root, "General/SetMyHand");
         },
         {"C3{R5|B7,0}"}},
        {"opponent hand, empty field", [&] { general->SetOpponentHand("G2"); }, {"C3{G2,1}"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh popup for each cheat: the last one is closing.
        if (popup->IsClosing()) {
            root = engine::Instantiate("VoskInGameCheatsPopup", nullptr);
            popup = root->GetComponent<GondelInGameCheatsPopup>();
            general = root->GetComponentInChildren<General>(engine::IncludeInactive::Yes);
            // One frame passes before the cheat is made on the new popup, as in SetUp.
            Step();
        }
        EXPECT_EQ(CheatsSentBy(row.call), row.sent);
        EXPECT_TRUE(popup->IsClosing());
    }
}

TEST_F(InGameCheatsPopupTest, OutOfRangeCodesAreLoggedAndSendNothing) {
    ExpectErrors({"bad winner code", "bad string conversion to enum", "bad end round code"});
    // The three calls share one recording, which proves that none of them sent a cheat. The line
    // counts below then show that each was refused for its own reason. Code 3 lies between 1 and
    // 5, which both go out in the test above, so the accepted end round codes are not one unbroken
    // range.
    EXPECT_TRUE(CheatsSentBy([&] {
                    general->SetPhaseWinner(2);
                    general->EndGame("Tie");
                    general->EndGame(3);
                }).empty());
    EXPECT_EQ(CountLines("bad winner code 2"), 1u);
    EXPECT_EQ(CountLines("bad string conversion to enum Tie"), 1u);
    EXPECT_EQ(CountLines("bad end round code 3"), 1u);
    EXPECT_FALSE(popup->IsClosing());
}

TEST_F(InGameCheatsPopupTest, TheCardSelectorSendsTheChosenHandForItsSeat) {
    Tap(*root, "General/EditMyHand");
    ASSERT_TRUE(selector->GameObject().ActiveSelf());
    // The selector builds one button for each code in the list, and they are there right after the
    // tap.
    ASSERT_EQ(Buttons().size(), Selector::CheatCardList().size());

    SelectorButton* y7 = ButtonOf("Y7");
    SelectorButton* king = ButtonOf("LK");
    ASSERT_NE(y7, nullptr);
    ASSERT_NE(king, nullptr);
    Tap(y7->GameObject(), "Add");
    Tap(y7->GameObject(), "Add");
    Tap(king->GameObject(), "Add");
    // The amount turns into repeats in the frame: two taps on Y7 and one on the king give
    // Y7|Y7|LK, followed by 0 for the client's own seat.
    EXPECT_EQ(y7->_amountText->GetText(), "2");
    EXPECT_EQ(CheatsSentBy([&] { Tap(*root, "CardsSelector/Confirm"); }),
              std::vector<std::string>{"C3{Y7|Y7|LK,0}"});
    EXPECT_TRUE(popup->IsClosing());

    // The opponent's selector starts from nothing: the amounts are not kept.
    root = engine::Instantiate("VoskInGameCheatsPopup", nullptr);
    general = root->GetComponentInChildren<General>(engine::IncludeInactive::Yes);
    selector = root->GetComponentInChildren<Selector>(engine::IncludeInactive::Yes);
    Step();
    general->OnBotHandEditorClicked();
    Step();
    ASSERT_NE(ButtonOf("R5"), nullptr);
    ButtonOf("R5")->Add();
    // Adding and then subtracting brings this card back to zero, and a card at zero leaves no
    // trace in the hand text.
    ButtonOf("FDCS")->Add();
    ButtonOf("FDCS")->Subtract();
    EXPECT_EQ(selector->HandText(), "R5");
    selector->Reset();
    Step();
    EXPECT_EQ(selector->HandText(), "") << "Reset forgets the amounts";
    // An empty hand is still sent: the card part is blank and the 1 names the opponent's seat.
    EXPECT_EQ(CheatsSentBy([&] { selector->SetHand(); }), std::vector<std::string>{"C3{,1}"});
}

TEST_F(InGameCheatsPopupTest, AClosedSelectorNoLongerCountsTheButtons) {
    general->OnPlayerHandEditorClicked();
    Step();
    SelectorButton* y1 = ButtonOf("Y1");
    ASSERT_NE(y1, nullptr);
    y1->Add();
    // Closing ends the listening but keeps the amounts already counted, so Y1 is still in the hand
    // text at the end.
    selector->Close();
    EXPECT_FALSE(selector->GameObject().ActiveSelf());
    // A change reported after the close reaches no selector.
    SelectorButton::OnAmountChanged().Invoke("B2", 3);
    // The event is shared by the whole button class, so a selector still listening would have
    // taken in the three B2 cards as well.
    EXPECT_EQ(selector->HandText(), "Y1");
}

TEST_F(InGameCheatsPopupTest, SubtractNeverGoesBelowZeroAndStillReports) {
    general->OnPlayerHandEditorClicked();
    Step();
    SelectorButton* button = ButtonOf("G9");
    ASSERT_NE(button, nullptr);
    std::vector<std::pair<std::string, int32_t>> reports;
    // The listener lasts as long as this scoped handle. It writes into reports, which is declared
    // first and therefore outlives it.
    auto listening = SelectorButton::OnAmountChanged().AddScoped(
        [&](const std::string& card, int32_t amount) { reports.emplace_back(card, amount); });
    button->Subtract();
    button->Add();
    button->Subtract();
    button->Subtract();
    // From zero, the subtract stays at 0, the add gives 1, the next subtract gives 0 and the last
    // stays at 0. All four are reported, including the two that change nothing.
    const std::vector<std::pair<std::string, int32_t>> expected = {
        {"G9", 0}, {"G9", 1}, {"G9", 0}, {"G9", 0}};
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(button->_amountText->GetText(), "0");
}

TEST_F(InGameCheatsPopupTest, TheButtonsShowTheCardAliasesOnTheirColour) {
    general->OnPlayerHandEditorClicked();
    Step();
    struct Row {
        const char* card;
        const char* label;
        int colour;  // index of the background, -1 for the default
    };
    // For a card of one colour the label drops the colour letter, so BD2 shows "+2" on background
    // 1. The codes marked -1 belong to no single colour and get no background of their own.
    const Row rows[] = {
        {"Y7", "7", 0},        {"BD2", "+2", 1},         {"RP1", "+", 2},
        {"GDA", "Discard", 3}, {"LDAC", "Dis + CC", -1}, {"LD2C", "+2 CC", -1},
        {"LC", "CC", -1},      {"LK", "King", -1},       {"FZ", "GB0", -1},
        {"SZ", "RY0", -1},     {"FDCS", "GBDA", -1},     {"SDCS", "RYDA", -1},
        {"LD4", "D4", -1},     {"LMCS", "MCS", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.card);
        // The alias is checked by itself first and then on the button, so a wrong label can be
        // told apart from a button that was not given its label.
        EXPECT_EQ(SelectorButton::GetAlias(row.card), row.label);
        SelectorButton* button = ButtonOf(row.card);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->_cardName->GetText(), row.label);
        EXPECT_EQ(selector->GetBgColor(row.card),
                  row.colour < 0 ? nullptr : selector->_colorsBGs[row.colour]);
        if (row.colour >= 0) {
            // Without this check a missing background would pass the comparison above, since null
            // equals null.
            ASSERT_NE(selector->_colorsBGs[row.colour], nullptr);
            EXPECT_EQ(button->_bg->Sprite(), selector->_colorsBGs[row.colour]);
        }
    }
}

// The list is static, so this test needs neither the match fixture nor a popup.
TEST(InGameCheatsCardList, HoldsTheSixtyTwoCodesInTheSelectorsOrder) {
    const std::vector<std::string>& cards = Selector::CheatCardList();
    // The size is asserted because the indexing and the iterator ranges below would run past the
    // end of a shorter list.
    ASSERT_EQ(cards.size(), 62u);
    const std::vector<std::string> yellow = {"Y1", "Y2", "Y3", "Y4",  "Y5",  "Y6",
                                             "Y7", "Y8", "Y9", "YD2", "YP1", "YDA"};
    EXPECT_EQ(std::vector<std::string>(cards.begin(), cards.begin() + 12), yellow);
    // Four colours of twelve cards fill places 0 to 47: B1 opens the second group at 12 and GDA
    // ends the fourth at 47. The remaining fourteen codes start at 48, which makes 62.
    EXPECT_EQ(cards[12], "B1");
    EXPECT_EQ(cards[47], "GDA");
    const std::vector<std::string> rest = {"LC",  "LD2C", "LD4", "LK",   "LKP",  "LDAC", "LLD",
                                           "LFR", "FZ",   "SZ",  "LMCS", "LTCS", "SDCS", "FDCS"};
    EXPECT_EQ(std::vector<std::string>(cards.begin() + 48, cards.end()), rest);
}

}  // namespace

#endif  // GONDEL_DEV_TOOLS
