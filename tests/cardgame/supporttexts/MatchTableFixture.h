/*
 * Builds a card table in code, with its services, and registers templates that a ViewDirector can
 * create it from. SetUp registers the table templates, BuildMatchTable adds the services, and
 * MakeDirector gives a director the key of the table to load. Hint templates are registered
 * separately by AddHintTemplates, so a test can also make requests while they are absent. The
 * placement controller writes its calls to one static list, which SetUp clears for each test.
 */
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/cards/CardTableFixture.h"
#include "cardgame/supporttexts/SupportTextCardIndicator.h"
#include "cardgame/supporttexts/SupportTextComponent.h"
#include "cardgame/supporttexts/SupportTextPresenter.h"
#include "cardgame/supporttexts/SupportTextService.h"
#include "cardgame/table/TableObjectPlacementController.h"
#include "cardgame/table/TablePresenter.h"
#include "cardgame/table/TableView.h"
#include "cardgame/table/ViewDirector.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// What the table's placement controller was asked, in order.
inline std::vector<std::string>& PlacementCalls() {
    // Static because the controller is created inside a template's factory, where a test has no
    // pointer to it. The list outlives a single test, so entries would leak into the next one
    // without the clear in SetUp.
    static std::vector<std::string> calls;
    return calls;
}

// The test table's placement controller: it records its calls; its draw
// pile is itself, claimed as the game's pile when ClaimsPile says so.
class RecordingPlacementController : public TableObjectPlacementController {
public:
    // A static switch for the same reason: a test can set it before the table exists. SetUp puts
    // it back to false.
    static bool& ClaimsPile() {
        static bool claims = false;
        return claims;
    }

    engine::Task<void> PlaceObjectOnTable(const std::any& obj, IPlayer* /*player*/,
                                          bool newCardPlaceOnTable,
                                          std::function<void()> onObjectPlaced) override {
        // The pointer form of any_cast gives null for another type instead of throwing. A string
        // "R7" placed as a new card is logged as "Place R7 new"; an object that holds no string is
        // logged as "Place ?".
        const auto* name = std::any_cast<std::string>(&obj);
        PlacementCalls().push_back("Place " + (name != nullptr ? *name : std::string("?")) +
                                   (newCardPlaceOnTable ? " new" : ""));
        // The callback may be empty, and calling an empty std::function would throw. It runs after
        // the log entry, so calls made from it are listed later.
        if (onObjectPlaced)
            onObjectPlaced();
        co_return;
    }
    // Each player gets the same spot, so a test cannot tell seats apart by this position.
    engine::RectTransform* GetPlayedObjectTargetPosition(IPlayer* /*player*/) override {
        return target.Get();
    }
    void AddConsumableObject(BaseCardPresenter* /*obj*/) override {
        PlacementCalls().push_back("AddConsumableObject");
    }
    // Null means that the pile has no card to give; the request itself is still logged.
    BaseCardPresenter* GetConsumableObject() override {
        PlacementCalls().push_back("GetConsumableObject");
        return nullptr;
    }
    engine::RectTransform* GetConsumableObjectDeckPosition() override { return pile.Get(); }
    engine::Task<void> DisposeObjectsFromTable(IPlayer* /*winnerPosition*/,
                                               std::function<void()> callback,
                                               std::shared_ptr<DTO> /*dto*/) override {
        // Logged before the callback, so the order of the list stays the order of the calls.
        PlacementCalls().push_back("DisposeObjectsFromTable");
        if (callback)
            callback();
        co_return;
    }
    void DestroyTableObjects() override { PlacementCalls().push_back("DestroyTableObjects"); }
    void Reconnect(std::shared_ptr<ReconnectCommandDTO> dto,
                   const std::vector<IPlayer*>& players) override {
        // A null answer is logged with the id -1. For game 777 with two players the entry is
        // "Reconnect 777 2".
        PlacementCalls().push_back("Reconnect " + std::to_string(dto ? dto->GameId : -1) + " " +
                                   std::to_string(players.size()));
    }
    engine::Component* GetConsumableDeck() override { return this; }
    bool IsConsumeCardDeck() const override { return ClaimsPile(); }

