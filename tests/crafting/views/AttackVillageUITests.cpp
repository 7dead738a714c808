// The attack screen on the social controller against the fake game
// server's social commands over loopback, the village to attack from the
// loopback content host: the portal's way in and out, the attack buttons,
// the flight, the drop and the result overlays on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "crafting/controllers/QuarloCraftingSocialController.h"
#include "crafting/views/AttackVillageUI.h"
#include "crafting/views/CraftingAttackAnimationManager.h"
#include "crafting/views/CraftingAttackOverlayView.h"
#include "crafting/views/CraftingAttackUIPortal.h"
#include "crafting/views/CraftingAttackVillageCamera.h"
#include "crafting/views/CraftingCheatsView.h"
#include "crafting/views/CraftingStructureAttackButtonView.h"
#include "crafting/views/CraftingVillageAttackHeaderView.h"
#include "crafting/views/RegisterCraftingViewTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Paths.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "support/BundleBuilder.h"
#include "support/PointerInjector.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeCraftingServer.h"

#include "PortalViewsFixture.h"

namespace attack_screen_test {

using Crafting = FakeCraftingServer;

// The attack object: "Attack" flies (0.2 s), "Hit" and "Blocked" play 0.5 s.
constexpr const char* ATTACK_OBJECT_STATES = R"({
  "format": "gondel-animator/1",
  "parameters": [ { "name": "Attack", "type": "trigger" },
                  { "name": "Hit", "type": "trigger" },
                  { "name": "Blocked", "type": "trigger" } ],
  "clips": [ { "name": "Fly", "length": 0.2, "loop": false },
             { "name": "Drop", "length": 0.5, "loop": false } ],
  "layers": [ { "name": "Base Layer", "default": "Idle",
    "states": [ { "name": "Idle", "clip": null },
                { "name": "Fly", "clip": "Fly" },
                { "name": "Hit", "clip": "Drop" },
                { "name": "Blocked", "clip": "Drop" } ],
    "transitions": [
      { "from": "Any", "to": "Fly", "conditions": [ { "param": "Attack", "op": "trigger" } ], "duration": 0 },
      { "from": "Any", "to": "Hit", "conditions": [ { "param": "Hit", "op": "trigger" } ], "duration": 0 },
      { "from": "Any", "to": "Blocked", "conditions": [ { "param": "Blocked", "op": "trigger" } ], "duration": 0 } ] } ] })";

// A button or overlay: the last of its triggers is its state.
constexpr const char* ENTRY_EXIT_STATES = R"({
  "format": "gondel-animator/1",
  "parameters": [ { "name": "Entry", "type": "trigger" },
                  { "name": "Selected", "type": "trigger" },
                  { "name": "Exit", "type": "trigger" } ],
  "clips": [ { "name": "Short", "length": 0.1, "loop": false } ],
  "layers": [ { "name": "Base Layer", "default": "Idle",
    "states": [ { "name": "Idle", "clip": null },
                { "name": "Entry", "clip": "Short" },
                { "name": "Selected", "clip": "Short" },
                { "name": "Exit", "clip": "Short" } ],
    "transitions": [
      { "from": "Any", "to": "Entry", "conditions": [ { "param": "Entry", "op": "trigger" } ], "duration": 0 },
      { "from": "Any", "to": "Selected", "conditions": [ { "param": "Selected", "op": "trigger" } ], "duration": 0 },
      { "from": "Any", "to": "Exit", "conditions": [ { "param": "Exit", "op": "trigger" } ], "duration": 0 } ] } ] })";

// The structure's attack animation: "attackStart" plays 3 s, longer than
// the flight, so that the overlay waits for the drop.
constexpr const char* STRUCTURE_ATTACK_STATES = R"({
  "format": "gondel-animator/1",
  "clips": [ { "name": "Shake", "length": 3, "loop": false } ],
  "layers": [ { "name": "Base Layer", "default": "idle",
    "states": [ { "name": "idle", "clip": null },
                { "name": "attackStart", "clip": "Shake" } ],
    "transitions": [] } ] })";

