/*
 * Pins when a hook added with WithPostBuild runs relative to the extensions registered for the
 * template's key. Each callback appends to one shared list, and the test compares that list with
 * the expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Template;
using engine::Templates;

namespace {

class TemplatePostBuildTest : public EngineFixture {};

TEST_F(TemplatePostBuildTest, TheHookRunsOnEveryInstanceBeforeTheKeysHooksAndOnlyOnce) {
    // Template registrations outlive the world: the scope takes this test's
    // along, so a repeated run neither registers twice nor keeps old hooks.
    const engine::TemplateRegistrationScope scope;
    std::vector<std::string> order;
    Templates::Extend("PostBuild/Card",
                      [&](GameObject& root) { order.push_back("extend " + root.Name()); });
    Templates::Register("PostBuild/Registered", [] { return GameObject::CreateDetached("Reg"); });
    Templates::Extend("PostBuild/Registered", [&](GameObject&) { order.push_back("extend reg"); });

    // This template brings its own factory, while the one below has only a key and builds through
    // the registration for it.
    const Template fromFactory("PostBuild/Card", [] { return GameObject::CreateDetached("Card"); });
    const Template fromKey("PostBuild/Registered");
    auto hook = [&](GameObject& root) { order.push_back("hook " + root.Name()); };
    // WithPostBuild returns a new template and leaves the one it is called on without the hook.
    const Template wrappedFactory = fromFactory.WithPostBuild(hook);
    const Template wrappedKey = fromKey.WithPostBuild(hook);
    EXPECT_EQ(wrappedFactory.Key(), "PostBuild/Card");

    ASSERT_NE(wrappedFactory.Instantiate(nullptr), nullptr);
    ASSERT_NE(wrappedFactory.Instantiate(nullptr), nullptr);
    ASSERT_NE(wrappedKey.Instantiate(nullptr), nullptr);
    // With its own factory the hook runs before the key's extension; with a registered key the
    // extension runs first and the hook last. Each instance gets every callback once.
    EXPECT_EQ(order, (std::vector<std::string>{"hook Card", "extend Card", "hook Card",
                                               "extend Card", "extend reg", "hook Reg"}));
    // The original stays as it was.
    order.clear();
    ASSERT_NE(fromFactory.Instantiate(nullptr), nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"extend Card"}));
}

}  // namespace
