/*
 * Drives a ViewDirector through the life of a match table: built on the back canvas, asked for its
 * anchors, given cards through the placement controller, cleared at the end of a round and
 * destroyed. Finish runs the director's tasks to their end, after which the tests read the result
 * through Table(), TableObject() and the view's own fields. What reaches the controller is read as
 * text from PlacementCalls(), and log output is counted with LinesWith. Removed objects are looked
 * for after a Step(), since a destroy request does not have to take effect within the call.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardgame/RecordingPopupHost.h"
#include "cardgame/supporttexts/MatchTableFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Destroy.h"
#include "engine/data/TypeInfo.h"
#include "platform/contract/IPopupGameAdapter.h"

namespace {

// Each call makes a new sprite, so the tests can tell two backgrounds apart by pointer alone. The
// buffer gets 8 * 8 pixels of 4 bytes, 256 in all, which is what an 8 by 8 RGBA32 texture holds.
std::shared_ptr<engine::Sprite> SolidSprite(uint8_t red) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 8 * 8; ++i)
        pixels.insert(pixels.end(), {red, 40, 40, 255});
    auto texture =
        std::make_shared<engine::Texture>(8, 8, engine::TextureFormat::RGBA32, std::move(pixels));
    return engine::Sprite::Create(texture, engine::Rect{0, 0, 8, 8}, {0.5f, 0.5f});
}

// Only gameId varies, because it is the one value a test reads back: 9 turns up in the recorded
// line "Reconnect 9 2".
std::shared_ptr<ReconnectCommandDTO> ReconnectRecord(int32_t gameId) {
    return std::make_shared<ReconnectCommandDTO>(0, gameId, UsersData{}, 10, 1, 1, 0, 0, 0, 0);
}

class ViewDirectorTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        // At level Debug no line is filtered out for being too minor before LinesWith can count
        // it.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        BuildMatchTable();
    }

    engine::Transform& BackCanvas() {
        return cameras->GetCanvas(RenderModeType::Back)->Transform();
    }
    // The children of the back canvas named name that are not going.
    std::size_t OnBackCanvas(const std::string& name) {
        // A child whose destruction was requested can still hang on the canvas, so its flag has to
        // be checked as well as its name. The combined condition is a bool and adds 1 or 0.
        std::size_t n = 0;
        for (engine::Transform* child : BackCanvas().Children())
            n += child->GameObject().Name() == name && !child->GameObject().IsDestroyRequested();
        return n;
    }
    // Needs a standing table: Table() is null before InitTable has succeeded, and this follows it
    // without a check.
    static std::string TableIdOf(ViewDirector& director) {
        return director.Table()->View->_tableIdText->GetText();
    }
};

}  // namespace

TEST_F(ViewDirectorTest, TheTableIsBuiltOnceOnTheBackCanvasWithItsIdAndBackground) {
    ViewDirector& director = MakeDirector();
    const auto background = SolidSprite(200);
    // The id 777 and this sprite are the witnesses for the second call further down, which passes
    // 5 and a different sprite.
    Finish(director.InitTable(777, background));

    // These two stop the test on null, because the checks after them go through both pointers.
    ASSERT_NE(director.Table(), nullptr);
    ASSERT_NE(director.TableObject(), nullptr);
    EXPECT_EQ(director.TableObject()->Transform().Parent(), &BackCanvas());
    EXPECT_EQ(TableIdOf(director), "777");
    // The pointer is kept across the second InitTable, so the later sprite check looks at the
    // first table's image. A second table built beside it would not show there; the count of
    // "Table" objects covers that.
    engine::Image* image = director.Table()->View->_backgroundImage.Get();
    EXPECT_EQ(image->Sprite(), background);
    // The hints' presenter went to the service, initialised.
    EXPECT_EQ(supportTexts->CurrentSupportTextPresenter(),
              director.Table()->SupportTextPresenter.Get());
    ASSERT_TRUE(director.Table()->SupportTextPresenter->Model);
    // The cheats button starts deactivated.
    EXPECT_FALSE(Part(director.TableObject(), "CheatsButton")->ActiveSelf());

    // Once per match: a second call changes neither id nor background.
    Finish(director.InitTable(5, SolidSprite(10)));
    EXPECT_EQ(TableIdOf(director), "777");
    EXPECT_EQ(image->Sprite(), background);
    EXPECT_EQ(OnBackCanvas("Table"), 1u);
}

TEST_F(ViewDirectorTest, WithoutABackgroundTheTableKeepsItsOwn) {
    ViewDirector& director = MakeDirector();
    Finish(director.InitTable(12, nullptr));
    engine::Image* image = director.Table()->View->_backgroundImage.Get();
    // The image has no sprite of its own in this template, so null means that nothing was put
    // there.
    EXPECT_EQ(image->Sprite(), nullptr);
    EXPECT_EQ(TableIdOf(director), "12");

    // The presenter keeps the current image for none.
    const auto shown = SolidSprite(90);
    // An image that holds null cannot show whether a null argument was ignored or stored. A real
    // sprite therefore goes in first, and null has to leave it in place.
    director.Table()->SetBackgroundImage(shown);
    director.Table()->SetBackgroundImage(nullptr);
    EXPECT_EQ(image->Sprite(), shown);
}

TEST_F(ViewDirectorTest, AnchorsAreTheTablesAndNullBeforeIt) {
    ViewDirector& director = MakeDirector();
    // The anchor is kept as a function and not as a value, so that the same row can be asked once
    // before the table exists and again after it.
    struct Anchor {
        const char* part;  // below the table; "" for the table itself, null for none
        std::function<engine::RectTransform*()> read;
    };
    // Two opponents have a seat here, so index 2 is one past the end and its row expects null even
    // when the table stands. The functions hold director by reference and must not outlive this
    // test.
    const std::vector<Anchor> anchors = {
        {"PlayerSeat", [&] { return director.GetPlayerPosition(); }},
        {"Opponent 0", [&] { return director.GetOtherPlayerPosition(0); }},
        {"Opponent 1", [&] { return director.GetOtherPlayerPosition(1); }},
        {nullptr, [&] { return director.GetOtherPlayerPosition(2); }},
        {"PlayedCards", [&] { return director.GetPlayedObjectTargetPosition(nullptr); }},
        {"DrawPile", [&] { return director.GetConsumableObjectDeckRect(); }},
        {"", [&] { return director.GetTableRect(); }},
        {"PlayerDeck", [&] { return director.GetPlayerDeckPosition(); }},
        {"Boosters", [&] { return director.GetBoostersRect(); }},
        {"Phases", [&] { return director.GetPhasesRect(); }},
        {"GlobalTimer", [&] { return director.GetGlobalTimerPosition(); }},
        {"Inventory", [&] { return director.GetInventoryRect(); }},
        {"CometStart", [&] { return director.GetInventoryCometStartRect(); }},
    };
    // Without a table even the rows that name a part give null, so callers can ask for an anchor
    // early and get no stale one.
    for (const Anchor& anchor : anchors)
        EXPECT_EQ(anchor.read(), nullptr) << (anchor.part ? anchor.part : "past the end");
    EXPECT_EQ(director.TableObjectPlacementController(), nullptr);
    EXPECT_EQ(director.GetConsumableDeck(), nullptr);

    Finish(director.InitTable(1, nullptr));
    engine::GameObject* table = director.TableObject();
    for (const Anchor& anchor : anchors) {
        SCOPED_TRACE(anchor.part ? anchor.part : "past the end");
        // This row has to leave the loop here, as the code below reads through anchor.part.
        if (anchor.part == nullptr) {
            EXPECT_EQ(anchor.read(), nullptr);
            continue;
        }
        // The first character decides: "" ends at once and stands for the table itself, while
        // "DrawPile" is looked up below the table.
        engine::GameObject* part = *anchor.part ? Part(table, anchor.part) : table;
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(anchor.read(), part->RectTransformOrNull());
    }
    // The director hands out the component that sits on the table object, not a controller of its
    // own.
    EXPECT_EQ(director.TableObjectPlacementController(),
              table->GetComponent<RecordingPlacementController>());
}

TEST_F(ViewDirectorTest, TheControllersOperationsGoThroughOnlyOnceATableStands) {
    ViewDirector& director = MakeDirector();
    // Before the table: nothing reaches a controller, nothing fails.
    director.ReconnectTable(ReconnectRecord(9), {});
    director.AddConsumableObject(nullptr);
    director.DisposeObjectFromTable(nullptr, {}, nullptr);
    director.DestroyTable();
    bool placed = false;
    // Both tasks complete without a table, so awaiting them cannot hang, but the callback given to
    // PlaceTableObject is not run.
    Finish(director.PlaceTableObject(std::string("R5"), nullptr, true, [&] { placed = true; }));
    Finish(director.ResetTableEndRound());
    EXPECT_TRUE(PlacementCalls().empty());
    EXPECT_FALSE(placed);

    Finish(director.InitTable(1, nullptr));
    Finish(director.PlaceTableObject(std::string("R5"), nullptr, true, [&] { placed = true; }));
    EXPECT_TRUE(placed);
    // The third argument decides the suffix in the record: true gave "Place R5 new", false gives
    // "Place B7". An empty callback is accepted.
    Finish(director.PlaceTableObject(std::string("B7"), nullptr, false, {}));
    director.ReconnectTable(ReconnectRecord(9), {nullptr, nullptr});
    director.AddConsumableObject(nullptr);
    EXPECT_EQ(director.GetConsumableObject(), nullptr);
    bool cleared = false;
    // The callback is looked at after a Step(), so it may run a frame later than the call that
    // takes it.
    director.DisposeObjectFromTable(
        nullptr, [&] { cleared = true; }, nullptr);
    Step();
    EXPECT_TRUE(cleared);
    // The whole record is compared, so the order counts, and a call that had slipped through
    // before the table stood would show up as an extra entry. In "Reconnect 9 2" the 9 is the
    // record's game id and the 2 the length of the list passed along.
    EXPECT_EQ(PlacementCalls(),
              (std::vector<std::string>{"Place R5 new", "Place B7", "Reconnect 9 2",
                                        "AddConsumableObject", "GetConsumableObject",
                                        "DisposeObjectsFromTable"}));

    // The end of a round clears the table and logs the view's three lines.
    PlacementCalls().clear();
    // The record was emptied just before, so the comparison below covers the end of the round
    // alone.
    Finish(director.ResetTableEndRound());
    EXPECT_EQ(PlacementCalls(), std::vector<std::string>{"DestroyTableObjects"});
    // Exactly one of each also shows that the earlier ResetTableEndRound, made before there was a
    // table, logged none of them.
    for (const char* line : {"End round Animation", "Table Reset end round",
                             "End round anim Done,Waiting for new round"})
        EXPECT_EQ(LinesWith(line), 1u) << line;

    // Destroying the table clears it, then removes it.
    PlacementCalls().clear();
    director.DestroyTable();
    // The controller is told within the call itself, before any frame passes; that the object is
    // gone is checked after the Step() below.
    EXPECT_EQ(PlacementCalls(), std::vector<std::string>{"DestroyTableObjects"});
    Step();
    EXPECT_EQ(director.TableObject(), nullptr);
    EXPECT_EQ(OnBackCanvas("Table"), 0u);
    // With the table gone the anchors are back to null, as they were before InitTable.
    EXPECT_EQ(director.GetPlayerPosition(), nullptr);
}

TEST_F(ViewDirectorTest, TheDrawPileIsHandedOutOnlyWhenTheControllerClaimsIt) {
    ViewDirector& director = MakeDirector();
    Finish(director.InitTable(1, nullptr));
    // Here a table and its controller stand, so null means that the controller does not claim the
    // pile. Once the flag is set, the same controller is what GetConsumableDeck returns.
    EXPECT_EQ(director.GetConsumableDeck(), nullptr);
    RecordingPlacementController::ClaimsPile() = true;
    EXPECT_EQ(director.GetConsumableDeck(), director.TableObjectPlacementController());
}

TEST_F(ViewDirectorTest, AMissingTemplateOrPresenterIsLoggedOnceAndALaterCallTriesAgain) {
    // Nothing is registered under this key yet, so InitTable finds no template. It still
    // completes, logs its line and leaves Table() null.
    ViewDirector& missing = MakeDirector("MatchTableTest/Later");
    Finish(missing.InitTable(3, nullptr));
    EXPECT_EQ(LinesWith("Cant load table"), 1u);
    EXPECT_EQ(missing.Table(), nullptr);
    // The template arrives; the next call builds the table.
    engine::Assets::Register<engine::Template>(
        "MatchTableTest/Later", std::make_shared<engine::Template>(
                                    "MatchTableTest/Later", [] { return BuildTableObject(); }));
    // A failed attempt does not use up the one build per match: the id reads 4, so the table comes
    // from this call, and the count of error lines stays at 1.
    Finish(missing.InitTable(4, nullptr));
    ASSERT_NE(missing.Table(), nullptr);
    EXPECT_EQ(TableIdOf(missing), "4");
    EXPECT_EQ(LinesWith("Cant load table"), 1u);

    // This template can be instantiated but lacks the presenter, so the failure comes later than
    // above, when an object has already been made. Table() and the anchors must stay null all the
    // same.
    ViewDirector& bare = MakeDirector(kNoPresenter);
    Finish(bare.InitTable(5, nullptr));
    EXPECT_EQ(LinesWith("The table view has no TablePresenter"), 1u);
    EXPECT_EQ(bare.Table(), nullptr);
    EXPECT_EQ(bare.GetTableRect(), nullptr);
    // The second attempt fails in the same way and logs again, which brings the count from 1 to 2.
    Finish(bare.InitTable(5, nullptr));
    EXPECT_EQ(LinesWith("The table view has no TablePresenter"), 2u);
    // The earlier attempt's object does not stay beside the new one.
    Step();
    // Two attempts made two objects, and one is left after the frame.
    EXPECT_EQ(OnBackCanvas("Bare table"), 1u);
}

TEST_F(ViewDirectorTest, TheTableViewsOwnOperations) {
    ViewDirector& director = MakeDirector();
    Finish(director.InitTable(1, nullptr));
    TableView& view = *director.Table()->View;
    // Both general entry points throw whatever they are given, here a bool and a string. The
    // table's contents go through its own setters, such as SetTableIdText.
    EXPECT_THROW(view.InitializeView(std::any(true)), std::logic_error);
    EXPECT_THROW(view.UpdateView(std::any(std::string("R5"))), std::logic_error);
    // The seats are 0 and 1, so 2 lies just past the end and -1 below the start. Both give null
    // and do not read outside the list.
    EXPECT_EQ(view.GetOtherPlayerRectTransform(2), nullptr);
    EXPECT_EQ(view.GetOtherPlayerRectTransform(-1), nullptr);
    view.SetTableIdText(-42);
    EXPECT_EQ(view._tableIdText->GetText(), "-42");
}

// Taps on the cheats area, one per row, and what each shows: whether the
// button is revealed and how many popups were asked for.
TEST_F(ViewDirectorTest, FiveTapsOnTheCheatsAreaRevealTheButtonThenOpenThePopup) {
    std::vector<std::string> calls;
    RecordingPopupHost host;
    host.calls = &calls;
    // The adapter is given the address of a local, and the host in turn that of calls, so the
    // adapter has to be released at the end of the test.
    IPopupGameAdapter::SetHost(&host);
    ViewDirector& director = MakeDirector();
    Finish(director.InitTable(1, nullptr));
    TableView& view = *director.Table()->View;
    engine::GameObject* words = Part(director.TableObject(), "CheatsButton/CheatsText");
    // Both signs are needed: the image at full white and the words switched on. ActiveSelf is read
    // for the words because the button above them stays deactivated, which would make a check of
    // the whole hierarchy false.
    auto revealed = [&] {
        return view._cheatsButtonImage->Color() == engine::Color(1, 1, 1, 1) && words->ActiveSelf();
    };

#ifdef GONDEL_DEV_TOOLS
    struct Tap {
        bool revealed;
        std::size_t popups;
    };
    // With the debug panel unavailable (a release device) taps change nothing.
    device.SetDebugPanelAvailable(false);
    for (int i = 0; i < 5; ++i)
        view.OpenCheatsMenu();
    // The five taps are not even counted, so they cannot shorten the way to the reveal once the
    // panel is available.
    EXPECT_EQ(view.CheatButtonAreaClicks(), 0);
    EXPECT_FALSE(revealed());
    EXPECT_TRUE(calls.empty());

    device.SetDebugPanelAvailable(true);
    // Taps 1 to 3 show nothing, tap 4 reveals the button, and tap 5 asks for the first popup. Tap
    // 6 asks for another, so the count does not start over after the popup.
    const Tap taps[] = {{false, 0}, {false, 0}, {false, 0}, {true, 0}, {true, 1}, {true, 2}};
    int tap = 0;
    for (const Tap& expected : taps) {
        // The trace also advances the counter, so a failure names the tap by its number, starting
        // from 1.
        SCOPED_TRACE(++tap);
        view.OpenCheatsMenu();
        Step();
        EXPECT_EQ(revealed(), expected.revealed);
        EXPECT_EQ(calls.size(), expected.popups);
    }
    for (const std::string& call : calls)
        EXPECT_EQ(call, "CreatePopup VoskInGameCheatsPopup");
    for (QuarloPopupAddMode mode : host.popupModes)
        EXPECT_EQ(mode, QuarloPopupAddMode::ShowImmediatelyOverCurrent);
#else
    // Without the development tools the cheats area has nothing to call:
    // a template's taps on it reach no method, and nothing is revealed.
    const engine::TypeInfo* type = engine::Types::Global().Find("TableView");
    ASSERT_NE(type, nullptr);
    // The lookup goes by name through the type registry, so null means the method is not
    // registered for a template to call.
    EXPECT_EQ(type->FindMethod("OpenCheatsMenu"), nullptr);
    EXPECT_FALSE(revealed());
    EXPECT_TRUE(calls.empty());
#endif
    // The button itself stays deactivated.
    EXPECT_FALSE(Part(director.TableObject(), "CheatsButton")->ActiveSelf());
    // host and calls end with this test, so the adapter must let go of the pointer before they do.
    IPopupGameAdapter::SetHost(nullptr);
}

TEST_F(ViewDirectorTest, APlacementIsAnnouncedToTheClassWideEvent) {
    ViewDirector& director = MakeDirector();
    Finish(director.InitTable(1, nullptr));
    // Without subscribers nothing happens.
    director.TableObjectPlacementController()->InvokeOnTableObjectPlacement(nullptr, true);
    std::vector<bool> announced;
    TableObjectPlacementController::OnTableObjectPlacement().Add(
        [&](BaseCardPresenter* card, bool isClient) {
            EXPECT_EQ(card, nullptr);
            announced.push_back(isClient);
        });
    // The two calls differ in their flag, so the list checks both the value and the order. The
    // placement made before the subscription is not delivered late, or there would be three
    // entries.
    director.TableObjectPlacementController()->InvokeOnTableObjectPlacement(nullptr, false);
    director.TableObjectPlacementController()->InvokeOnTableObjectPlacement(nullptr, true);
    EXPECT_EQ(announced, (std::vector<bool>{false, true}));
}