    // Both positions are set by BuildTableObject after the component is added; they refer to
    // anchors that the table object owns.
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::RectTransform> pile;
};

// The card table (CardTableFixture) with the services a built table uses
// (tasks, timers, the support-text service) and the test table's templates,
// registered in this world's catalogue:
// - "MatchTableTest/Table": a 1080 x 1920 table with a green background
//   image, its id text, the seats' and the other anchors, the cheats button
//   (its image, its hidden text), the placement controller and the hints'
//   presenter with a position for each hint type;
// - "MatchTableTest/NoPresenter": a table without a TablePresenter;
// - the hint templates "SupportError" (a text and the clips
//   "SupportError_Entry" of 0.5 s and "SupportError_Exit" of 0.25 s) and
//   "SupportCardIndicator", through AddHintTemplates.
class MatchTableFixture : public CardTableFixture {
protected:
    static constexpr const char* kTable = "MatchTableTest/Table";
    static constexpr const char* kNoPresenter = "MatchTableTest/NoPresenter";
    // Clip lengths in seconds, which the hint tests' timings rest on: a notice starts its exit at
    // 0.5 + 2 = 2.5 s and is gone at 2.75 s. Changing either one means changing those waits.
    static constexpr float kEntry = 0.5f;
    static constexpr float kExit = 0.25f;

    // Resets the static state as well as registering the templates, so a class that overrides this
    // must call it before it builds a table.
    void SetUp() override {
        CardTableFixture::SetUp();
        PlacementCalls().clear();
        RecordingPlacementController::ClaimsPile() = false;
        // The template holds a factory rather than a finished object, so each run of it builds a
        // separate table.
        engine::Assets::Register<engine::Template>(
            kTable, std::make_shared<engine::Template>(kTable, [] { return BuildTableObject(); }));
        engine::Assets::Register<engine::Template>(
            kNoPresenter, std::make_shared<engine::Template>(kNoPresenter, [] {
                // A plain object without components of its own, for the case where a table loads
                // but has no presenter to find.
                return engine::GameObject::CreateDetached("Bare table", true);
            }));
    }

    // The table scene's services with a task and timer service and the
    // support-text service.
    void BuildMatchTable(int width = 1080, int height = 1920) {
        // The services are added and put in the provider inside BuildTable's callback, which is
        // where the services object and the provider are at hand. Each one has to be entered in
        // the provider too, since adding the component alone does not fill that field.
        BuildTable(width, height, [this](engine::GameObject& services, ServiceProvider& provider) {
            tasks = &services.AddComponent<TaskService>();
            timers = &services.AddComponent<TimerService>();
            supportTexts = &services.AddComponent<SupportTextService>();
            provider.TaskService = engine::Ref<TaskService>(tasks);
            provider.TimerService = engine::Ref<TimerService>(timers);
            provider.SupportTextService = engine::Ref<SupportTextService>(supportTexts);
            provider.MockConfiguration = std::make_shared<MockConfiguration>();
        });
    }

    // A view director whose table template is key.
    ViewDirector& MakeDirector(const std::string& key = kTable) {
        auto& director = engine::GameObject::Create("Directors")->AddComponent<ViewDirector>();
        // Only the key is stored here; the table is made later, by InitTable. An unregistered key
        // can be passed to test a failed load.
        director._tableAsset = engine::AssetRef<engine::Template>(key);
        return director;
    }

    // Steps until task ends (at most 5 s of frame time).
    template <typename T>
    void Finish(const engine::Task<T>& task) {
        // On a time-out the assertion returns from this function before Result is read, but the
        // calling test carries on. A caller that needs the outcome has to check it itself, as
        // SupportTextsTest does with Table().
        ASSERT_TRUE(StepUntil([&] { return task.Completed(); }, engine::Seconds(5)));
        task.Result();
    }