// The village to attack: three structures in a row, their icons above
// them, and the attack camera looking at them.
std::string VillageJson() {
    // Two strings grow side by side: refs becomes the initializer's structureViews array,
    // structures the child objects. Both follow the loop's order, so a view's place in the array
    // is the number in its name.
    std::string structures;
    std::string refs;
    for (int s = 0; s < 3; ++s) {
        const std::string name = "Structure" + std::to_string(s);
        // The comma goes before entries 1 and 2 but not 0, because refs starts its array. The
        // std::string wrapper is needed because two character pointers cannot be joined with +.
        refs += std::string(s ? "," : "") + R"({"ref":")" + name +
                R"(","component":"CraftingVillageStructureView"})";
        // Each child opens with a comma, as the attack camera already stands first in the children
        // array. The x position is 3 * (s - 1), which puts the structures at -3, 0 and 3. The
        // references are paths by name, such as Structure1/Icon, so the names here and in the
        // children below have to agree.
        structures += R"(,{"name":")" + name + R"(","transform":{"pos":[)" +
                      std::to_string(3 * (s - 1)) +
                      R"(,-1,0]},"components":[{"type":"engine.Animator"},
            {"type":"CraftingVillageStructureView","fields":{
              "animator":{"ref":")" +
                      name + R"(","component":"engine.Animator"},
              "levelChildren":[{"ref":")" +
                      name + R"(/Level0"}],
              "buildIconTransform":{"ref":")" +
                      name + R"(/Icon"},
              "buildAnimationParent":{"ref":")" +
                      name + R"(/Animations"}}}],
            "children":[{"name":"Level0"},{"name":"Icon","transform":{"pos":[0,2,0]}},
                        {"name":"Animations"}]})";
    }
    // The pieces are joined in the order refs, camera, structures. With the camera moved behind
    // the structures, the leading comma of Structure0 would make the children array invalid JSON.
    return R"({"format":"gondel-template/1","root":{"name":"AttackVillage",
      "components":[{"type":"CraftingVillageStructureInitializerView","fields":{"structureViews":[)" +
           refs + R"(]}}],
      "children":[{"name":"AttackCamera","transform":{"pos":[0,0,-10]},
        "components":[{"type":"engine.Camera","fields":{"orthographicSize":5}},
                      {"type":"CraftingAttackVillageCamera"}]})" +
           structures + "]}}";
}

// Fixture for the attack screen. SetUp puts the village and picture on the content host, registers
// the templates and starts the social controller. A test then calls MakeScreen or
// MakeShippedScreen, EnterAttack and Tap, in that order, because each step uses what the one
// before stored in the members. What happened is read back from the order list, the button states,
// the recorded goods and the request bodies.
class AttackScreenTest : public PortalViewsFixture {
protected:
    // The names join two places: RegisterTemplates registers a factory under each of them, and the
    // screen or the container refers to the template by the same name.
    static constexpr const char* BUTTON = "Test/AttackButton";
    static constexpr const char* MANAGER = "Test/AttackAnimationManager";
    static constexpr const char* STRUCTURE_ATTACK = "Test/StructureAttack";

    // The base class goes first, since the content folder, the peer, the popups and the container
    // used below come from it. A failed ASSERT in here is fatal, so GoogleTest does not run the
    // test body.
    void SetUp() override {
        PortalViewsFixture::SetUp();
        RegisterCraftingViewTypes(engine::Types::Global());
        // Parsed once and then shared: the buttons and both overlays use entryStates, and each
        // instance has its own Animator on top of the shared controller.
        objectStates = engine::AnimatorControllerParser::Parse(ATTACK_OBJECT_STATES, "object");
        entryStates = engine::AnimatorControllerParser::Parse(ENTRY_EXIT_STATES, "entry");
        structureStates =
            engine::AnimatorControllerParser::Parse(STRUCTURE_ATTACK_STATES, "structure");
        ASSERT_TRUE(objectStates && entryStates && structureStates);
        // The archive has to be on the content host before a test enters the attack. WriteTarGz
        // gives back the path it wrote, and has_filename rejects an empty one.
        ASSERT_TRUE(BundleBuilder("AttackVillage")
                        .Asset("AttackVillage", "Template", "village.json", VillageJson())
                        .WriteTarGz(ContentDir() / "crafting/attack_village_1.tar.gz")
                        .has_filename());
        // Stands in for the opponent's picture, which the first test expects to find as
        // OpponentSprite. Without an overwrite option copy_file throws if the target exists, so
        // the content folder has to start without a rival.png.
        std::filesystem::copy_file(
            std::filesystem::path(GONDEL_SOURCE_DIR) / "assets/crafting/art/HouseA1.png",
            ContentDir() / "crafting/rival.png");
        RegisterTemplates();
        // Sets up the controller behind Instance() as the social type, talking to the peer's
        // address. Screens look for this controller, so it has to be there before MakeScreen.
        QuarloCraftingController::Initialize(ControllerType::Social, &general, &comms, &goods,
                                             sounds.get(), &popups, nullptr, &containers, nullptr,
                                             peer.BaseUrl());
        // Instance() is typed as the base controller. The cast gives null for another type, and
        // the ASSERT then stops the setup before social is used.
        social =
            dynamic_cast<QuarloCraftingSocialController*>(QuarloCraftingController::Instance());
        ASSERT_NE(social, nullptr);
        // Counts the answers to attacks, which is how Tap knows that its own has come. The
        // subscription lives in a member declared after answers, so it ends before the counter it
        // writes to.
        answered = social->OnAttackResponseReceived.AddScoped(
            [this](int32_t, std::shared_ptr<CraftingAttackResponseModel>) { ++answers; });
        ui = MakeUi();
    }

    // The factories capture the fixture and read the parsed controllers when a template is
    // instantiated, not when it is registered. The controllers therefore have to be parsed by
    // then, and the fixture has to outlive the instances made.
    void RegisterTemplates() {
        engine::Templates::Register(BUTTON, [this] {
            auto root = engine::GameObject::CreateDetached("AttackButton", true);
            // The static_cast is unchecked. It holds because the object was created with true as
            // its last argument, which gives it a RectTransform; the manager and its attack object
            // below rely on the same.
            static_cast<engine::RectTransform&>(root->Transform()).SetSizeDelta({120, 120});
            root->AddComponent<engine::Image>().SetColor({1.0f, 0.8f, 0.2f});
            auto& button = root->AddComponent<engine::Button>();
            auto& animator = root->AddComponent<engine::Animator>();
            animator.SetController(entryStates);
            // The view's fields are filled by hand, as a template file would fill them by
            // reference. ButtonsState later reads the animator's state and _actionButton, so both
            // have to be set here.
            auto& view = root->AddComponent<CraftingStructureAttackButtonView>();
            view._animator = &animator;
            view._actionButton = &ButtonUtils::GetButtonDoubleClickProtection(button);
            return root;
        });
        // This controller has neither parameters nor transitions. The state attackStart can
        // therefore be reached by playing it by name, not by a trigger.
        engine::Templates::Register(STRUCTURE_ATTACK, [this] {
            auto root = engine::GameObject::CreateDetached("StructureAttack");
            root->AddComponent<engine::Animator>().SetController(structureStates);
            return root;
        });
        // The three results share one template, so a successful, a failed and a partial attack all
        // play the same 3 s animation on the structure.
        for (AttackResult result :
             {AttackResult::Success, AttackResult::Fail, AttackResult::Partial})
            container->_attackStructureAnimations.emplace(result, TemplateRef(STRUCTURE_ATTACK));
        // Builds the manager with its flying object, the two ends of the flight and both overlays.
        // They all hang below one root, so destroying the manager takes them along, which the
        // screen's cleanup depends on.
        engine::Templates::Register(MANAGER, [this] {
            auto root = engine::GameObject::CreateDetached("AttackAnimationManager", true);
            static_cast<engine::RectTransform&>(root->Transform()).SetSizeDelta({1920, 1080});
            auto& manager = root->AddComponent<CraftingAttackAnimationManager>();
            engine::GameObject* object =
                engine::GameObject::Create("AttackObject", &root->Transform(), true);
            static_cast<engine::RectTransform&>(object->Transform()).SetSizeDelta({90, 90});
            object->AddComponent<engine::Image>().SetColor({0.9f, 0.2f, 0.1f});
            auto& animator = object->AddComponent<engine::Animator>();
            animator.SetController(objectStates);
            manager._attackObject = &object->Transform();
            manager._attackObjectAnimator = &animator;
            manager._startPosition =
                &engine::GameObject::Create("Start", &root->Transform(), true)->Transform();
            manager._endPosition =
                &engine::GameObject::Create("End", &root->Transform(), true)->Transform();
            // The ends mirror each other about the parent's origin: (-900, -500) and (900, 500).
            // The flight so crosses the screen from one corner to the other and passes the
            // structures on its way.
            manager._startPosition->SetLocalPosition({-900, -500, 0});
            manager._endPosition->SetLocalPosition({900, 500, 0});
            // These have to match the parameter names in ATTACK_OBJECT_STATES. There the trigger
            // Attack leads to the state Fly, while Hit and Blocked lead to states of their own
            // name.
            manager._attackTrigger = "Attack";
            manager._attackSuccessfulTrigger = "Hit";
            manager._attackBlockedTrigger = "Blocked";
            manager._attackSuccessOverlay = &Overlay(*root, "SuccessOverlay");
            manager._attackBlockedOverlay = &Overlay(*root, "BlockedOverlay");
            return root;
        });
    }

    // Adds one full-size overlay below parent and wires its fields. Both overlays are built by
    // this same code, so tests tell them apart by the manager's field, not by their content.
    CraftingAttackOverlayView& Overlay(engine::GameObject& parent, const std::string& name) {
        engine::RectTransform& rect = MakeRect(parent.Transform(), name, {0, 0, 1920, 1080});
        rect.GameObject().AddComponent<engine::Image>().SetColor({0.1f, 0.15f, 0.3f, 0.85f});
        auto& overlay = rect.GameObject().AddComponent<CraftingAttackOverlayView>();
        auto& animator = rect.GameObject().AddComponent<engine::Animator>();
        animator.SetController(entryStates);
        overlay._animator = &animator;
        engine::Button& close = MakeButton(rect, "Close", {1700, 900, 150, 150});
        // The overlay holds the double-click protection around the button, not the button itself.
        // Tests click the protection's GameObject, which is the one the button sits on.
        overlay._closeButton = &ButtonUtils::GetButtonDoubleClickProtection(close);
        overlay._opponentName =
            &MakeRect(rect, "Name", {0, 0, 400, 60}).GameObject().AddComponent<engine::Text>();
        overlay._opponentImage = &MakeImage(rect, "Picture", {0, 100, 200, 200});
        // The text sits on the panel's own object, so switching the panel off hides the multiplier
        // with it. The tests check the panel and not the text for this.
        engine::RectTransform& panel = MakeRect(rect, "Multiplier", {0, 400, 200, 60});
        overlay._attackMultiplierPanel = &panel.GameObject();
        overlay._attackMultiplierText = &panel.GameObject().AddComponent<engine::Text>();
        overlay._rewardGoodsContainer = &MakeRect(rect, "Rewards", {0, 600, 600, 200});
        return overlay;
    }

    // The attack screen under the canvas: the portal (0.5 s in, 0.5 s out),
    // the screen, its picture, elements, header and holders.
    CraftingAttackUIPortal& MakeScreen(bool withPicture = true) {
        // The screen, elements and header members are overwritten on each call, so the fixture's
        // helpers work on the screen made last. A test that makes several has to destroy the old
        // one first.
        engine::RectTransform& rect = MakeRect(*ui.rect, "AttackScreen", {0, 0, 1920, 1080});
        engine::GameObject& root = rect.GameObject();
        root.AddComponent<engine::Animator>().SetController(portalStates);
        screen = &root.AddComponent<AttackVillageUI>();
        engine::RectTransform& villageView = MakeRect(rect, "VillageView", {0, 0, 1920, 1080});
        if (withPicture)
            MakeRect(villageView, "Picture", {0, 0, 1920, 1080})
                .GameObject()
                .AddComponent<engine::RawImage>();
        screen->_villageView = &villageView;
        elements = &MakeRect(rect, "Elements", {0, 0, 1920, 1080}).GameObject();
        // Starts switched off. The tests expect the holder to be on after a village came and off
        // again after leaving, which would prove little if it began switched on.
        elements->SetActive(false);
        screen->_elementsHolder = elements.Get();
        engine::RectTransform& headerRect =
            MakeRect(elements->Transform(), "Header", {0, 980, 1920, 100});
        header = &headerRect.GameObject().AddComponent<CraftingVillageAttackHeaderView>();
        // The header has its own switch below the elements holder. It has to be off here so that
        // the check after the entry shows that the screen turned it on.
        headerRect.GameObject().SetActive(false);
        screen->_headerView = header;
        screen->_structureButtonsHolder =
            &MakeRect(elements->Transform(), "Buttons", {0, 0, 1920, 1080});
        screen->_attackAnimationManagerHolder = &MakeRect(rect, "Animation", {0, 0, 1920, 1080});
        // The templates are named, not instantiated: the screen makes its buttons and manager
        // itself once a village has arrived, which is why AnimationManager() is null until then.
        screen->_attackButtonPrefab = std::make_shared<engine::Template>(BUTTON);
        screen->_animationManagerPrefab = std::make_shared<engine::Template>(MANAGER);
        auto& portal = root.AddComponent<CraftingAttackUIPortal>();
        portal.enterDurationInSeconds = 0.5f;
        portal.leaveDurationInSeconds = 0.5f;
        portal._attackVillageUI = screen;
        // Recording starts before the portal is handed out, so the order list misses no event of
        // an entry begun by the test.
        Record(portal);
        return portal;
    }

    // The shipped attack screen under the canvas, its portal recorded.
    CraftingAttackUIPortal* MakeShippedScreen() {
        // The shipped template names widget and goods components. Their types have to be
        // registered before Instantiate reads the template; the crafting ones were registered in
        // SetUp.
        RegisterWidgetTypes(engine::Types::Global());
        RegisterGoodsViewTypes(engine::Types::Global());
        // The asset folder has to be set before the catalog is read, and the catalog read before
        // the template is looked up by name.
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        engine::GameObject* made = engine::Templates::Instantiate("Crafting/AttackScreen", ui.rect);
        auto* portal = made != nullptr ? made->GetComponent<CraftingAttackUIPortal>() : nullptr;
        // Covers both a template that could not be made and one without the portal component. The
        // caller gets null and has to check it before using screen, elements or header, which are
        // then left as they were.
        if (portal == nullptr)
            return nullptr;
        // Takes the parts from the shipped references. Each step allows for null, so a missing
        // reference ends in the test's own ASSERT and not in a crash here.
        screen = portal->_attackVillageUI.Get();
        elements = screen != nullptr ? screen->_elementsHolder.Get() : nullptr;
        header = screen != nullptr ? screen->_headerView.Get() : nullptr;
        Record(*portal);
        return portal;
    }

    // Enter, then frames until the village and its manager are placed.
    void EnterAttack(CraftingAttackUIPortal& portal, int32_t multiplier = 1) {
        portal.Enter(std::nullopt, multiplier);
        // Two things have to come, in either order: the manager, made after the village has
        // loaded, and the end of the portal's entry animation. Waiting for one of them would leave
        // the other to chance. A failed ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(PumpUntil(
            [&] {
                return screen->AnimationManager() != nullptr &&
                       std::find(order.begin(), order.end(), "end-enter") != order.end();
            },
            engine::Seconds(10)));
        StepFrames(2);
    }
    std::vector<CraftingStructureAttackButtonView*> Buttons() const {
        // Inactive buttons are included because a structure of level zero has a hidden one.
        // Without them the list would be shorter and ButtonsState could not print its "-".
        std::vector<CraftingStructureAttackButtonView*> buttons =
            screen->GameObject().GetComponentsInChildren<CraftingStructureAttackButtonView>(
                engine::IncludeInactive::Yes);
        // Sorted by structure index, so that Buttons()[1] is the button of structure 1 whatever
        // order the children stand in.
        std::sort(buttons.begin(), buttons.end(),
                  [](auto* a, auto* b) { return a->StructureIndex < b->StructureIndex; });
        return buttons;
    }
    // Gives the name of the state that layer 0 is in now. The object must have an Animator, as the
    // pointer is used unchecked. A state that is not in the list, such as the shipped overlay's
    // Shown, comes back as "?".
    static std::string Trigger(const engine::GameObject& object) {
        const auto* animator = object.GetComponent<engine::Animator>();
        const engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
        for (const char* name : {"Idle", "Entry", "Selected", "Exit", "Fly", "Hit", "Blocked"})
            if (info.IsName(name))
                return name;
        return "?";
    }
    // Per button: hidden "-", else its state and "+" when usable.
    std::string ButtonsState() const {
        // For three structures of which the first is hidden the result is "- Entry+ Entry+".
        // Comparing one string checks visibility, state and usability of all buttons at once, and
        // shows the whole row when it fails.
        std::string out;
        for (auto* button : Buttons()) {
            if (!out.empty())
                out += ' ';
            // ActiveSelf looks at the button's own switch, so a button counts as shown even while
            // a parent is switched off. Hidden buttons are done here, before their animator is
            // read.
            if (!button->GameObject().ActiveSelf()) {
                out += '-';
                continue;
            }
            out += Trigger(button->GameObject());
            out += button->_actionButton->ButtonEnabled() ? "+" : "";
        }
        return out;
    }
    // May be called after the screen has left, when there is no manager any more, and then gives
    // false. SuccessOverlay() and BlockedOverlay() have no such check and need a manager.
    bool SuccessOverlayShown() {
        CraftingAttackAnimationManager* manager = screen->AnimationManager();
        return manager != nullptr && manager->_attackSuccessOverlay->GameObject().ActiveSelf();
    }
    CraftingAttackOverlayView& SuccessOverlay() {
        return *screen->AnimationManager()->_attackSuccessOverlay;
    }
    CraftingAttackOverlayView& BlockedOverlay() {
        return *screen->AnimationManager()->_attackBlockedOverlay;
    }
    // Taps the attack button of structure index and waits for the reply.
    void Tap(int index) {
        // Read before the click, because the click itself steps frames and the answer may arrive
        // during them.
        const int before = answers;
        ASSERT_LT(index, static_cast<int>(Buttons().size()));
        finger.Click(Buttons()[index]->GameObject());
        // The refused request of the results test also goes through here, so the event is expected
        // for a request without an answer too, not just for a successful one.
        ASSERT_TRUE(PumpUntil([&] { return answers > before; }, engine::Seconds(10)));
        StepFrames(2);
    }

    RecordingGoodsAdapter goods;
    // Adds the crafting commands to the base fixture's server. Tests change its answers before the
    // request goes out and read the received bodies afterwards.
    FakeCraftingServer crafting{server};
    QuarloCraftingSocialController* social = nullptr;
    int answers = 0;
    engine::ScopedSubscription answered;
    UiRoot ui;
    // A click is spread over frames, so the injector is given Step to advance the game between the
    // pointer's phases. Code after a Click therefore runs some frames later.
    PointerInjector finger{[this] { Step(); }};
    // A plain pointer, unlike the engine::Ref members: once the screen's object is destroyed it
    // must not be used until the next MakeScreen sets it again.
    AttackVillageUI* screen = nullptr;
    CraftingVillageAttackHeaderView* header = nullptr;
    std::shared_ptr<const engine::AnimatorController> objectStates, entryStates, structureStates;
};

