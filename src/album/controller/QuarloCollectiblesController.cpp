/*
 * Fetches the album list after a login, shows the album popup and applies the server's answers to
 * one shared model tree. Requests follow one path: send through collectiblesComms, await, parse,
 * change the model, then tell the view or raise an event. The model can be replaced while a
 * request is under way, so code looks up the current album, popups manager and view again after an
 * await. lastOpenAlbumId, set once an album's data has been read, decides which album the claim
 * commands name. Flags keep a second album data request or joker use from starting while one is
 * pending.
 */
#include "album/controller/QuarloCollectiblesController.h"

#include <algorithm>

#include "album/IAlbumJokerSwapView.h"
#include "album/model/QuarloAlbumModel.h"
#include "album/model/QuarloAlbumSetModel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "goods/kinds/GoodCoinsExtensions.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// Gives nullopt when no user model exists, which OnLogin compares like any other value: nullopt
// equals nullopt, but differs from every real id.
std::optional<int64_t> SignedInUserId() {
    const QuarloPlatformUserModel* user = QO::M().User();
    if (user == nullptr)
        return std::nullopt;
    return user->GetID();
}

// An opening's letter: C or A (upper case only) completes an item in
// progress; any other letter puts it back in progress.
bool ReportsComplete(const std::string& state) {
    // GetAlbumItemState upper-cases the first letter, but this test does not: "Completed" and "A"
    // pass, while "completed" and an empty text count as not complete.
    return !state.empty() && (state[0] == 'C' || state[0] == 'A');
}

// The state an opening's letter moves an item to. A Completed item stays
// Completed: its prize is claimed only by the claim commands, never by an
// opening that reports it complete again.
AlbumItemState StateAfterOpening(AlbumItemState current, const std::string& letter) {
    // Tested before the current state, so a letter such as "I" gives InProgress whatever the item
    // was.
    if (!ReportsComplete(letter))
        return AlbumItemState::InProgress;
    // Both letters act alike here: InProgress with "A" becomes Completed, not Awarded, so the
    // prize still waits for a claim. An item already Awarded falls through and stays Awarded,
    // which keeps a claimed prize from being offered again.
    if (current == AlbumItemState::InProgress || current == AlbumItemState::Completed)
        return AlbumItemState::Completed;
    return AlbumItemState::Awarded;
}

// Serves as the OK button's callback in the error popups. It captures nothing and looks the
// manager up when it runs, so it still works if the manager has gone by then.
void CloseTopPopup() {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->ClosePopup(nullptr);
}

}  // namespace

QuarloCollectiblesController& QuarloCollectiblesController::Instance() {
    return engine::WorldScoped<QuarloCollectiblesController>::GetOrCreate();
}

QuarloCollectiblesController* QuarloCollectiblesController::Existing() {
    return engine::WorldScoped<QuarloCollectiblesController>::Get();
}

QuarloCollectiblesController::QuarloCollectiblesController()
    : albumSpriteHolder(AlbumSpriteHolder::Instance()) {
    // The hook captures this, which stays valid because the class cannot be copied. m_login is the
    // last member declared, so it is destroyed first, while the state OnLogin uses still exists.
    m_login.Register([this](const Response& response) { OnLogin(response); }, LOGIN_PRIORITY);
}

QuarloCollectiblesController::~QuarloCollectiblesController() = default;

void QuarloCollectiblesController::OnLogin(const Response&) {
    const std::optional<int64_t> userId = SignedInUserId();
    // A repeated login of the same user keeps the model, and GetLiveAlbums then returns early if
    // an active album is held. On the first login nullopt differs from the id, so the still empty
    // model is simply reset.
    if (m_modelUserId != userId) {
        // Another account: nothing of the previous one may be shown or sent.
        m_collectiblesModel = QuarloCollectiblesModel();
        lastOpenAlbumId = 0;
        m_listArrived = false;
        // Must be set before GetLiveAlbums starts, since that takes its copy of the id from here.
        m_modelUserId = userId;
    }
    engine::Forget(GetLiveAlbums(), "GetLiveAlbums");
}

