#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "race/comms/IRaceComms.h"
#include "race/model/RaceMetaParams.h"

class IContentContainerGameAdapter;
class ICommsGameAdapter;
class IGeneralGameAdapter;
class IGoodsGameAdapter;
class IHapticsGameAdapter;
class IIMSGameAdapter;
class IPopupGameAdapter;
class ISoundsGameAdapter;

// The race feature's one controller: made by Initialize with the host
// game's adapters and the race server's host, reached through Instance().
// It keeps the race comms and the last-seen states of the race views (what
// the player last saw of a race in a view context), in the device's stored
// settings (engine::Prefs) under
//   "RaceMeta_" + user id + "_" + race id + "_" + context
// and in a map for the run.
//
// One per world: the end of the world forgets it. The adapters are not
// owned and must outlive it. Main thread only.
class QuarloRaceController {
public:
    static constexpr const char* EMPTY_JSON_OBJECT = "{}";
    static constexpr const char* META_KEY = "RaceMeta_{0}_{1}_{2}";

    // The controller, or null before Initialize.
    static QuarloRaceController* Instance();
    // Makes the controller and its comms (a RaceRestImpl on hostUrl). A
    // second call only warns: the first controller and its adapters stay.
    static void Initialize(IGeneralGameAdapter* generalGameAdapter,
                           IContentContainerGameAdapter* contentContainerGameAdapter,
                           ISoundsGameAdapter* soundsGameAdapter,
                           IGoodsGameAdapter* goodsGameAdapter,
                           IHapticsGameAdapter* hapticsGameAdapter,
                           IPopupGameAdapter* popupGameAdapter, ICommsGameAdapter* commsGameAdapter,
                           std::optional<std::string> hostUrl, IIMSGameAdapter* imsGameAdapter);

    IGeneralGameAdapter* GeneralGameAdapter() const { return m_generalGameAdapter; }
    IGoodsGameAdapter* GoodsGameAdapter() const { return m_goodsGameAdapter; }
    ICommsGameAdapter* CommsGameAdapter() const { return m_commsGameAdapter; }
    IIMSGameAdapter* IMSGameAdapter() const { return m_imsGameAdapter; }
    IRaceComms& Comms() const { return *m_comms; }

    // What the player last saw of the race in the context: the run's state,
    // else the stored one, else the defaults. A stored text that is not a
    // state is logged (Warn, with its key) and read as none. The result is
    // the caller's: changing it changes neither the map nor the store.
    RaceMetaParams GetLastViewedRaceState(int32_t raceId, const std::string& context = "");
    // Stores a new last-seen state, in the store and the map.
    void SaveLastVisibleRaceState(
        int32_t raceId, int32_t progress, int32_t placement, RaceStatus raceStatus,
        std::vector<RaceParticipantMetaParams> lastSawParticipantsMetaParams,
        const std::string& context = "");
    // The stored key of the signed-in user's state of the race in the
    // context (without context it ends with "_").
    std::string GetRaceMetaKey(int32_t raceId, const std::string& context = "") const;

private:
    QuarloRaceController() = default;

    IGeneralGameAdapter* m_generalGameAdapter = nullptr;
    IContentContainerGameAdapter* m_contentContainerGameAdapter = nullptr;
    ISoundsGameAdapter* m_soundsGameAdapter = nullptr;
    IGoodsGameAdapter* m_goodsGameAdapter = nullptr;
    IHapticsGameAdapter* m_hapticsGameAdapter = nullptr;
    ICommsGameAdapter* m_commsGameAdapter = nullptr;
    IIMSGameAdapter* m_imsGameAdapter = nullptr;
    std::unique_ptr<IRaceComms> m_comms;
    std::map<std::string, RaceMetaParams> m_lastSeenStates;
};