TEST_F(AttackScreenTest, AnAttackRunsFromTheEntryThroughTheFlightToTheOverlayAndOut) {
    // Drawn offscreen where there is a renderer, for a look at the flight
    // and the overlay.
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    const std::filesystem::path out = std::filesystem::path(GONDEL_SOURCE_DIR) / "build";
    CraftingAttackUIPortal& portal = MakeScreen();
    EXPECT_EQ(CraftingAttackUIPortal::AttackInstance(), &portal);
    EnterAttack(portal);

    EXPECT_EQ(order, (std::vector<std::string>{"begin-enter", "end-enter"}));
    ASSERT_NE(screen->VillageInstance(), nullptr);
    EXPECT_EQ(screen->VillageInstance()->Name(), "AttackVillage");
    ASSERT_NE(CraftingAttackVillageCamera::Instance(), nullptr);
    // The village is drawn by its own camera into a texture, and the screen's picture shows that
    // texture. Equal pointers mean that the picture shows this village.
    EXPECT_EQ(screen->VillageAttackRenderTexture()->RenderTexture(),
              CraftingAttackVillageCamera::Instance()->TargetTexture());
    EXPECT_NE(screen->OpponentSprite(), nullptr) << "the opponent's picture from the host";
    EXPECT_TRUE(elements->ActiveSelf());
    EXPECT_TRUE(header->GameObject().ActiveSelf());
    EXPECT_EQ(ButtonsState(), "Entry+ Entry+ Entry+");
    // The buttons stand over the icons, left to right as the structures.
    const auto buttons = Buttons();
    EXPECT_LT(buttons[0]->Transform().Position().x, buttons[1]->Transform().Position().x);
    EXPECT_LT(buttons[1]->Transform().Position().x, buttons[2]->Transform().Position().x);

    Tap(1);
    EXPECT_EQ(crafting.BodiesOf(Crafting::ATTACK).size(), 1u);
    // The tapped button goes to Selected, its neighbours to Exit. No "+" is left, so a second
    // attack cannot be started during the flight.
    EXPECT_EQ(ButtonsState(), "Exit Selected Exit");
    EXPECT_FALSE(header->GameObject().ActiveSelf()) << "the reply hides the header";

    // The flight: it drops when it reaches the target, and the overlay waits
    // for the structure's 3 s attack animation after the 2 s flight.
    CraftingAttackAnimationManager* manager = screen->AnimationManager();
    engine::GameObject& object = manager->_attackObject->GameObject();
    EXPECT_TRUE(object.ActiveSelf());
    float dropAt = -1;
    engine::Vector3 dropPosition{};
    // The value -1 in dropAt means not dropped yet. The state is read before each step, so the
    // tween's progress and the position are taken in the first frame that shows Hit; the limit of
    // 150 frames keeps a missing drop from looping forever.
    for (int frame = 0; frame < 150 && dropAt < 0; ++frame) {
        if (Trigger(object) == "Hit") {
            dropAt = manager->AttackTween().ElapsedPercentage();
            dropPosition = manager->_attackObject->Position();
            if (renderer != nullptr)
                EXPECT_TRUE(renderer->Snapshot(out / "crafting-attack-fixture-flight.png"));
        }
        Step();
    }
    ASSERT_GT(dropAt, 0) << "the drop plays the success trigger";
    // Below 0.9 the object dropped on its way and not at the end of the path. The distance allowed
    // next, 120, is the side length of the button that marks the target.
    EXPECT_LT(dropAt, 0.9f);
    EXPECT_LT((dropPosition - buttons[1]->Transform().Position()).Magnitude(), 120)
        << "dropped over the target, not at " << dropPosition.x << "," << dropPosition.y;
    // Counted from the drop, 2 s are enough to finish the 2 s flight but fall short of the
    // structure's 3 s animation. The next 2 s bring the total to 4, past that animation, so the
    // overlay has to be up.
    StepFor(engine::Seconds(2));
    EXPECT_FALSE(manager->AttackTween().IsActive());
    EXPECT_FALSE(SuccessOverlay().GameObject().ActiveSelf()) << "the drop has not ended yet";
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(SuccessOverlay().GameObject().ActiveSelf());
    EXPECT_FALSE(BlockedOverlay().GameObject().ActiveSelf());
    StepFrames(2);
    EXPECT_EQ(Trigger(SuccessOverlay().GameObject()), "Entry");
    EXPECT_EQ(SuccessOverlay()._opponentName->GetText(), "Rival");
    EXPECT_FALSE(SuccessOverlay()._attackMultiplierPanel->ActiveSelf()) << "multiplier 1";
    ASSERT_EQ(goods.populated.size(), 1u);
    EXPECT_EQ(goods.populated[0].location, "CraftingAttackJackpot");
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(out / "crafting-attack-fixture-success.png"));
    EXPECT_EQ(ButtonsState(), "Exit Selected Exit") << "a successful attack keeps them disabled";

    // The close leaves through the attack portal.
    finger.Click(SuccessOverlay()._closeButton->GameObject());
    // Checked right after the click, while the portal is still leaving. When the leave has ended
    // the manager is gone, and SuccessOverlay() would follow a null pointer.
    EXPECT_EQ(Trigger(SuccessOverlay().GameObject()), "Exit");
    // Just over the portal's leave time of 0.5 s, with 0.1 s to spare for the frames around it.
    StepFor(engine::Seconds(0.6));
    EXPECT_EQ(order,
              (std::vector<std::string>{"begin-enter", "end-enter", "begin-leave", "end-leave"}));
    EXPECT_EQ(screen->VillageInstance(), nullptr);
    EXPECT_EQ(screen->AnimationManager(), nullptr);
    EXPECT_FALSE(elements->ActiveSelf());
}