engine::Task<void> QuarloCollectiblesController::GetLiveAlbums() {
    if (m_collectiblesModel.GetNumOfAlbums(false) > 0)
        co_return;
    // Copied before the await so the answer can be matched to the user who asked. If user 7's
    // fetch is pending when user 9 logs in, m_modelUserId becomes 9; the answer for 7 then finds 7
    // and 9 unequal and leaves model, flag and event alone.
    const std::optional<int64_t> userId = m_modelUserId;
    auto request = collectiblesComms.GetActiveAlbums();
    const Response response = co_await request;
    if (m_modelUserId != userId)
        co_return;  // a login as another user began meanwhile: its own fetch answers
    // A failed response skips the parser and goes on to the flag and the event, so listeners
    // waiting for the list learn that the attempt has ended.
    if (response.Success() && !ParseAlbumListData(response.JsonNode()))
        co_return;  // the parser logged it; nothing is applied
    m_listArrived = true;
    OnAlbumsListLoaded.Invoke();
}

bool QuarloCollectiblesController::ParseAlbumListData(const engine::Json* responseData) {
    // An empty answer counts as handled, not as a parse failure: the result is true, the model
    // stays as it was and the caller still raises its event.
    if (responseData == nullptr || responseData->empty()) {
        QuarloLogger::Warn("get live albums after login failed");
        return true;
    }
    // Without active albums the other two lists are not read either, and the model is kept.
    const auto albumsList = responseData->find("aALt");
    if (albumsList != responseData->end() && !albumsList->empty()) {
        auto lobbyConfigs = QuarloCollectiblesParser::ParseCollectiblesLobbyConfig(responseData);
        // Tests only the outer optional, which is empty when the parse failed. A held nullopt
        // means the answer has no such list; it passes this test and goes into the model as "no
        // list".
        if (!lobbyConfigs)
            return false;
        QuarloLogger::Info("GetActiveAlbums lobby config parse");
        auto albums = QuarloCollectiblesParser::ParseCollectiblesActiveAlbums(responseData);
        if (!albums)
            return false;
        QuarloLogger::Info("GetActiveAlbums album parsed");
        auto reactivation = QuarloCollectiblesParser::ParseReactivationAlbums(responseData);
        if (!reactivation)
            return false;
        QuarloLogger::Info("GetActiveAlbums reactivation parsed");
        // Assigned only after all three lists were read, so a failure in the last one cannot leave
        // a half-replaced model.
        m_collectiblesModel =
            QuarloCollectiblesModel(*lobbyConfigs, std::move(*albums), *reactivation);
    }
    QuarloLogger::Info("GetActiveAlbums lobby data arrived and can show popup");
    return true;
}

engine::Task<void> QuarloCollectiblesController::ShowAlbum(QuarloPopupAddMode addMode) {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    const std::shared_ptr<QuarloAlbumModel> album = GetCurrentAlbum();
    if (!album) {
        if (popups != nullptr) {
            auto error =
                popups->ShowError(false, std::string(NO_ALBUM_TEXT), std::nullopt,
                                  std::string(OK_TEXT), CloseTopPopup, {}, std::nullopt, true);
            co_await error;
        }
        co_return;
    }
    auto fetch = SendGetAlbumDataCommand(album->Id(), addMode);
    // Any other status ends the opening here. On a failed request the error popup has already been
    // started; FailedSanityCheck means another fetch is pending, so a second tap does not create a
    // second popup.
    if (co_await fetch != ResponseStatus::Success)
        co_return;
    // Looked up again because the manager may have gone during the await. The first lookup also
    // allowed null.
    popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        QuarloLogger::Error("AlbumPopup cannot be shown without the popups manager");
        co_return;
    }
    auto create = popups->CreatePopup(ALBUM_POPUP_KEY, QuarloPopupAddMode::AddToQueueEnd, false,
                                      true, true, false, false);
    engine::GameObject* popup = co_await create;
    // A popup that was not made and one without the view component both end up as a null view, so
    // one check covers both.
    IAlbumMainView* view = popup != nullptr ? popup->GetComponent<IAlbumMainView>() : nullptr;
    if (view == nullptr) {
        QuarloLogger::Error("AlbumPopup could not be created");
        co_return;
    }
    // The view must be registered before CheckForCompletedItems, which finds it through
    // AlbumView() and does nothing without one. InitData comes last, when the completed entries
    // have been handed over.
    SetAlbumView(view);
    CheckForCompletedItems();
    view->InitData();
}

