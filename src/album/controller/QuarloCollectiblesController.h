#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "album/AlbumSpriteHolder.h"
#include "album/IAlbumMainView.h"
#include "album/comms/QuarloCollectiblesComms.h"
#include "album/comms/QuarloCollectiblesParser.h"
#include "album/model/QuarloCollectiblesModel.h"
#include "album/model/QuarloCollectiblesOpenPackModel.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/rest/Response.h"
#include "platform/user/LoginActionRegistration.h"

class GoodCollectiblePack;
class QuarloAlbumCardModel;
class QuarloAlbumModel;
class QuarloAlbumSetModel;
namespace engine {
class Sprite;
}

// The album's one logic object: fetches the album list after each login,
// opens the album popup, applies pack openings and joker uses, claims set and
// album prizes, and owns the album model tree. Views reach it through
// Instance() and hear of changes by its two events and by the calls it makes
// on the album popup's view (IAlbumMainView).
//
// Made by the first caller of Instance() (the lobby's album button) and kept
// for the world's life; its login hook runs at priority 100. The data is the
// signed-in user's: a login as another user empties the model and fetches the
// list again, and every opening of the album fetches its data again. Main
// thread only; awaits resume there.
class QuarloCollectiblesController {
public:
    static constexpr uint16_t LOGIN_PRIORITY = 100;
    static constexpr const char* ALBUM_POPUP_KEY = "AlbumPopup";
    static constexpr const char* JOKER_SWAP_POPUP_KEY = "JokerSwapOverlay";
    static constexpr const char* NO_ALBUM_TEXT =
        "Albums are not available right now. Please try again later.";
    static constexpr const char* ALBUM_ERROR_TEXT =
        "The album cannot be opened right now. Please try again later.";
    static constexpr const char* OK_TEXT = "OK";

    // The controller, made on first access.
    static QuarloCollectiblesController& Instance();
    // The controller when one was made, or null.
    static QuarloCollectiblesController* Existing();

    QuarloCollectiblesController();
    virtual ~QuarloCollectiblesController();
    QuarloCollectiblesController(const QuarloCollectiblesController&) = delete;
    QuarloCollectiblesController& operator=(const QuarloCollectiblesController&) = delete;

    // Raised after every attempt to fetch the album list.
    engine::Event<> OnAlbumsListLoaded;
    // Raised after an opening, a joker use or a claim changed the model.
    engine::Event<> UpdateAlbumMainScreenView;

    // The login hook: starts GetLiveAlbums (a login as another user first
    // empties the model). The answer is not read.
    virtual void OnLogin(const Response& response);
    // Fetches the album list unless the model holds an active album; raises
    // OnAlbumsListLoaded after success and failure alike (not after an answer
    // that cannot be parsed).
    engine::Task<void> GetLiveAlbums();
    // Replaces the model by the answer's albums when "aALt" holds any. False,
    // with the model unchanged, when a list cannot be parsed (the parser's
    // Error line).
    bool ParseAlbumListData(const engine::Json* responseData);
    // Whether a list fetch has ended for the signed-in user: a lobby button
    // made after it reads the model at once.
    bool AlbumsListArrived() const { return m_listArrived; }

    // The error popup without an album; else the album data, then
    // "AlbumPopup" at the end of the queue with the completed entries.
    // addMode is not used.
    engine::Task<void> ShowAlbum(QuarloPopupAddMode addMode);
    // FailedSanityCheck while one is in flight (nothing sent); the error
    // popup on failure; the pictures loaded after the data.
    engine::Task<ResponseStatus> SendGetAlbumDataCommand(int32_t albumId,
                                                         QuarloPopupAddMode addMode);
    // The applied opening, or null (with the error popup) on failure.
    engine::Task<std::shared_ptr<QuarloCollectiblesOpenPackModel>> SendOpenPackCommand(
        int32_t albumId, int32_t packId);
    // As an opening with the joker's pack; null without sending while a joker
    // use is under way, so one joker is never spent twice.
    engine::Task<std::shared_ptr<QuarloCollectiblesOpenPackModel>> SendJokerSwapConfirmCommand(
        int32_t cardId, int32_t setId, int32_t packId);
    // The card view's swap button: "JokerSwapOverlay" over the album, then
    // its view's Init with the card's art, the card, its set and the joker
    // (started, not awaited). An overlay that cannot be made is dropped with
    // an Error line.
    engine::Task<void> JokerSwapCardClicked(std::shared_ptr<const engine::Sprite> cardSprite,
                                            std::shared_ptr<QuarloAlbumCardModel> cardModel,
                                            std::shared_ptr<QuarloAlbumSetModel> setModel,
                                            std::shared_ptr<GoodCollectiblePack> jokerCardModel);
    engine::Task<void> CollectCompletedSet(int32_t setId);
    engine::Task<void> CollectCompletedAlbum();
    // Applies an opening to the current album, queues what it completed and
    // raises UpdateAlbumMainScreenView.
    void OnPackOpened(const QuarloCollectiblesOpenPackModel& openPackModel);
    // Hands the album view each completed set, then the completed album.
    void CheckForCompletedItems();
    // Sets the coins balance, tells the album view (when it still lives),
    // then raises UpdateAlbumMainScreenView.
    void OnPrizeClaimed(int64_t newBalance);

    std::shared_ptr<QuarloAlbumModel> GetAlbum(int32_t id) const;
    std::shared_ptr<QuarloAlbumModel> GetCurrentAlbum() const;
    std::shared_ptr<QuarloAlbumModel> AlbumModel() const { return GetCurrentAlbum(); }
    std::shared_ptr<QuarloAlbumModel> LastOpenedAlbumModel() const {
        return GetAlbum(lastOpenAlbumId);
    }
    engine::Task<void> DownloadSpritesForSetsAndCards(int32_t clientAssetId);

    const QuarloCollectiblesModel& CollectiblesModel() const { return m_collectiblesModel; }
    void SetCollectiblesModel(QuarloCollectiblesModel model) {
        m_collectiblesModel = std::move(model);
    }
    // The view of the album popup last created; null once it is gone.
    IAlbumMainView* AlbumView() const;
    // Keeps view (held by Ref) as the album popup's view; ShowAlbum sets it.
    void SetAlbumView(IAlbumMainView* view);
    int32_t LastOpenAlbumId() const { return lastOpenAlbumId; }

private:
    void ShowAlbumError(ResponseStatus status);

    AlbumSpriteHolder& albumSpriteHolder;
    QuarloCollectiblesParser quarloCollectiblesParser;
    QuarloCollectiblesComms collectiblesComms;
    QuarloCollectiblesModel m_collectiblesModel;
    engine::Ref<engine::Component> m_albumView;
    int32_t lastOpenAlbumId = 0;
    bool waitingForAlbumDataResponse = false;
    bool m_jokerInFlight = false;
    bool m_listArrived = false;
    // The user the model was fetched for (nullopt before a login).
    std::optional<int64_t> m_modelUserId;
    LoginActionRegistration m_login;
};
