// The match's popup bases built from templates that name their registered
// types and fields, on the UI base's popup, with the table's haptics wrapper
// and a recording audio backend.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cardgame/mock/MockConfiguration.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/views/BaseQuestionPopupView.h"
#include "cardgame/views/CoreGameGenericPopup.h"
#include "cardgame/views/RegisterCardgameViewTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataTemplate.h"
#include "engine/ui/Text.h"
#include "support/FakeDevice.h"
#include "support/RecordingAudio.h"
#include "ui/UiFixture.h"

namespace {

constexpr const char* kSounds = R"({ "format": "gondel-catalog/1", "entries": [
    { "key": "OpenPopup", "type": "AudioClip", "file": "open.ogg", "length": 0.2 },
    { "key": "ClosePopup", "type": "AudioClip", "file": "close.ogg", "length": 0.2 } ] })";

// Each ref must match the name of a child below, and the component tells which part of that child
// the field receives. The child names are also what TextOf searches by, so renaming Title here
// means changing the ref and the test's lookups too.
constexpr const char* kQuestion = R"({ "format": "gondel-template/1", "root": {
    "name": "Question",
    "components": [ { "type": "BaseQuestionPopupView", "fields": {
        "TitleText": { "ref": "Title", "component": "engine.Text" },
        "MessageText": { "ref": "Message", "component": "engine.Text" },
        "AcceptBtnText": { "ref": "Accept", "component": "engine.Text" },
        "DeclineBtnText": { "ref": "Decline", "component": "engine.Text" } } } ],
    "children": [
        { "name": "Title", "components": [ { "type": "engine.Text" } ] },
        { "name": "Message", "components": [ { "type": "engine.Text" } ] },
        { "name": "Accept", "components": [ { "type": "engine.Text" } ] },
        { "name": "Decline", "components": [ { "type": "engine.Text" } ] } ] } })";

// The _closeBtn reference names no component, unlike the two texts, because the test uses the
// field as a game object and asks it ActiveSelf. The Close child can therefore stay without
// components.
constexpr const char* kGeneric = R"({ "format": "gondel-template/1", "root": {
    "name": "Generic",
    "components": [ { "type": "CoreGameGenericPopup", "fields": {
        "HeaderTitle": { "ref": "Header", "component": "engine.Text" },
        "MainText": { "ref": "Main", "component": "engine.Text" },
        "_closeBtn": { "ref": "Close" } } } ],
    "children": [
        { "name": "Header", "components": [ { "type": "engine.Text" } ] },
        { "name": "Main", "components": [ { "type": "engine.Text" } ] },
        { "name": "Close" } ] } })";

// The table's haptics wrapper, recording the presets it is asked for.
class RecordingWrapper : public HapticFeedbackWrapperService {
public:
    void PlaySpecificPreset(HapticPresetKind presetType) override { presets.push_back(presetType); }
    std::vector<HapticPresetKind> presets;
};

class TablePopupsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The types have to be registered before Open instantiates a template that names them.
        RegisterCardgameViewTypes(engine::Types::Global());
        device.Install();
        auto backend = std::make_unique<RecordingAudio>();
        // The raw pointer is taken before the backend is moved into the audio system, which owns
        // it from then on; the test only reads and clears its record through it.
        audio = backend.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(backend));
        AddCatalog("table-popups",
                   {{"catalog.json", kSounds}, {"open.ogg", "OggS"}, {"close.ogg", "OggS"}});
        engine::GameObject* services = engine::GameObject::Create("Services");
        // The object stays inactive while its components are added and the provider's fields are
        // filled, and is activated last, so nothing that runs on activation meets a provider
        // without its haptics or configuration.
        services->SetActive(false);
        haptics = &services->AddComponent<RecordingWrapper>();
        auto& provider = services->AddComponent<ServiceProvider>();
        provider.hapticFeedbackWrapperService = engine::Ref<HapticFeedbackWrapperService>(haptics);
        provider.MockConfiguration = std::make_shared<MockConfiguration>();
        services->SetActive(true);
    }

    template <typename T>
    T& Open(const char* text) {
        // Problems are reported with EXPECT here because gtest's fatal ASSERT macros return
        // without a value and do not compile in a function that returns a reference.
        auto popupTemplate = engine::DataTemplate::Parse(text, "test");
        EXPECT_NE(popupTemplate, nullptr);
        engine::GameObject* popup = popupTemplate->Instantiate(nullptr);
        T* view = popup->GetComponent<T>();
        EXPECT_NE(view, nullptr);
        // Its entry played; only what the presses play is looked at.
        StepFor(engine::Seconds(1));
        audio->Clear();
        haptics->presets.clear();
        return *view;
    }
    static std::string TextOf(engine::GameObject& popup, const std::string& child) {
        // Takes the first text whose own object has the given name. The fallback string keeps an
        // absent child apart from a child whose text is empty.
        for (engine::Text* text : popup.GetComponentsInChildren<engine::Text>())
            if (text->GameObject().Name() == child)
                return text->GetText();
        return "<none>";
    }

    FakeDevice device;
    RecordingAudio* audio = nullptr;
    RecordingWrapper* haptics = nullptr;
};

}  // namespace

