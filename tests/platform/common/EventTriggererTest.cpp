/*
 * Ties each event list of EventTriggerer to a point in the component's life, first with listeners
 * added in code and then with lists filled from a JSON template. The created and enabled lists
 * fire while the object is activated, the first-frame list at the next Step, and the disabled list
 * when the object is switched off. SetUp registers the common types because the template names
 * EventTriggerer by a string.
 */
#include "platform/common/EventTriggerer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/Types.h"
#include "engine/ui/Text.h"
#include "platform/common/RegisterCommonTypes.h"
#include "support/EngineFixture.h"

namespace {

class EventTriggererTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterCommonTypes(engine::Types::Global());
    }
};

TEST_F(EventTriggererTest, EachListFollowsItsPointOfTheComponentsLife) {
    auto* object = engine::GameObject::Create("Effect");
    // Switched off before the component is added, so that its creation events wait for
    // SetActive(true) and the listeners below are in place by then.
    object->SetActive(false);
    auto& triggerer = object->AddComponent<EventTriggerer>();
    std::vector<std::string> heard;
    triggerer.onCreatedEvents.AddListener([&] { heard.push_back("created"); });
    triggerer.onEnabledEvents.AddListener([&] { heard.push_back("enabled"); });
    triggerer.onFirstFrameEvents.AddListener([&] { heard.push_back("first frame"); });
    triggerer.onDisabledEvents.AddListener([&] { heard.push_back("disabled"); });

    object->SetActive(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"created", "enabled"}));
    Step();
    object->SetActive(false);
    object->SetActive(true);
    Step();
    // The second activation adds "enabled" alone: the created and first-frame lists do not fire
    // again, though another Step follows.
    EXPECT_EQ(heard, (std::vector<std::string>{"created", "enabled", "first frame", "disabled",
                                               "enabled"}));

    int played = 0;
    QuarloEvent extra;
    extra.AddListener([&] { ++played; });
    // PlayEvents also fires a list that is not one of the component's own. A null list is ignored,
    // so played stays at 1.
    triggerer.PlayEvents(&extra);
    triggerer.PlayEvents(nullptr);
    EXPECT_EQ(played, 1);
}

TEST_F(EventTriggererTest, ATemplateBindsItsLists) {
    // Both lists call SetText on the Text of the same object, so the text on show tells which list
    // fired last; "none" would mean that neither did.
    auto parsed = engine::DataTemplate::Parse(R"({"format": "gondel-template/1", "root": {
        "name": "Banner",
        "components": [
          {"type": "engine.Text", "fields": {"text": "none"}},
          {"type": "EventTriggerer", "fields": {
            "onCreatedEvents": [{"target": "", "component": "engine.Text", "method": "SetText",
                                 "arg": "created"}],
            "onFirstFrameEvents": [{"target": "", "component": "engine.Text",
                                    "method": "SetText", "arg": "first frame"}]}}]}})",
                                              "banner.tpl.json");
    ASSERT_NE(parsed, nullptr);
    engine::GameObject* banner = engine::Instantiate(*parsed, nullptr);
    ASSERT_NE(banner, nullptr);
    auto* text = banner->GetComponent<engine::Text>();
    // Read before any Step, so the created list must have fired by the time Instantiate returns.
    EXPECT_EQ(text->GetText(), "created");
    Step();
    EXPECT_EQ(text->GetText(), "first frame");
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
}

}  // namespace