// Runs one table through the whole attack, with a fresh screen for each row. The multiplier goes
// in with the entry, while the answer is what the peer sends for the tap.
TEST_F(AttackScreenTest, EachResultEndsOnItsOverlayOrOnTheWayOut) {
    struct Case {
        const char* name;
        engine::Json answer;  // null: the request fails
        int32_t multiplier;
        const char* overlay;  // "success", "blocked" or "none"
        const char* trigger;  // the attack object's drop state
        const char* buttonsAfter;
    };
    // A partial result ends on the success overlay, but the object is still in Fly: neither drop
    // trigger fires for it. A failed request starts no flight, so the object stays in Idle and the
    // buttons stay usable.
    const std::vector<Case> cases = {
        {"success x3", engine::Json{{"aRt", "S"}, {"rGs", {Crafting::Coins(300)}}, {"bAd", 1}}, 3,
         "success", "Hit", "Exit Selected Exit"},
        {"fail", engine::Json{{"aRt", "F"}, {"rGs", engine::Json::array()}, {"bAd", 0}}, 1,
         "blocked", "Blocked", "Exit Selected Exit"},
        {"partial", engine::Json{{"aRt", "P"}, {"rGs", {Crafting::Coins(50)}}, {"bAd", 1}}, 1,
         "success", "Fly", "Exit Selected Exit"},
        {"failed request", nullptr, 1, "none", "Idle", "Entry+ Entry+ Entry+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists grow over the whole test. Without clearing them, a fail after a success would
        // still see the earlier rewards and expect the container to be shown.
        order.clear();
        goods.populated.clear();
        if (c.answer.is_null()) {
            ExpectErrors({"Error sending request", "Attack structure number",
                          "has no answer, leaving the attack"});
            // The refused row stands last in the table, so no later row meets a peer that was told
            // to refuse.
            crafting.Refuse(Crafting::ATTACK, 2);
        } else {
            crafting.SetAnswer(Crafting::ATTACK, c.answer);
        }
        CraftingAttackUIPortal& portal = MakeScreen();
        EnterAttack(portal, c.multiplier);
        Tap(1);
        EXPECT_EQ(ButtonsState(), c.buttonsAfter);
        // The longest way to an overlay is the 2 s flight and the 3 s structure animation, 5 s
        // together; 6 s leave one to spare.
        StepFor(engine::Seconds(6));
        if (std::string(c.overlay) == "none") {
            // Nothing to show: the screen leaves the attack at once.
            StepFor(engine::Seconds(0.6));
            EXPECT_EQ(order.back(), "end-leave");
            EXPECT_EQ(screen->VillageInstance(), nullptr);
        } else {
            CraftingAttackOverlayView& shown =
                std::string(c.overlay) == "success" ? SuccessOverlay() : BlockedOverlay();
            // Compares addresses to pick the overlay that is not expected, so that the check below
            // also catches both being shown at once.
            CraftingAttackOverlayView& other =
                &shown == &SuccessOverlay() ? BlockedOverlay() : SuccessOverlay();
            EXPECT_TRUE(shown.GameObject().ActiveSelf());
            EXPECT_FALSE(other.GameObject().ActiveSelf());
            // Still readable long after the drop, because the clips do not loop and the states
            // have no way out except another trigger.
            EXPECT_EQ(Trigger(screen->AnimationManager()->_attackObject->GameObject()), c.trigger);
            EXPECT_EQ(shown._attackMultiplierPanel->ActiveSelf(), c.multiplier > 1);
            if (c.multiplier > 1)
                EXPECT_EQ(shown._attackMultiplierText->GetText(), "X3");
            // The container follows the rewards: the fail row sends an empty list, nothing is
            // populated and the container has to be hidden.
            EXPECT_EQ(shown._rewardGoodsContainer->GameObject().ActiveSelf(),
                      !goods.populated.empty());
        }
        engine::Destroy(&portal.GameObject());
        // Destruction is carried out at a later frame. Without these steps the old screen could
        // still be there, listening to the same controller, when the next row makes its own.
        StepFrames(2);
    }
}

TEST_F(AttackScreenTest, ALevelZeroStructureGetsAHiddenButton) {
    engine::Json village = Crafting::DefaultVillageToAttack();
    village["tPs"][0] = Crafting::SocialStructure(0, 5, 100, "I");
    // The village is asked for during the entry, so the changed answer has to be in place before
    // it. Only the first structure differs from the default village.
    crafting.SetAnswer(Crafting::VILLAGE_TO_ATTACK, village);
    CraftingAttackUIPortal& portal = MakeScreen();
    EnterAttack(portal);
    // The hidden button keeps its place in the row. The other two therefore still belong to
    // structures 1 and 2.
    EXPECT_EQ(ButtonsState(), "- Entry+ Entry+");
}

TEST_F(AttackScreenTest, TheAttackPortalIsNotTheLobbysAndEndsACancelledEntry) {
    int loaded = 0;
    auto hook = BaseCraftingUIPortal::OnCraftingUIPortalLoaded().AddScoped([&] { ++loaded; });
    // Whatever the lobby's instance is at this point, null included, it has to be the same after
    // the attack portal loads. The loaded event still fires once for the attack portal.
    BaseCraftingUIPortal* before = BaseCraftingUIPortal::Instance();
    CraftingAttackUIPortal& portal = MakeScreen();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(BaseCraftingUIPortal::Instance(), before);
    EXPECT_EQ(CraftingAttackUIPortal::AttackInstance(), &portal);

    portal.Enter();
    // 0.2 s is less than the 0.5 s entry, so Leave meets an entry that is still running. The entry
    // is then closed by an end-enter of its own, after begin-leave, and begin and end events stay
    // paired.
    StepFor(engine::Seconds(0.2));
    portal.Leave();
    StepFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"begin-enter", "begin-leave", "end-enter"}));
    StepFor(engine::Seconds(0.6));
    EXPECT_EQ(order,
              (std::vector<std::string>{"begin-enter", "begin-leave", "end-enter", "end-leave"}));
    EXPECT_TRUE(crafting.BodiesOf(Crafting::VILLAGE_TO_ATTACK).empty())
        << "a cancelled entry asks for no village";
}