    // The two keys are spelled like the SupportTextsType values they serve. Call this before the
    // request that should show a hint.
    void AddHintTemplates() {
        engine::Assets::Register<engine::Template>(
            "SupportError", std::make_shared<engine::Template>("SupportError", [] {
                auto hint = engine::GameObject::CreateDetached("Notice", true);
                // Kept inactive until the text and the clip player are assigned, so the component
                // is not activated with empty references.
                hint->SetActive(false);
                auto& component = hint->AddComponent<SupportTextComponent>();
                auto& clips = hint->AddComponent<engine::ClipPlayer>();
                // The tests look these clips up by name to tell a notice that is entering from one
                // that is leaving.
                clips.AddClip(engine::ClipInfo{"SupportError_Entry", kEntry});
                clips.AddClip(engine::ClipInfo{"SupportError_Exit", kExit});
                engine::GameObject* words =
                    engine::GameObject::Create("Words", &hint->Transform(), true);
                auto& text = words->AddComponent<engine::Text>();
                text.SetFontSize(48);
                text.SetAlignment(engine::TextAnchor::MiddleCenter);
                text.SetColor(engine::Color(1, 1, 1, 1));
                words->RectTransformOrNull()->SetSizeDelta({600, 80});
                component._notificationText = engine::Ref<engine::Text>(&text);
                component._animation = engine::Ref<engine::ClipPlayer>(&clips);
                hint->SetActive(true);
                return hint;
            }));
        engine::Assets::Register<engine::Template>(
            "SupportCardIndicator", std::make_shared<engine::Template>("SupportCardIndicator", [] {
                // Has no text and no clips, and nothing to wire, so it needs no inactive phase.
                auto hint = engine::GameObject::CreateDetached("Indicator", true);
                hint->AddComponent<SupportTextCardIndicator>();
                return hint;
            }));
    }