void QuarloCollectiblesController::ShowAlbumError(ResponseStatus status) {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr)
        return;
    // Only these two statuses are shown as network errors; any other, such as FailedSanityCheck,
    // passes false. The text is the same in both cases.
    const bool network =
        status == ResponseStatus::NetworkError || status == ResponseStatus::Timeout;
    engine::Forget(popups->ShowError(network, std::string(ALBUM_ERROR_TEXT), std::nullopt,
                                     std::string(OK_TEXT), CloseTopPopup, {}, std::nullopt, true),
                   "ShowAlbumError");
}

engine::Task<ResponseStatus> QuarloCollectiblesController::SendGetAlbumDataCommand(
    int32_t albumId, QuarloPopupAddMode) {
    if (waitingForAlbumDataResponse)
        co_return ResponseStatus::FailedSanityCheck;
    // Fetched at every opening: packs won since the last one must show.
    waitingForAlbumDataResponse = true;
    auto request = collectiblesComms.GetAlbumData(albumId);
    const Response response = co_await request;
    // Cleared before the status is looked at, so a failed request does not block later openings.
    waitingForAlbumDataResponse = false;
    if (!response.Success()) {
        ShowAlbumError(response.ResponseStatus());
        co_return response.ResponseStatus();
    }
    // Taken after the await, as a login may have replaced the model meanwhile. The shared pointer
    // keeps this album alive through the sprite loading below.
    const std::shared_ptr<QuarloAlbumModel> album = GetCurrentAlbum();
    if (album &&
        QuarloCollectiblesParser::ParseCollectiblesAlbumData(response.JsonNode(), *album)) {
        // Moves on only after a successful parse. CheckForCompletedItems and both claim commands
        // rely on this id.
        lastOpenAlbumId = album->Id();
        auto sprites = DownloadSpritesForSetsAndCards(lastOpenAlbumId);
        co_await sprites;
    }
    co_return ResponseStatus::Success;
}

engine::Task<std::shared_ptr<QuarloCollectiblesOpenPackModel>>
QuarloCollectiblesController::SendOpenPackCommand(int32_t albumId, int32_t packId) {
    auto request = collectiblesComms.GetOpenPackData(albumId, packId);
    const Response response = co_await request;
    if (!response.Success()) {
        ShowAlbumError(response.ResponseStatus());
        co_return nullptr;
    }
    auto opening = QuarloCollectiblesParser::ParseCollectiblesOpenPackData(response.JsonNode(),
                                                                           packId, albumId);
    if (!opening)
        co_return nullptr;
    auto result = std::make_shared<QuarloCollectiblesOpenPackModel>(std::move(*opening));
    // Applied before the result is returned, so a caller that reads the model afterwards finds the
    // new counters and states.
    OnPackOpened(*result);
    co_return result;
}

engine::Task<std::shared_ptr<QuarloCollectiblesOpenPackModel>>
QuarloCollectiblesController::SendJokerSwapConfirmCommand(int32_t cardId, int32_t setId,
                                                          int32_t packId) {
    const std::shared_ptr<QuarloAlbumModel> album = GetCurrentAlbum();
    if (m_jokerInFlight || !album)
        co_return nullptr;
    // Copied before the await, so the request and its result carry the same album id even if the
    // current album changes.
    const int32_t albumId = album->Id();
    m_jokerInFlight = true;
    auto request = collectiblesComms.GetUseJoker(cardId, setId, packId, albumId);
    const Response response = co_await request;
    m_jokerInFlight = false;
    if (!response.Success()) {
        ShowAlbumError(response.ResponseStatus());
        co_return nullptr;
    }
    // The joker's own pack id goes into the result, and OnPackOpened uses it to take the spent
    // joker out of the album's packs.
    auto opening = QuarloCollectiblesParser::ParseCollectiblesOpenPackData(
        response.JsonNode(), packId, albumId, QuarloCollectiblesComms::CLAIM_JOKER_SWAP);
    if (!opening)
        co_return nullptr;
    auto result = std::make_shared<QuarloCollectiblesOpenPackModel>(std::move(*opening));
    OnPackOpened(*result);
    co_return result;
}