TEST_F(AttackScreenTest, ASecondVillageReplacesTheFirstAndItsManager) {
    CraftingAttackUIPortal& portal = MakeScreen();
    EnterAttack(portal);
    // An engine::Ref turns false once its object is destroyed, so these can be tested after the
    // replacement, where plain pointers would dangle.
    engine::Ref<engine::GameObject> firstVillage = screen->VillageInstance();
    engine::Ref<CraftingAttackAnimationManager> firstManager = screen->AnimationManager();
    ASSERT_TRUE(firstVillage && firstManager);
    std::vector<bool> firstGoneAtSecond;
    // Added after the screen subscribed, so it runs after the screen's own handler for the same
    // event. At that moment the old objects are marked for destruction but still exist, which is
    // why they can be asked.
    auto hook = social->OnAttackVillageCreated.AddScoped(
        [&](std::shared_ptr<QuarloAttackModel>, std::shared_ptr<engine::Template>) {
            firstGoneAtSecond.push_back(firstVillage->IsDestroyRequested() &&
                                        firstManager->GameObject().IsDestroyRequested());
        });
    // Goes straight to the controller and not through the portal, so the screen gets a second
    // village without having left the first.
    Await(social->OpenAttack(std::nullopt, 2));
    StepFrames(3);
    ASSERT_EQ(firstGoneAtSecond.size(), 1u);
    EXPECT_TRUE(firstGoneAtSecond[0]) << "the screen's handler ran first and removed them";
    EXPECT_FALSE(firstVillage);
    EXPECT_FALSE(firstManager);
    ASSERT_NE(screen->VillageInstance(), nullptr);
    EXPECT_EQ(screen->AttackModel()->AttackMultipleRewards, 2);
    // Making new buttons for the second village would give six here. Three means that the existing
    // one for each index was taken again.
    EXPECT_EQ(Buttons().size(), 3u) << "the buttons are reused by index";
}