    // Static, so the template's factory can call it without a fixture instance. The parts are
    // created first, the presenter that refers to them is wired last, and only then is the table
    // switched on. The returned pointer owns the root, and the children belong to its hierarchy.
    static std::unique_ptr<engine::GameObject> BuildTableObject() {
        auto table = engine::GameObject::CreateDetached("Table", true);
        // Off while the references below are still empty; the matching SetActive(true) comes just
        // before the return.
        table->SetActive(false);
        engine::RectTransform& rect = *table->RectTransformOrNull();
        // Anchors at opposite corners with a zero size delta make the rect fill its parent: under
        // a 1080 x 1920 parent it is 1080 x 1920.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        // Without a parent the new object goes straight under the table. The returned pointer does
        // not own the object.
        auto child = [&](const std::string& name, engine::Transform* parent = nullptr) {
            engine::GameObject* object = engine::GameObject::Create(
                name, parent != nullptr ? parent : &table->Transform(), true);
            return object;
        };
        // An empty child that serves only as a position. Its name is also its path for Part, for
        // example "DrawPile".
        auto anchor = [&](const std::string& name) {
            return engine::Ref<engine::RectTransform>(child(name)->RectTransformOrNull());
        };
        auto& view = table->AddComponent<TableView>();
        engine::GameObject* background = child("Background");
        background->RectTransformOrNull()->SetAnchorMin({0, 0});
        background->RectTransformOrNull()->SetAnchorMax({1, 1});
        background->RectTransformOrNull()->SetSizeDelta({0, 0});
        auto& image = background->AddComponent<engine::Image>();
        view._backgroundImage = engine::Ref<engine::Image>(&image);
        engine::GameObject* id = child("TableId");
        id->RectTransformOrNull()->SetAnchoredPosition({0, 860});
        id->RectTransformOrNull()->SetSizeDelta({300, 80});
        auto& idText = id->AddComponent<engine::Text>();
        idText.SetText("0");
        idText.SetFontSize(48);
        idText.SetAlignment(engine::TextAnchor::MiddleCenter);
        view._tableIdText = engine::Ref<engine::Text>(&idText);
        view._playerPosition = anchor("PlayerSeat");
        // Two opponent seats, index 0 first, so with the player's own seat the table has places
        // for three.
        view._otherPlayerPosition = {anchor("Opponent 0"), anchor("Opponent 1")};

        engine::GameObject* cheats = child("CheatsButton");
        auto& cheatsImage = cheats->AddComponent<engine::Image>();
        // Alpha 0 hides the image although its object stays active, whereas the text below is
        // hidden by switching its object off.
        cheatsImage.SetColor(engine::Color(1, 1, 1, 0));
        engine::GameObject* cheatsWords = child("CheatsText", &cheats->Transform());
        auto& cheatsText = cheatsWords->AddComponent<engine::Text>();
        cheatsText.SetText("Cheats");
        cheatsWords->SetActive(false);
        view._cheatsButtonImage = engine::Ref<engine::Image>(&cheatsImage);
        view._cheatsButtonText = engine::Ref<engine::Text>(&cheatsText);

        // These names are part of the contract with the hint tests, which find "Hints/NoticeSpot"
        // and "Hints/IndicatorSpot" by path. Renaming one makes Part return null there.
        engine::GameObject* hints = child("Hints");
        hints->RectTransformOrNull()->SetAnchorMin({0, 0});
        hints->RectTransformOrNull()->SetAnchorMax({1, 1});
        hints->RectTransformOrNull()->SetSizeDelta({0, 0});
        auto& hintPresenter = hints->AddComponent<SupportTextPresenter>();
        engine::GameObject* noticeSpot = child("NoticeSpot", &hints->Transform());
        engine::GameObject* indicatorSpot = child("IndicatorSpot", &hints->Transform());
        // A hint type needs an entry here to be shown; a test erases one to check the refusal.
        hintPresenter.SupportTextsPositions = {
            {SupportTextsType::SupportError,
             engine::Ref<engine::Transform>(&noticeSpot->Transform())},
            {SupportTextsType::SupportCardIndicator,
             engine::Ref<engine::Transform>(&indicatorSpot->Transform())}};

        auto& placement = table->AddComponent<RecordingPlacementController>();
        placement.target = anchor("PlayedCards");
        placement.pile = anchor("DrawPile");

        // Added after the view, the hints' presenter and the placement controller, because it
        // takes references to all three.
        auto& presenter = table->AddComponent<TablePresenter>();
        presenter.View = engine::Ref<TableView>(&view);
        presenter._TableObjectPlacementController =
            engine::Ref<TableObjectPlacementController>(&placement);
        presenter.SupportTextPresenter = engine::Ref<SupportTextPresenter>(&hintPresenter);
        presenter._boostersPosition = anchor("Boosters");
        presenter._globalTimerPosition = anchor("GlobalTimer");
        presenter._inventoryCometStartPosition = anchor("CometStart");
        presenter._inventoryPosition = anchor("Inventory");
        presenter._phasesPosition = anchor("Phases");
        presenter._playerDeckRect = anchor("PlayerDeck");
        // The table's own rect, unlike the neighbouring fields, which point at child anchors.
        presenter._rectTransform = engine::Ref<engine::RectTransform>(&rect);
        // The button's whole object; the view holds its image and its text separately.
        presenter._cheatsButton = engine::Ref<engine::GameObject>(cheats);
        table->SetActive(true);
        return table;
    }

    // A table's part by its path below the table object.
    static engine::GameObject* Part(engine::GameObject* table, const std::string& path) {
        // The path leaves out the table's own name. A null table and an unknown path both give
        // null, so a caller that is unsure of either must test the result.
        engine::Transform* found = table != nullptr ? table->Transform().FindByPath(path) : nullptr;
        return found != nullptr ? &found->GameObject() : nullptr;
    }

    // Null until BuildMatchTable has run. The services object owns these components; the pointers
    // are only for the tests' use.
    TaskService* tasks = nullptr;
    TimerService* timers = nullptr;
    SupportTextService* supportTexts = nullptr;
};
