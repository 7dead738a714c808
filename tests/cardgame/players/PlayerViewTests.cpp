/*
 * Checks what a seat's view shows and plays: side, nickname, avatar, fade, turn clip, turn sound
 * and the ring that empties with the turn timer. SetUp builds one two-player match and keeps its
 * client and opponent; the tests then call the presenter directly and advance game time with
 * StepFor. Results are read back from the view's parts, the recording audio backend and the shared
 * timers. Each seat has both sides built in, so the helpers choose the part by IsClient.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SeatsFixture.h"
#include "cardgame/players/GAMEPlayerPresenter.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Destroy.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/RecordingAudio.h"

namespace {

// The two seats of the issue's table, client first, with the turn sound in
// the catalogue and the recording audio backend.
class PlayerViewTest : public SeatsFixture {
protected:
    // A fatal assertion in the base SetUp only leaves that function, so the failure is checked
    // here before anything is built on a half-made fixture.
    void SetUp() override {
        SeatsFixture::SetUp();
        if (HasFatalFailure())
            return;
        auto backend = std::make_unique<RecordingAudio>();
        // The raw pointer is taken before the move, since the audio system owns the backend
        // afterwards.
        audio = backend.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(backend));
        const auto dir = PersistentDir() / "sounds";
        ASSERT_TRUE(engine::Files::CreateDirectories(dir));
        ASSERT_TRUE(engine::Files::WriteText(dir / "turn.ogg", "OggS"));
        ASSERT_TRUE(
            engine::Files::WriteText(dir / "catalog.json", R"({ "format": "gondel-catalog/1",
            "entries": [ { "key": "AvatarTurnIndication", "type": "AudioClip",
                           "file": "turn.ogg", "length": 0.2 } ] })"));
        engine::Assets::AddCatalogFile(dir / "catalog.json");
        NewMatch();
        SendGame(TwoPlayers());
        Finish(step->StartStep(provider.get()));
        ASSERT_EQ(Seats().size(), 2u);
        client = Seats()[0];
        opponent = Seats()[1];
    }

    static PlayerPresenter& PresenterOf(Player* seat) { return *seat->Presenter(); }
    static PlayerView& ViewOf(Player* seat) { return *seat->Presenter()->View; }
    static engine::Image& Ring(Player* seat) {
        PlayerView& view = ViewOf(seat);
        return seat->IsClient() ? *view._playerTimerIndication : *view._opponentTimerIndication;
    }
    static engine::ClipPlayer& Clips(Player* seat) {
        PlayerView& view = ViewOf(seat);
        return seat->IsClient() ? *view._clientPlayerAnimation : *view._opponentPlayerAnimation;
    }
    // The cast succeeds only for seats built from the fixture's own templates, whose avatar parts
    // are RecordingAvatarView; for another component it gives null and the access fails.
    static std::vector<std::string> Shown(const engine::Ref<engine::Component>& avatar) {
        return dynamic_cast<RecordingAvatarView*>(avatar.Get())->shown;
    }
    // Counts the turn sounds in the backend's list, which audio->Clear() empties between cases.
    std::size_t TurnSounds() const {
        const auto played = audio->PlayedClips();
        return static_cast<std::size_t>(
            std::count(played.begin(), played.end(), PlayerView::AVATAR_TURN_INDICATION));
    }

    RecordingAudio* audio = nullptr;
    // Both pointers refer to the seats made in SetUp. A test that destroys and rebuilds the seats
    // has to fetch new ones from Seats().
    Player* client = nullptr;
    Player* opponent = nullptr;
};

TEST_F(PlayerViewTest, EachSeatShowsItsUsersSideNameAndAvatar) {
    struct Case {
        Player* seat;
        const char* shownSide;
        const char* hiddenSide;
        std::vector<std::string> shownAvatar;
        const char* nickname;
    };
    const Case cases[] = {
        {client, "Client", "Opponent", {"Avatar_M_12"}, "Me"},
        {opponent, "Opponent", "Client", {"Avatar_F_3"}, "Opp"},
    };
    for (const Case& c : cases) {
        Player* seat = c.seat;
        SCOPED_TRACE(c.nickname);
        EXPECT_TRUE(Part(*seat, c.shownSide)->ActiveSelf());
        EXPECT_FALSE(Part(*seat, c.hiddenSide)->ActiveSelf());
        // The nickname goes to the texts of both sides, including the hidden one, whereas the
        // avatar below reaches the shown side only.
        for (const auto& text : ViewOf(seat)._nicknameTexts)
            EXPECT_EQ(text->GetText(), c.nickname);
        PlayerView& view = ViewOf(seat);
        const auto& shownAvatar =
            seat->IsClient() ? view._clientFlatAvatarView : view._opponentFlatAvatarView;
        const auto& hiddenAvatar =
            seat->IsClient() ? view._opponentFlatAvatarView : view._clientFlatAvatarView;
        EXPECT_EQ(Shown(shownAvatar), c.shownAvatar);
        EXPECT_TRUE(Shown(hiddenAvatar).empty());
        EXPECT_TRUE(PresenterOf(seat).Model->isClient == seat->IsClient());
        // The template leaves the seat hidden until the game shows it.
        EXPECT_EQ(Part(*seat, c.shownSide)->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
    }

    // A set-up from the user record: avatar "m" 12, as an opponent, shown.
    UserData user = provider->GameData()->UsersData.Users.at(1);
    // The user is a copy, so these changes leave the match record as it was.
    user.NickName = "Later";
    user.FlatAvatarData = GameFlatAvatarData("m", 12);
    // A fill other than 1 is set first, so that the full ring checked below can only come from the
    // set-up.
    Ring(opponent).SetFillAmount(0.3f);
    PresenterOf(opponent).SetupAvatar(user, false, true);
    // The hook appends, so the first avatar stays in the list. The gender string goes into the id
    // as given: "m" with 12 makes "Avatar_m_12", in lower case.
    EXPECT_EQ(Shown(ViewOf(opponent)._opponentFlatAvatarView),
              (std::vector<std::string>{"Avatar_F_3", "Avatar_m_12"}));
    EXPECT_EQ(Ring(opponent).FillAmount(), 1.0f);
    EXPECT_EQ(Part(*opponent, "Opponent")->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);

    // Fading the seat out takes FADE_DURATION.
    opponent->ShowPlayerObject(false, true);
    engine::CanvasGroup& group = *Part(*opponent, "Opponent")->GetComponent<engine::CanvasGroup>();
    // Half the duration has to leave the alpha strictly between the ends, which rules out a jump.
    // The next step brings the total to one and a half durations, past the end of the fade.
    StepFor(engine::Seconds(PlayerView::FADE_DURATION / 2));
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    StepFor(engine::Seconds(PlayerView::FADE_DURATION));
    EXPECT_EQ(group.Alpha(), 0.0f);
}

TEST_F(PlayerViewTest, AChangeOfTurnPlaysItsClipAndSoundOnce) {
    struct Case {
        const char* name;
        std::vector<bool> turns;  // PlayerTurnStart(isThisPlayersTurn) in order
        std::size_t sounds;
        const char* playing;  // the clip playing after them, or none
        bool ringShown;
    };
    // Clip and sound follow a change, not a call. A fresh seat counts as being in its own turn, so
    // {true} plays nothing, {false, false} sounds once, and {false, true} sounds twice, once for
    // each change.
    const Case cases[] = {
        {"the opponent's turn", {false}, 1, PlayerView::OPPONENT_TURN_CLIP, false},
        {"the opponent's turn twice", {false, false}, 1, PlayerView::OPPONENT_TURN_CLIP, false},
        {"its own turn", {true}, 0, nullptr, true},
        {"the opponent's turn, then its own", {false, true}, 2, PlayerView::MY_TURN_CLIP, true},
    };
    for (bool isClient : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (isClient ? " (client)" : " (opponent)"));
            // A fresh seat.
            step->DestroyImmediate({});
            // The view remembers the last turn it was told, so each case needs newly built seats;
            // otherwise the previous case would decide whether the first call is a change.
            Finish(step->Reconnect(nullptr));
            ASSERT_EQ(Seats().size(), 2u);
            Player* seat = isClient ? Seats()[0] : Seats()[1];
            audio->Clear();
            for (bool turn : c.turns) {
                PresenterOf(seat).PlayerTurnStart(turn, 20, 300, 20);
                StepFor(engine::Seconds(0.1));
            }
            StepFrames(2);
            EXPECT_EQ(TurnSounds(), c.sounds);
            // The clips last 0.5 s and a case takes at most two waits of 0.1 s and a few frames,
            // so a clip that was started is still playing here.
            engine::ClipPlayer& clips = Clips(seat);
            EXPECT_EQ(clips.IsPlaying(), c.playing != nullptr);
            if (c.playing != nullptr) {
                EXPECT_TRUE(clips.IsPlaying(c.playing));
                // Never restarted by a repeated call.
                EXPECT_GT(clips.Time(c.playing), 0.05f);
            }
            // The ring follows the last call: it shows during the seat's own turn and is hidden in
            // the opponent's.
            EXPECT_EQ(Ring(seat).GameObject().ActiveSelf(), c.ringShown);
            EXPECT_EQ(PresenterOf(seat).GlobalTimeLeft(), 300);
            PresenterOf(seat).PlayerTurnEnded();
        }
    }
}

TEST_F(PlayerViewTest, TheRingEmptiesWithTheTurnAndClosesAtZero) {
    struct Case {
        float turn;
        float remaining;
        float afterFirstWait;  // the fill after `wait` seconds
        float wait;
    };
    // The fill is the time left divided by the whole turn, not by the time that remained at the
    // start. A turn of 20 s with 10 s remaining is at (10 - 5) / 20 = 0.25 after 5 s, and one of
    // 10 s is at (10 - 1) / 10 = 0.9 after 1 s.
    const Case cases[] = {
        {20, 20, 0.5f, 10},
        {20, 10, 0.25f, 5},
        {10, 10, 0.9f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn + c.remaining);
        PresenterOf(opponent).PlayerTurnStart(true, c.turn, 300, c.remaining);
        EXPECT_TRUE(Ring(opponent).GameObject().ActiveSelf());
        StepFor(engine::Seconds(c.wait));
        EXPECT_NEAR(Ring(opponent).FillAmount(), c.afterFirstWait, 0.01f);
        // A pause holds the fill.
        opponent->PauseResumePlayerTimer(true);
        const float held = Ring(opponent).FillAmount();
        StepFor(engine::Seconds(2));
        EXPECT_EQ(Ring(opponent).FillAmount(), held);
        opponent->PauseResumePlayerTimer(false);
        // The paused 2 s do not count as turn time, so the wait is what was left before the pause
        // plus a margin of half a second, 10.5 s in the first case.
        StepFor(engine::Seconds(c.remaining - c.wait + 0.5f));
        EXPECT_NEAR(Ring(opponent).FillAmount(), 0.0f, 0.01f);
        EXPECT_FALSE(Ring(opponent).GameObject().ActiveSelf());
        // A timer that runs out is removed without PlayerTurnEnded; that call then only has to
        // restore the full ring for the next turn.
        EXPECT_EQ(timers->FindTimer(PresenterOf(opponent).TimerId()), nullptr);
        PresenterOf(opponent).PlayerTurnEnded();
        EXPECT_EQ(Ring(opponent).FillAmount(), 1.0f);
    }
}

TEST_F(PlayerViewTest, OneSeatsEndOfTurnLeavesTheOtherSeatsTimerRunning) {
    // The timers are shared by the seats, so each presenter needs an origin of its own.
    EXPECT_NE(PresenterOf(client).TimerOrigin(), PresenterOf(opponent).TimerOrigin());
    PresenterOf(client).PlayerTurnStart(true, 20, 300, 20);
    PresenterOf(opponent).PlayerTurnStart(true, 20, 300, 20);
    StepFor(engine::Seconds(5));
    PresenterOf(client).PlayerTurnEnded();
    StepFor(engine::Seconds(5));
    EXPECT_EQ(timers->FindTimer(PresenterOf(client).TimerId()), nullptr);
    EXPECT_EQ(Ring(client).FillAmount(), 1.0f);
    ASSERT_NE(timers->FindTimer(PresenterOf(opponent).TimerId()), nullptr);
    // The opponent's turn has run 5 + 5 of its 20 s, so half the ring is left.
    EXPECT_NEAR(Ring(opponent).FillAmount(), 0.5f, 0.01f);

    // The seat's end leaves it running too.
    const int32_t opponentTimer = PresenterOf(opponent).TimerId();
    PresenterOf(client).PlayerTurnStart(true, 20, 300, 20);
    // The client is destroyed in the middle of a turn, so its running timer has to go with it.
    client->DestroyPlayer();
    StepFor(engine::Seconds(2));
    ASSERT_NE(timers->FindTimer(opponentTimer), nullptr);
    // Two more seconds make 12 of 20, which leaves 8 / 20 = 0.4.
    EXPECT_NEAR(Ring(opponent).FillAmount(), 0.4f, 0.01f);
    EXPECT_EQ(timers->TimerCount(), 1u);
}

TEST_F(PlayerViewTest, TheGamesPlainSeatPresenterSaysNotImplementedOncePerStart) {
    ExpectErrors({"Not implemented"});
    const std::size_t before = CountLines("Not implemented");
    engine::GameObject* object = engine::GameObject::Create("Plain seat");
    auto& presenter = object->AddComponent<GAMEPlayerPresenter>();
    StepFrames(2);
    EXPECT_EQ(CountLines("Not implemented"), before + 1);
    // A change of the model reaches the presenter and logs the line again, so the count follows
    // starts and model changes together.
    presenter.Model->OnModelChanged();
    EXPECT_EQ(CountLines("Not implemented"), before + 2);
    engine::Destroy(object);
    StepFrames(1);
    // Destroying the seat must not log the line once more.
    EXPECT_EQ(CountLines("Not implemented"), before + 2);
}

}  // namespace