TEST_F(AttackScreenTest, WithoutTheSocialControllerTheScreenLogsAndSubscribesToNothing) {
    // Replaces the social controller from SetUp. The screen looks for its controller while it is
    // being made, so both this and the expected error have to come before MakeScreen.
    MakeController();
    ExpectErrors({"Cannot cast crafting controller to social controller"});
    MakeScreen();
    EXPECT_TRUE(
        Logged("Cannot cast crafting controller to social controller, Please check that "
               "the 'social' controller type is set on the game config"));
}

TEST_F(AttackScreenTest, TheStructureLookupLogsBothErrors) {
    CraftingAttackUIPortal& portal = MakeScreen();
    ExpectErrors({"Crafting Attack - cashed structure views is empty",
                  "Crafting Attack - Cant found structure view in index 9"});
    // Asked before an entry, while no structure views have been collected. After the entry the
    // indexes 0 to 2 exist, so 2 is found and 9 gives the second error; both failures return null.
    EXPECT_EQ(screen->GetStructureViewByIndex(0), nullptr);
    EXPECT_TRUE(Logged("Crafting Attack - cashed structure views is empty "));
    EnterAttack(portal);
    EXPECT_NE(screen->GetStructureViewByIndex(2), nullptr);
    EXPECT_EQ(screen->GetStructureViewByIndex(9), nullptr);
    EXPECT_TRUE(Logged(
        "Crafting Attack - Cant found structure view in index 9 in cashed structure views "));
}

