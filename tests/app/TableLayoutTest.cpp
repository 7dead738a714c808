// The table as a player sees it, at the two landscape window sizes and at
// the phone's portrait size the table is laid out for: the phases panel
// clear of the opponent's fan and on screen, the opponent's card count a
// number on a badge over its fan, every card of the draw pile face down,
// and a popup over the table with a dimmer between it and the table (the
// quit question, darkened by the popups manager, and the how-to-play pages,
// opened without it). Snapshots of each go to build/.
#include "OnlineMatchFixture.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/render/FrameImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "gondel/flow/cards/GondelCardDeck.h"
#include "gondel/lobby/boosters/BoostersFtueView.h"
#include "gondel/presentation/screens/GondelPhasesProgressView.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/rules/cards/ConsumeCard.h"
#include "ui/PopupView.h"

namespace {

using namespace online_match;

struct WindowSize {
    int width;
    int height;
};

// A rectangle on the screen, in pixels from the bottom left.
struct ScreenBox {
    float left, bottom, right, top;
    bool Overlaps(const ScreenBox& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

std::ostream& operator<<(std::ostream& out, const ScreenBox& box) {
    return out << "[" << box.left << ", " << box.bottom << " .. " << box.right << ", " << box.top
               << "]";
}

// What an object's rectangle covers on the screen (its bounding box, for a
// turned card too).
std::optional<ScreenBox> BoxOf(const engine::GameObject& object) {
    const engine::RectTransform* rect = object.RectTransformOrNull();
    if (rect == nullptr)
        return std::nullopt;
    const engine::Canvas* canvas = engine::Canvas::Enclosing(object);
    const engine::Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& corner : rect->GetWorldCorners()) {
        const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
        box.left = std::min(box.left, at.x);
        box.right = std::max(box.right, at.x);
        box.bottom = std::min(box.bottom, at.y);
        box.top = std::max(box.top, at.y);
    }
    return box;
}

float Brightness(const engine::FrameImage::Pixel& pixel) {
    return static_cast<float>(pixel.r) + static_cast<float>(pixel.g) + static_cast<float>(pixel.b);
}

class TableLayoutTest : public OnlineMatchRoadFixture,
                        public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        OnlineMatchRoadFixture::SetUp();
        if (HasFatalFailure())
            return;
        renderer = UseSnapshotRenderer(GetParam().width, GetParam().height);
    }
    void Snapshot(const std::string& what) {
        if (renderer == nullptr)
            return;
        const std::string name = what + "-" + std::to_string(GetParam().width) + "x" +
                                 std::to_string(GetParam().height) + ".png";
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name));
    }
    void ToFirstTurn() {
        ASSERT_NO_FATAL_FAILURE(ToTheTable());
        ASSERT_TRUE(PumpForGameTime([&] { return ClientMayMove(); }, 120s));
        StepFor(1s);
    }
    static GondelPlayer* Opponent() {
        for (GondelPlayer* seat : engine::FindObjectsOfType<GondelPlayer>())
            if (!seat->IsClient())
                return seat;
        return nullptr;
    }
    // The felt at the left edge of the screen, a fifth of the way up: no
    // seat, card, pile or popup lies there at any of the sizes.
    std::optional<engine::FrameImage::Pixel> FeltPixel() {
        if (renderer == nullptr)
            return std::nullopt;
        const std::optional<engine::FrameImage> frame = renderer->Capture();
        if (!frame)
            return std::nullopt;
        return frame->At(frame->width / 50, frame->height / 5);
    }
    // The felt once the popup has come and its darkening has faded in is
    // darker by about the darkening's strength (100/255) than before.
    void ExpectDimmedFrom(const engine::FrameImage::Pixel& before, const char* popup) {
        SCOPED_TRACE(popup);
        const std::optional<engine::FrameImage::Pixel> after = FeltPixel();
        ASSERT_TRUE(after.has_value());
        EXPECT_GT(Brightness(before), 30.0f) << "the felt shows before the popup";
        EXPECT_LT(Brightness(*after), Brightness(before) * 0.75f)
            << "the table under the popup is not dimmed";
        EXPECT_GT(Brightness(*after), Brightness(before) * 0.4f) << "the dimmer hides the table";
    }
};