void QuarloCollectiblesController::OnPackOpened(
    const QuarloCollectiblesOpenPackModel& openPackModel) {
    const std::shared_ptr<QuarloAlbumModel> album = GetCurrentAlbum();
    if (!album)
        return;
    // A local copy of the list, which findSet refers to throughout the function.
    const QuarloAlbumModel::Sets sets = album->GetSets();
    const auto findSet = [&sets](int32_t setId) -> std::shared_ptr<QuarloAlbumSetModel> {
        for (const auto& set : sets)
            if (set && set->ID() == setId)
                return set;
        return nullptr;
    };
    for (const auto& setState : openPackModel.GetSetStates()) {
        if (!setState)
            continue;
        const auto set = findSet(setState->SetId);
        if (!set)
            continue;
        // The new state depends on the old one, so each set is read from the model and not taken
        // from the answer alone: "C" turns an InProgress set into Completed but leaves an Awarded
        // one Awarded.
        album->UpdateSetState(StateAfterOpening(set->State(), setState->SetState), set->ID());
    }
    album->UpdateAlbumState(StateAfterOpening(album->State(), openPackModel.AlbumState()));
    for (const auto& drawing : openPackModel.GetCollectibleDrawingsDataCopy()) {
        if (!drawing)
            continue;
        const auto set = findSet(drawing->SetId);
        std::shared_ptr<QuarloAlbumCardModel> card;
        if (set)
            for (const auto& candidate : set->GetSetsCards())
                if (candidate && candidate->ID() == drawing->CardId)
                    card = candidate;
        // Reached for an unknown set as well as an unknown card. Only this drawing is dropped; the
        // others still count.
        if (!card) {
            QuarloLogger::WarnFormat(
                "Album opening drew card {0} of set {1}, which the album lacks", drawing->CardId,
                drawing->SetId);
            continue;
        }
        // Read before the counter rises, or no card would ever be new. A counter of 0 becomes 1
        // and the card is marked new; a counter of 3 becomes 4 and the mark is cleared.
        const bool wasOwned = card->Counter() != 0;
        card->SetCounter(card->Counter() + 1);
        card->SetIsNew(!wasOwned);
    }
    for (const auto& pack : album->GetPacks()) {
        if (pack && pack->PackId == openPackModel.PackId()) {
            // One opening uses up one pack, so only the first match is removed. Leaving the loop
            // at once also avoids stepping on through a list that has just changed.
            album->RemovePack(pack.get());
            break;
        }
    }
    // Runs after all states are updated, so a set completed by this very opening is found. The
    // event follows last, when the model is consistent.
    CheckForCompletedItems();
    UpdateAlbumMainScreenView.Invoke();
}

void QuarloCollectiblesController::CheckForCompletedItems() {
    IAlbumMainView* view = AlbumView();
    const std::shared_ptr<QuarloAlbumModel> album = GetCurrentAlbum();
    if (view == nullptr || !album)
        return;
    // Goes by the state alone and keeps no record of what was handed over: a set is reported at
    // every call until a claim makes it Awarded. The true in the entry marks a set, the false
    // below an album.
    for (const auto& set : album->GetSets())
        if (set && set->State() == AlbumItemState::Completed)
            view->AddCompletedPopup({set->ClientAssetIndex(), set->ID(), true,
                                     GoodCoinsExtensions::GetGoodsCoinsValue(set->Prizes())});
    const std::shared_ptr<QuarloAlbumModel> opened = GetAlbum(lastOpenAlbumId);
    if (opened && opened->State() == AlbumItemState::Completed)
        view->AddCompletedPopup({0, opened->Id(), false,
                                 GoodCoinsExtensions::GetGoodsCoinsValue(opened->AlbumGoods())});
}