TEST_F(AttackScreenTest, TheDropPointFollowsThePathsWaypoints) {
    CraftingAttackUIPortal& portal = MakeScreen();
    EnterAttack(portal);
    CraftingAttackAnimationManager& manager = *screen->AnimationManager();
    struct Case {
        int32_t length, dropIndex, index;
        bool drop;
    };
    // Without a running flight the given length is the path's.
    for (const Case& c : std::vector<Case>{{3, 1, 1, true},
                                           {3, 1, 2, false},
                                           {3, 2, 2, true},
                                           {4, 1, 1, true},
                                           {4, 2, 1, false},
                                           {4, 2, 2, true}}) {
        // With no flight running the given length is taken as it is, and the drop is where index
        // equals the configured one: for length 4 and drop index 2, index 1 is not the drop and
        // index 2 is.
        manager._dropItemWaypointIndex = c.dropIndex;
        EXPECT_EQ(manager.IsWaypointIndexTheDropPoint(c.length, c.index), c.drop)
            << c.length << " " << c.dropIndex << " " << c.index;
    }
    // Back to 1 after the table, since the real flight below is checked against this setting.
    manager._dropItemWaypointIndex = 1;
    // The attack object away from the start: the path adds it as a fourth
    // waypoint and the drop moves to index 2, still the target.
    manager._attackObject->SetPosition({0, -900, 0});
    Tap(0);
    // The running path has 4 points where the caller gives 3, so the drop shifts by the one added
    // point, from 1 to 2. Index 1 is now the start position, and a drop there would miss the
    // target.
    ASSERT_EQ(manager.AttackTween().PathWaypointCount(), 4);
    EXPECT_FALSE(manager.IsWaypointIndexTheDropPoint(3, 1));
    EXPECT_TRUE(manager.IsWaypointIndexTheDropPoint(3, 2));
}

}  // namespace attack_screen_test

namespace attack_screen_test {

TEST_F(AttackScreenTest, AnAnswerForAStructureWithoutAViewLeavesTheAttack) {
    CraftingAttackUIPortal& portal = MakeScreen();
    EnterAttack(portal);
    ExpectErrors({"Crafting Attack - Cant found structure view in index 7"});
    // Answered for a structure the village does not show.
    Await(social->AttackStructure(7, screen->AttackModel(), 1));
    // Covers the 0.5 s leave. There is no view to fly to, so the screen leaves without waiting for
    // a flight or an animation.
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(Logged("Crafting Attack - Cant found structure view in index 7"));
    // Uses the check that allows for a missing manager, because the manager has gone with the
    // village by now.
    EXPECT_FALSE(SuccessOverlayShown());
    EXPECT_EQ(order.back(), "end-leave") << "no overlay: the screen leaves the attack";
    EXPECT_EQ(screen->VillageInstance(), nullptr);
}

// The shipped attack screen, attack button and animation manager (their
// fields, triggers, overlays and the flight's points) play the same attack
// on the peer's village to attack, drawn offscreen for a look at the flight
// and the success overlay.
TEST_F(AttackScreenTest, TheShippedAttackScreenPlaysAnAttack) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    const std::filesystem::path out = std::filesystem::path(GONDEL_SOURCE_DIR) / "build";
    // The peer's village to attack, as the build packs it, with its camera.
    std::filesystem::copy_file(
        engine::ProgramFolder() / "peer" / "cdn" / "crafting" / "attack_village_1.tar.gz",
        ContentDir() / "crafting" / "attack_village_1.tar.gz",
        std::filesystem::copy_options::overwrite_existing);
    CraftingAttackUIPortal* portal = MakeShippedScreen();
    ASSERT_NE(portal, nullptr);
    ASSERT_EQ(screen, portal->GameObject().GetComponent<AttackVillageUI>());
    // Later steps and helpers follow these references without checks, so one that is missing in
    // the shipped template has to stop the test here.
    ASSERT_TRUE(elements && header && screen->_structureButtonsHolder &&
                screen->_attackAnimationManagerHolder && screen->_villageView);
    EnterAttack(*portal);
    ASSERT_NE(CraftingAttackVillageCamera::Instance(), nullptr) << "the village's attack camera";
    EXPECT_EQ(screen->VillageAttackRenderTexture()->RenderTexture(),
              CraftingAttackVillageCamera::Instance()->TargetTexture());
    EXPECT_TRUE(header->GameObject().ActiveInHierarchy());
    StepFor(engine::Seconds(0.5));
    EXPECT_EQ(ButtonsState(), "Entry+ Entry+ Entry+");