TEST_P(TableLayoutTest, ThePhasesPanelTheCountAndTheDrawPileKeepApartAndReadAsMeant) {
    ASSERT_NO_FATAL_FAILURE(ToFirstTurn());
    Snapshot("table");
    const ScreenBox screen{0, 0, static_cast<float>(GetParam().width),
                           static_cast<float>(GetParam().height)};

    // The phases panel: on screen, clear of every card of the opponent's fan.
    const auto rows = engine::FindObjectsOfType<GondelPhasesProgressView>();
    ASSERT_EQ(rows.size(), 1u) << "the phases overlay is on the table";
    engine::Transform* panelTransform = rows.front()->Transform().FindChild("Panel");
    ASSERT_NE(panelTransform, nullptr);
    const std::optional<ScreenBox> panel = BoxOf(panelTransform->GameObject());
    ASSERT_TRUE(panel.has_value());
    EXPECT_TRUE(panel->left >= screen.left && panel->right <= screen.right &&
                panel->bottom >= screen.bottom && panel->top <= screen.top)
        << "the phases panel " << *panel << " leaves the screen";
    GondelPlayer* opponent = Opponent();
    ASSERT_NE(opponent, nullptr);
    const std::vector<BaseCardPresenter*> fan = opponent->GetAllCardsFromPlayer();
    ASSERT_FALSE(fan.empty());
    for (BaseCardPresenter* card : fan) {
        const std::optional<ScreenBox> box = BoxOf(card->GameObject());
        ASSERT_TRUE(box.has_value());
        EXPECT_FALSE(panel->Overlaps(*box))
            << "the phases panel " << *panel << " lies over an opponent's card " << *box;
    }

    // The opponent's count: the number of its cards, on a badge of its own
    // over the fan, so that it does not read as the value of a face-up card.
    GondelCardDeck* opponentDeck = nullptr;
    for (GondelCardDeck* deck : engine::FindObjectsOfType<GondelCardDeck>())
        if (deck->_opponentCardCounter &&
            deck->_opponentCardCounter->GameObject().ActiveInHierarchy())
            opponentDeck = deck;
    ASSERT_NE(opponentDeck, nullptr) << "the opponent's count shows";
    engine::Text* count = opponentDeck->_opponentCardCounter.Get();
    EXPECT_EQ(count->GetText(), std::to_string(fan.size()));
    const auto* badge = count->GameObject().GetComponent<engine::Image>();
    ASSERT_NE(badge, nullptr) << "the count has no badge";
    EXPECT_NE(badge->Sprite(), nullptr);
    EXPECT_GT(badge->Color().a, 0.99f);

    // The draw pile: every card of it face down.
    const auto piles = engine::FindObjectsOfType<ConsumeCard>();
    ASSERT_EQ(piles.size(), 1u);
    ASSERT_TRUE(piles.front()->_cardDeck);
    const auto pileCards =
        piles.front()->_cardDeck->GameObject().GetComponentsInChildren<GondelCardPresenter>();
    ASSERT_FALSE(pileCards.empty());
    for (GondelCardPresenter* card : pileCards) {
        BaseCardView* view = card->View.Get();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->_backImage);
        EXPECT_TRUE(view->_backImage->GameObject().ActiveInHierarchy())
            << "a card of the draw pile shows its face";
    }
}

TEST_P(TableLayoutTest, APopupOverTheTableHasItsDimmer) {
    ASSERT_NO_FATAL_FAILURE(ToFirstTurn());
    const std::optional<engine::FrameImage::Pixel> felt = FeltPixel();
    ASSERT_TRUE(felt.has_value());

    // The how-to-play pages: the match opens them without the manager's
    // darkening.
    engine::GameObject* howTo = nullptr;
    ASSERT_TRUE(PumpForGameTime([&] { return (howTo = Named("HowToPlay")) != nullptr; }, 20s));
    finger.Click(*howTo);
    PopupView* pages = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            const auto shown = engine::FindObjectsOfType<PopupView>();
            pages = shown.size() == 1 ? shown.front() : nullptr;
            return pages != nullptr;
        },
        20s));
    StepFor(2s);
    ExpectDimmedFrom(*felt, "how to play");
    Snapshot("table-how-to-play");
    engine::Transform* close = pages->Transform().FindChild("Close");
    ASSERT_NE(close, nullptr);
    finger.Click(close->GameObject());
    ASSERT_TRUE(
        PumpForGameTime([] { return engine::FindObjectsOfType<PopupView>().empty(); }, 20s));
    StepFor(1s);

    // The quit question, darkened by the popups manager.
    engine::GameObject* resign = nullptr;
    ASSERT_TRUE(PumpForGameTime([&] { return (resign = Named("Resign")) != nullptr; }, 20s));
    finger.Click(*resign);
    ASSERT_TRUE(PumpForGameTime([&] { return QuitButton() != nullptr; }, 20s));
    StepFor(1s);
    ExpectDimmedFrom(*felt, "quit question");
    Snapshot("table-quit-popup");
}

// The booster tutorial's tip, shown once the booster bar is full, leaves
// every card of the client's hand in sight and stays on screen.
TEST_P(TableLayoutTest, TheBoosterTipLeavesTheHandInSight) {
    beforeTheMatch = [](PlainCardMatchScript& match) { match.SetBoosterBarFrames(true); };
    ASSERT_NO_FATAL_FAILURE(ToFirstTurn());
    GondelPlayer* client = Client();
    ASSERT_NE(client, nullptr);
    const std::string text = TurnRecord()->PlayableCards.Cards.front().ToString();
    BaseCardPresenter* card = CardOf(*client, text);
    ASSERT_NE(card, nullptr) << text;
    Throw(*card);
    engine::GameObject* tip = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            for (BoostersFtueView* tutorial : engine::FindObjectsOfType<BoostersFtueView>())
                if (engine::Transform* panel = tutorial->Transform().FindChild("Panel"))
                    if (panel->GameObject().ActiveInHierarchy())
                        tip = &panel->GameObject();
            return tip != nullptr;
        },
        120s))
        << "the booster tutorial's tip";
    StepFor(1s);
    Snapshot("table-booster-tip");
    const std::optional<ScreenBox> box = BoxOf(*tip);
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(box->left >= 0 && box->bottom >= 0 &&
                box->right <= static_cast<float>(GetParam().width) &&
                box->top <= static_cast<float>(GetParam().height))
        << "the tip " << *box << " leaves the screen";
    const std::vector<BaseCardPresenter*> hand = client->GetAllCardsFromPlayer();
    ASSERT_FALSE(hand.empty());
    for (BaseCardPresenter* held : hand) {
        const std::optional<ScreenBox> cardBox = BoxOf(held->GameObject());
        ASSERT_TRUE(cardBox.has_value());
        EXPECT_FALSE(box->Overlaps(*cardBox))
            << "the tip " << *box << " covers " << held->Card()->ToString() << " at " << *cardBox;
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, TableLayoutTest,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080},
                                           WindowSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