engine::Task<void> QuarloCollectiblesController::JokerSwapCardClicked(
    std::shared_ptr<const engine::Sprite> cardSprite,
    std::shared_ptr<QuarloAlbumCardModel> cardModel, std::shared_ptr<QuarloAlbumSetModel> setModel,
    std::shared_ptr<GoodCollectiblePack> jokerCardModel) {
    // The shared pointers are taken by value, so the coroutine itself keeps the card, set and
    // joker alive while the overlay is created, then moves them into Init.
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr)
        co_return;
    auto create =
        popups->CreatePopup(JOKER_SWAP_POPUP_KEY, QuarloPopupAddMode::ShowImmediatelyOverCurrent,
                            true, true, false, false, false);
    engine::GameObject* popup = co_await create;
    IAlbumJokerSwapView* view =
        popup != nullptr ? popup->GetComponent<IAlbumJokerSwapView>() : nullptr;
    if (view == nullptr) {
        QuarloLogger::Error(std::string(JOKER_SWAP_POPUP_KEY) + " could not be created");
        co_return;
    }
    engine::Forget(view->Init(std::move(cardSprite), std::move(cardModel), std::move(setModel),
                              std::move(jokerCardModel)),
                   "AlbumJokerSwapView.Init");
}

engine::Task<void> QuarloCollectiblesController::CollectCompletedSet(int32_t setId) {
    auto request = collectiblesComms.GetClaimSetGoods(lastOpenAlbumId, setId);
    const Response response = co_await request;
    // On a failed request or an unreadable balance the model is not touched, so the set stays
    // Completed and can be claimed again.
    if (!response.Success())
        co_return;
    const std::optional<int64_t> balance = QuarloCollectiblesParser::ParseCompletedItemPrizes(
        response, QuarloCollectiblesComms::CLAIM_SET_GOODS);
    if (!balance)
        co_return;
    // Marked before OnPrizeClaimed, so views that refresh on its event already see the set as
    // Awarded.
    if (const auto album = GetCurrentAlbum())
        album->UpdateSetState(AlbumItemState::Awarded, setId);
    OnPrizeClaimed(*balance);
}

engine::Task<void> QuarloCollectiblesController::CollectCompletedAlbum() {
    auto request = collectiblesComms.GetClaimAlbumGoods(lastOpenAlbumId);
    const Response response = co_await request;
    if (!response.Success())
        co_return;
    const std::optional<int64_t> balance = QuarloCollectiblesParser::ParseCompletedItemPrizes(
        response, QuarloCollectiblesComms::CLAIM_ALBUM_GOODS);
    if (!balance)
        co_return;
    // As with a set, the state changes only once the balance has been read, and before the views
    // are told.
    if (const auto album = GetCurrentAlbum())
        album->UpdateAlbumState(AlbumItemState::Awarded);
    OnPrizeClaimed(*balance);
}

void QuarloCollectiblesController::OnPrizeClaimed(int64_t newBalance) {
    // The server sends the whole balance, not the amount won: with 1200 coins and a prize of 500
    // the answer holds 1700, and that value replaces the old one.
    if (QuarloPlatformUserModel* user = QO::M().User())
        user->SetCoins(newBalance);
    if (IAlbumMainView* view = AlbumView())
        engine::Forget(view->OnPrizeClaimed(), "AlbumMainView.OnPrizeClaimed");
    UpdateAlbumMainScreenView.Invoke();
}

std::shared_ptr<QuarloAlbumModel> QuarloCollectiblesController::GetAlbum(int32_t id) const {
    return m_collectiblesModel.GetAlbum(id, false);
}

std::shared_ptr<QuarloAlbumModel> QuarloCollectiblesController::GetCurrentAlbum() const {
    return m_collectiblesModel.GetCurrentAlbum(false);
}

engine::Task<void> QuarloCollectiblesController::DownloadSpritesForSetsAndCards(
    int32_t clientAssetId) {
    // The argument is looked up as an album id, and SendGetAlbumDataCommand passes
    // lastOpenAlbumId. An unknown id loads nothing.
    if (const auto album = GetAlbum(clientAssetId))
        albumSpriteHolder.LoadSpritesForSetsAndCards(*album);
    co_return;
}

IAlbumMainView* QuarloCollectiblesController::AlbumView() const {
    engine::Component* component = m_albumView.Get();
    // The reference holds the engine component, so the interface has to be recovered by a cast;
    // the result is null if the component does not implement it.
    return component != nullptr ? dynamic_cast<IAlbumMainView*>(component) : nullptr;
}

void QuarloCollectiblesController::SetAlbumView(IAlbumMainView* view) {
    // Stores the view's component, not the interface pointer, so that AlbumView() can notice when
    // the popup is gone. Passing null clears the reference.
    m_albumView =
        engine::Ref<engine::Component>(view != nullptr ? &view->ViewComponent() : nullptr);
}
