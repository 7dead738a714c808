// The game's avatar selection popup from its shipped template
// ("VoskAvatarSelectionPopup") through the real popups manager, on the
// signed-in player of the fake game server: closing without a change asks
// nothing; closing with one leaves the queue and asks over the popup that is
// then shown, and the answer saves ("updateUserInfo") or drops the change.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/data/Types.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/presentation/screens/VoskFlatAvatarSelectionPopup.h"
#include "lobby/views/AvatarViewsFixture.h"
#include "lobby/views/QuarloSelectableFlatAvatarView.h"
#include "support/PointerInjector.h"
#include "ui/MessagePopupView.h"
#include "ui/QuestionPopupView.h"

namespace {

using json = engine::Json;

// Opens the avatar popup above a message popup, clicks through it with an injected pointer and
// checks the popup queue, the avatar in the user model and the "updateUserInfo" bodies that the
// fake server received. OpenOverAMessage and PickM4 bring the popup to a known state, and Queue
// turns the live queue into short names, the shown popup first. Settle follows the actions, so
// that their pending work has run before the queue is read.
class GameAvatarSelectionTest : public AvatarViewsFixture {
protected:
    void SetUp() override {
        AvatarViewsFixture::SetUp();
        if (HasFatalFailure())
            return;
        RegisterCardgameTypes(engine::Types::Global());
        RegisterGondelTypes(engine::Types::Global());
    }
    // A message popup first, then the avatar popup over it.
    VoskFlatAvatarSelectionPopup* OpenOverAMessage() {
        auto message = popups->ShowMessagePopup("Welcome back", std::string("Hello"), std::nullopt,
                                                QuarloPopupAddMode::AddToQueueEnd, {}, {}, true,
                                                false, false, false, "");
        Settle();
        EXPECT_TRUE(message.Completed());
        // ShowImmediatelyAndKeepOther puts this popup in front and leaves the message waiting
        // behind it, which gives the order "avatars", "message".
        auto made = popups->CreatePopup("VoskAvatarSelectionPopup",
                                        QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true, true,
                                        false, false, false);
        Settle();
        // Result is read only from a completed task. A task still pending, or one without an
        // object, becomes a null return, which the tests assert on.
        engine::GameObject* object = made.Completed() ? made.Result() : nullptr;
        auto* popup = object ? object->GetComponent<VoskFlatAvatarSelectionPopup>() : nullptr;
        EXPECT_NE(popup, nullptr);
        if (popup != nullptr) {
            EXPECT_EQ(popup->avatars.size(), 12u);
        }
        return popup;
    }
    // The male tab, then its fourth avatar.
    void PickM4(VoskFlatAvatarSelectionPopup& popup) {
        finger.Click(popup.tabs[1].InactiveObject->GameObject());
        // The male avatars start at index 6 of the 12, so 6 + 3 = 9 is the fourth of them, the one
        // the model calls "Avatar_M_4".
        finger.Click(popup.avatars[6 + 3]->GameObject());
        Settle();
    }
    // The first matching component decides the name. A popup of another kind appears under its
    // object's name, so a failed comparison shows what was in the queue.
    std::vector<std::string> Queue() const {
        std::vector<std::string> names;
        for (engine::GameObject* popup : popups->Queue()) {
            if (popup->GetComponent<QuestionPopupView>() != nullptr)
                names.push_back("question");
            else if (popup->GetComponent<MessagePopupView>() != nullptr)
                names.push_back("message");
            else if (popup->GetComponent<VoskFlatAvatarSelectionPopup>() != nullptr)
                names.push_back("avatars");
            else
                names.push_back(popup->Name());
        }
        return names;
    }
    // Null when nothing is shown or the front popup is not a question. The count is tested first
    // because front() needs a queue that is not empty.
    QuestionPopupView* Question() const {
        return popups->ShownPopups() > 0
                   ? popups->Queue().front()->GetComponent<QuestionPopupView>()
                   : nullptr;
    }

    PointerInjector finger{[this] { Step(); }};
};

}  // namespace

TEST_F(GameAvatarSelectionTest, ClosingWithoutAChangeClosesAtOnceAndAsksNothing) {
    VoskFlatAvatarSelectionPopup* popup = OpenOverAMessage();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Queue(), (std::vector<std::string>{"avatars", "message"}));
    finger.Click(popup->GameObject().Transform().FindByPath("CloseButton")->GameObject());
    Settle();
    EXPECT_EQ(Queue(), std::vector<std::string>{"message"});
    EXPECT_TRUE(server.Received("updateUserInfo").empty());
}

TEST_F(GameAvatarSelectionTest, ClosingWithAChangeAsksOverTheShownPopupAndTheAnswerDecides) {
    struct Case {
        const char* what;
        bool confirm;
        std::vector<json> sent;
        const char* avatar;
    };
    // The order matters. Discarding leaves the player on "Avatar_F_3", so the confirm case still
    // has a change to make; the other way round, picking the fourth male avatar again would change
    // nothing. The server's record also runs on across the cases, and the expected single request
    // holds because discarding sends none.
    const std::vector<Case> cases = {
        {"discard", false, {}, "Avatar_F_3"},
        {"confirm", true, {json({{"id", "4"}, {"gEr", "M"}})}, "Avatar_M_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoskFlatAvatarSelectionPopup* popup = OpenOverAMessage();
        ASSERT_NE(popup, nullptr);
        PickM4(*popup);
        // The Ref turns false once the popup is destroyed, so it can be tested after the close,
        // when the raw pointer may no longer be used.
        engine::Ref<VoskFlatAvatarSelectionPopup> alive(popup);
        finger.Click(popup->GameObject().Transform().FindByPath("CloseButton")->GameObject());
        Settle();
        EXPECT_FALSE(alive) << "the avatar popup leaves before the question";
        EXPECT_EQ(Queue(), (std::vector<std::string>{"question", "message"}));
        QuestionPopupView* question = Question();
        ASSERT_NE(question, nullptr);
        if (c.confirm)
            question->AcceptButtonPressed();
        else
            question->DeclineButtonPressed();
        // A confirmed change reaches the server and the model over several frames, so both are
        // awaited. When discarding, the condition already holds at the start, and the Settle below
        // gives an unwanted request time to show up.
        PumpUntil(
            [&] {
                return Model().AvatarData() == c.avatar &&
                       server.Received("updateUserInfo").size() == c.sent.size();
            },
            std::chrono::seconds(10));
        Settle();
        std::vector<json> sent;
        for (const auto& body : server.Received("updateUserInfo"))
            if (body.contains("avr"))
                sent.push_back(body["avr"]);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(Model().AvatarData(), c.avatar);
        EXPECT_EQ(Queue(), std::vector<std::string>{"message"});
        // The message is still queued at this point and would otherwise lie under the next case's
        // popups and spoil its expected queue.
        Adapter().RemoveAllPopups();
        Settle();
    }
}
