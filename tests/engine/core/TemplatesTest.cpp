/*
 * Builds objects from registered templates and checks both the result and the order in which
 * things happen. Builders, extensions and component hooks write to one shared event list, so a
 * single comparison shows how building, extending, attaching and hook calls interleave. The
 * templates are registered once for the process, while the list is cleared before each test.
 * Further tests cover failed builds, a refused second registration, and a key that temporarily
 * builds another template.
 */
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Templates;

namespace {

// The static local runs the lambda on the first call and skips it afterwards. SetUp calls this
// before each test, and registering a key a second time is logged as an error, so repeating the
// work would make later tests fail.
void RegisterTemplates() {
    static bool done = [] {
        Templates::Register("TemplatesTest.Popup", [] {
            auto root = GameObject::CreateDetached("Popup", true);
            root->AddComponent<HookRecorder>();
            root->Transform().SetLocalPosition({5, 5, 0});
            GameObject::Create("Body", &root->Transform())->AddComponent<HookRecorder>();
            // Hidden has a recorder but is inactive, and the expected events contain no entry for
            // it. It proves that inactive children get no Created, Enabled or Start call when the
            // popup is instantiated.
            GameObject* hidden = GameObject::Create("Hidden", &root->Transform());
            hidden->AddComponent<HookRecorder>();
            hidden->SetActive(false);
            // Stores the active state seen inside the builder. The tests expect "built detached",
            // so hooks cannot have run while the tree was still being put together.
            HookRecorder::Events().push_back(root->ActiveInHierarchy() ? "built active"
                                                                       : "built detached");
            return root;
        });
        Templates::Extend("TemplatesTest.Popup", [](GameObject& root) {
            HookRecorder::Events().push_back("extend");
            GameObject::Create("Extra", &root.Transform())->AddComponent<HookRecorder>();
        });
        Templates::Register("TemplatesTest.Throws", []() -> std::unique_ptr<GameObject> {
            throw std::runtime_error("bad");
        });
        return true;
    }();
    (void)done;
}

class TemplatesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterTemplates();
        // Must follow registration and the base SetUp, so that a test starts from an empty list.
        HookRecorder::Events().clear();
    }
};

TEST_F(TemplatesTest, InstantiateBuildsExtendsAttachesThenRunsHooks) {
    GameObject* parent = GameObject::Create("Canvas");
    parent->Transform().SetLocalPosition({100, 0, 0});
    GameObject* popup = engine::Instantiate("TemplatesTest.Popup", &parent->Transform());
    ASSERT_NE(popup, nullptr);
    // The build and extend entries come first, then the hooks from parent to child, with Created
    // directly followed by Enabled on the same object. Extra has hooks here too, because the
    // extension added it before they ran.
    EXPECT_EQ(HookRecorder::Events(),
              (Events{"built detached", "extend", "Popup:Created", "Popup:Enabled", "Body:Created",
                      "Body:Enabled", "Extra:Created", "Extra:Enabled"}));
    EXPECT_EQ(popup->Transform().Parent(), &parent->Transform());
    EXPECT_EQ(popup->Transform().LocalPosition(), (engine::Vector3{5, 5, 0}));
    // The local position set by the builder survives attaching, so the world x is 100 + 5 = 105.
    EXPECT_EQ(popup->Transform().Position(), (engine::Vector3{105, 5, 0}));
    EXPECT_NE(popup->RectTransformOrNull(), nullptr);
    HookRecorder::Events().clear();
    // Start is not part of instantiating; it comes with the next frame.
    Step();
    EXPECT_EQ(HookRecorder::Events(), (Events{"Popup:Start", "Body:Start", "Extra:Start"}));

    // Every instance is a fresh copy.
    popup->SetName("Changed");
    GameObject* second = engine::Instantiate("TemplatesTest.Popup", nullptr);
    EXPECT_EQ(second->Name(), "Popup");
    EXPECT_NE(second, popup);
    EXPECT_EQ(second->Transform().Parent(), nullptr);
}

TEST_F(TemplatesTest, FailuresAreLoggedAndReturnNull) {
    // Announces the three errors this test provokes on purpose: an unknown key, a builder that
    // throws, and a duplicate key. The count at the end confirms that there were exactly three.
    ExpectErrors({"no template registered as 'Missing'", "template 'TemplatesTest.Throws'",
                  "registered twice"});
    EXPECT_EQ(engine::Instantiate("Missing", nullptr), nullptr);
    EXPECT_EQ(engine::Instantiate("TemplatesTest.Throws", nullptr), nullptr);
    // The text of the exception reaches the log, while the exception itself does not leave
    // Instantiate.
    EXPECT_TRUE(Logs().Contains("bad"));
    EXPECT_FALSE(Templates::Register("TemplatesTest.Popup",
                                     [] { return GameObject::CreateDetached("Impostor"); }));
    // The refused registration leaves the first builder in place, so the name is Popup and not
    // Impostor.
    EXPECT_EQ(engine::Instantiate("TemplatesTest.Popup", nullptr)->Name(), "Popup");
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 3u);
}

}  // namespace

namespace {

// A development variant built in the place of a shipped template: every
// build of the shipped key makes the variant, with
// the variant's extensions, until the substitution ends or its scope does.
TEST_F(TemplatesTest, ASubstituteIsBuiltInThePlaceOfTheKeyUntilItEnds) {
    engine::TemplateRegistrationScope scope;
    Templates::Register("TemplatesTest.Shipped",
                        [] { return GameObject::CreateDetached("Shipped"); });
    Templates::Register("TemplatesTest.Variant",
                        [] { return GameObject::CreateDetached("Variant"); });
    Templates::Extend("TemplatesTest.Variant",
                      [](GameObject& root) { GameObject::Create("Extra", &root.Transform()); });
    {
        // The registrations belong to the outer scope and the substitution to this one. Closing it
        // has to undo the substitution and still leave the shipped template buildable.
        engine::TemplateRegistrationScope inner;
        Templates::Substitute("TemplatesTest.Shipped", "TemplatesTest.Variant");
        GameObject* made = engine::Instantiate("TemplatesTest.Shipped", nullptr);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Name(), "Variant");
        EXPECT_EQ(made->Transform().ChildCount(), 1);
        // Nested instances are built through Build.
        EXPECT_EQ(Templates::Build("TemplatesTest.Shipped")->Name(), "Variant");
        Templates::Substitute("TemplatesTest.Shipped", "");
        EXPECT_EQ(engine::Instantiate("TemplatesTest.Shipped", nullptr)->Name(), "Shipped");
        // Set again so that it is in force when the scope closes; otherwise the check after the
        // brace would pass without the scope doing anything.
        Templates::Substitute("TemplatesTest.Shipped", "TemplatesTest.Variant");
    }
    // The scope that saw it made takes it back.
    EXPECT_EQ(engine::Instantiate("TemplatesTest.Shipped", nullptr)->Name(), "Shipped");
}

}  // namespace