    Tap(1);
    EXPECT_EQ(ButtonsState(), "Exit Selected Exit");
    CraftingAttackAnimationManager* manager = screen->AnimationManager();
    ASSERT_TRUE(manager->_attackObject && manager->_startPosition && manager->_endPosition);
    engine::GameObject& object = manager->_attackObject->GameObject();
    bool dropped = false;
    // Steps first and looks afterwards, so the snapshot shows the first frame in which the object
    // is in Hit.
    for (int frame = 0; frame < 150 && !dropped; ++frame) {
        Step();
        dropped = Trigger(object) == "Hit";
        if (dropped && renderer != nullptr)
            EXPECT_TRUE(renderer->Snapshot(out / "crafting-attack-flight.png"));
    }
    ASSERT_TRUE(dropped) << "the drop plays the success trigger";
    // The shipped animations have their own lengths, so this waits for the overlay for up to 4 s
    // of game time and does not assume a moment.
    ASSERT_TRUE(PumpForGameTime([&] { return SuccessOverlayShown(); }, engine::Seconds(4)));
    StepFor(engine::Seconds(0.5));
    // Asked by name because Trigger() does not list the state Shown and would return "?".
    EXPECT_TRUE(SuccessOverlay()._animator->GetCurrentStateInfo(0).IsName("Shown"))
        << "the overlay's entry";
    EXPECT_EQ(SuccessOverlay()._opponentName->GetText(), "Rival");
    EXPECT_FALSE(SuccessOverlay()._attackMultiplierPanel->ActiveSelf());
    EXPECT_FALSE(BlockedOverlay().GameObject().ActiveSelf());
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(out / "crafting-attack-success.png"));

    finger.Click(SuccessOverlay()._closeButton->GameObject());
    StepFor(engine::Seconds(0.6));
    EXPECT_EQ(order.back(), "end-leave");
    EXPECT_EQ(screen->VillageInstance(), nullptr);
    EXPECT_FALSE(elements->ActiveSelf());
}

// No village to attack came: the shipped screen stays empty, and its back
// button leaves through the portal.
TEST_F(AttackScreenTest, TheShippedAttackScreensBackButtonLeavesAnEmptyScreen) {
    ExpectErrors({"Error sending request", "Get village to attack data has failed"});
    // Set before the entry, which is when the village is asked for.
    crafting.Refuse(Crafting::VILLAGE_TO_ATTACK, 2);
    CraftingAttackUIPortal* portal = MakeShippedScreen();
    ASSERT_NE(portal, nullptr);
    portal->Enter();
    // EnterAttack cannot be used here: it also waits for the animation manager, which is never
    // made without a village, and would run into its time limit.
    ASSERT_TRUE(
        PumpUntil([&] { return std::find(order.begin(), order.end(), "end-enter") != order.end(); },
                  engine::Seconds(10)));
    StepFor(engine::Seconds(0.5));
    EXPECT_EQ(screen->VillageInstance(), nullptr);
    EXPECT_FALSE(elements->ActiveSelf());
    engine::Transform* back = portal->Transform().FindByPath("BackButton");
    ASSERT_NE(back, nullptr);
    // The elements holder is switched off at this point, so the back button must not depend on it.
    // If it did, an empty screen would have no way out.
    ASSERT_TRUE(back->GameObject().ActiveInHierarchy());
    finger.Click(back->GameObject());
    StepFor(engine::Seconds(0.6));
    EXPECT_EQ(order,
              (std::vector<std::string>{"begin-enter", "end-enter", "begin-leave", "end-leave"}));
    EXPECT_FALSE(portal->ShowingCrafting());
}

#if GONDEL_DEV_TOOLS
// The attack row needs the social controller: with another it makes no
// attack screen and asks for no village.
TEST_F(AttackScreenTest, TheCheatsPanelsAttackRowNeedsTheSocialController) {
    MakeController();
    int made = 0;
    // The factory counts its calls, so a screen that was made and destroyed again would still show
    // up in made.
    engine::Templates::Register("Test/CountedAttackScreen", [&made] {
        ++made;
        return engine::GameObject::CreateDetached("AttackScreen");
    });
    auto cheatsObject = engine::GameObject::Create("Cheats");
    auto& cheats = cheatsObject->AddComponent<CraftingCheatsView>();
    cheats.attackScreen = std::make_shared<engine::Template>("Test/CountedAttackScreen");
    cheats.AttackButtonClicked();
    StepFrames(3);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(CraftingAttackUIPortal::AttackInstance(), nullptr);
    EXPECT_TRUE(crafting.BodiesOf(Crafting::VILLAGE_TO_ATTACK).empty());
}

// No attackScreen template is set on the panel. The row has to find the portal made by MakeScreen
// and enter that one.
TEST_F(AttackScreenTest, TheCheatsPanelsAttackRowEntersTheAttackScreen) {
    MakeScreen();
    auto cheatsObject = engine::GameObject::Create("Cheats");
    auto& cheats = cheatsObject->AddComponent<CraftingCheatsView>();
    cheats.AttackButtonClicked();
    // Waits for the village and not for the end of the entry, as the request body checked next has
    // been sent by then.
    ASSERT_TRUE(
        PumpUntil([&] { return screen->VillageInstance() != nullptr; }, engine::Seconds(10)));
    EXPECT_EQ(crafting.BodiesOf(Crafting::VILLAGE_TO_ATTACK), std::vector<std::string>{"{}"})
        << "no user: the server picks the village";
}
#endif

}  // namespace attack_screen_test