TEST_F(TablePopupsTest, EachAnswerRaisesItsOwnEventWithItsHapticsAndSoundAndClosesOnce) {
    struct Case {
        const char* what;
        void (*press)(BaseQuestionPopupView&);
        std::vector<std::string> events;
        std::size_t selections;
        std::vector<std::string> sounds;
    };
    // Accepting gives two presets and no clip, declining one preset and the OpenPopup clip, and
    // both ways of closing one preset with neither event nor clip. The last row calls Close
    // through IQuestionPopup to show that the interface behaves like the button.
    const std::vector<Case> cases = {
        {"accept", [](BaseQuestionPopupView& v) { v.AcceptPressed(); }, {"accept"}, 2, {}},
        {"decline",
         [](BaseQuestionPopupView& v) { v.DeclinePressed(); },
         {"decline"},
         1,
         {"OpenPopup"}},
        {"close", [](BaseQuestionPopupView& v) { v.CloseButtonPressed(); }, {}, 1, {}},
        {"close through the question interface",
         [](BaseQuestionPopupView& v) { static_cast<IQuestionPopup&>(v).Close(); },
         {},
         1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& popup = Open<BaseQuestionPopupView>(kQuestion);
        std::vector<std::string> events;
        int closed = 0;
        popup.AfterClose = [&] { ++closed; };
        // The handles returned by AddScoped are kept in locals declared after events, so they are
        // destroyed before the vector their handlers write to.
        auto accepted = popup.OnAcceptPressed().AddScoped([&] { events.push_back("accept"); });
        auto declined = popup.OnDeclinePressed().AddScoped([&] { events.push_back("decline"); });
        c.press(popup);
        // A second press of anything after the close began does nothing.
        popup.AcceptPressed();
        popup.DeclinePressed();
        popup.CloseButtonPressed();
        // Gives the close a second of engine time, so that its callback and any late sound are in
        // before the counts are read.
        StepFor(engine::Seconds(1));
        EXPECT_EQ(events, c.events);
        // For accept this builds {Selection, Selection}. A later press that still got through
        // would lengthen the list, and another kind of preset would make it differ.
        EXPECT_EQ(haptics->presets,
                  std::vector<HapticPresetKind>(c.selections, HapticPresetKind::Selection));
        // The base popup's close sound is replaced.
        EXPECT_EQ(audio->PlayedClips(), c.sounds);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(TablePopupsTest, TheQuestionsTextsAndTheGenericPopupsCloseButton) {
    auto& question = Open<BaseQuestionPopupView>(kQuestion);
    question.UpdateView("Resign?", "You lose the bet.", "Yes", "No");
    EXPECT_EQ(TextOf(question.GameObject(), "Title"), "Resign?");
    EXPECT_EQ(TextOf(question.GameObject(), "Message"), "You lose the bet.");
    EXPECT_EQ(TextOf(question.GameObject(), "Accept"), "Yes");
    EXPECT_EQ(TextOf(question.GameObject(), "Decline"), "No");

    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        // A new popup in each pass, so the hidden button of the second pass comes from its own
        // Init and not from an earlier state.
        auto& generic = Open<CoreGameGenericPopup>(kGeneric);
        generic.Init("Connection", "Trying again", shown);
        EXPECT_EQ(TextOf(generic.GameObject(), "Header"), "Connection");
        EXPECT_EQ(TextOf(generic.GameObject(), "Main"), "Trying again");
        ASSERT_NE(generic._closeBtn.Get(), nullptr);
        EXPECT_EQ(generic._closeBtn->ActiveSelf(), shown);
    }
}
