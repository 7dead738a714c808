#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Json.h"

#include "support/TestHttpPeer.h"

class FakePurchaseServer;

// The game server's REST commands on a TestHttpPeer: enough of the server
// for the client to sign in and run its start-up against loopback, in tests
// and behind gondel-peer.
//
// Each command has one handler that gets the request and its JSON body and
// returns the command's answer object; the server wraps it in the answer
// envelope {command: answer}. Success(...) adds "sts" "S", Failure(...) an
// error status with "eNr" and "msg". Commands live at "/" + [prefix "/"] +
// command, as the REST client sends them. Later features add their commands
// with Handle.
//
//   FakeGameServer server(peer);                  // login and the user's commands
//   server.Player()["cBe"] = 500;                 // before the login
//   server.Handle("getPlayerStats", [](auto&, auto&) { return FakeGameServer::Success({}); });
//
// The server lives on the peer's threads: its operations lock, and the
// documents it hands out are copies. It must outlive the peer's serving
// (stop the peer before destroying it).
class FakeGameServer {
public:
    using Body = engine::Json;
    // Returns the command's answer object (without the envelope).
    using CommandHandler = std::function<engine::Json(const TestHttpPeer::Request&, const Body&)>;

    // Registers the default commands on peer: "login" (refused with
    // SOCIAL_LINK_UNVERIFIED when a social id "eUy", "eUy2" or "eUy3" comes
    // without its token "eTn", "eTn2" or "eTn3"), "updateUserInfo"
    // (a "nie" text and an "avr" {"id", "gEr"} of texts go into the login's
    // "plr", so the next login returns them),
    // "saveAdsData", the bug report "saveLog", "getPlayerStats" (on the user host and under
    // "game/playerstats"), "getActiveGame" (under "game/status"),
    // "trackEvent" (a new "tTId" from FIRST_TRANSACTION_ID on) and the bonus
    // claims "claimBonusPrize" and "claimDynamicBonus" (no goods, the
    // player's coins, the login's, as "cBe").
    // Also the in-app-message command "ims" (see SetImsReply) and the goods
    // exchange "imsExchange" of the login document's exchange offers (see
    // Exchange).
    // And the purchase commands (Purchases()), the pre-game popup's data
    // "getPreGamePopupData" (under "game/pregamepopup", DefaultPreGameData)
    // and the momentum cheat "setMomentumWinGames" (under "lobby/cheat", a
    // success).
    // And the unique level "getLevelData" (under "game/levels"): level "N",
    // a buy-in of 100 coins, "mpr" 1, "strs" 0, whatever the table.
    explicit FakeGameServer(TestHttpPeer& peer);
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    // Answers command (under prefix, when given) with handler, replacing an
    // earlier handler of the same path.
    void Handle(const std::string& command, CommandHandler handler, const std::string& prefix = "");
    // Holds the answers of command (under prefix) back for realMs of real
    // time (0: at once again), cut short when the peer stops: a server too
    // slow for the client's time-out.
    void DelayAnswers(const std::string& command, int realMs, const std::string& prefix = "");
    // Answers command with this answer object every time.
    void AnswerWith(const std::string& command, engine::Json answer,
                    const std::string& prefix = "");

    // The login answer's object (without the envelope) the login command
    // sends, with "sts" "S": every member of "plr", a daily bonus claimed
    // today (FakeBonusClaims::DailyBonus(1, false, 12 h)) and the other
    // sections empty. Edit it under the lock with EditLogin.
    void EditLogin(const std::function<void(engine::Json& login)>& edit);
    engine::Json Login() const;
    // A shortcut: edits "plr" of the login document.
    void SetPlayer(const std::string& key, engine::Json value);
    // Adds to the login's lobby a copy of its first table under tableId
    // (the table of an unfinished match the lobby must know); nothing when
    // a table of that id is listed already.
    void AddLobbyTable(int tableId);

    // The in-app-message command "ims" (registered by the constructor): each
    // body is recorded (Received("ims")) and answered with {"ims": document}
    // of the last SetImsReply ({} before one). RefuseIms answers
    // Failure(errorNumber) instead; DropIms closes the connection without an
    // answer. A later SetImsReply answers again.
    void SetImsReply(engine::Json document);
    void RefuseIms(int errorNumber = 1);
    void DropIms();
    // Replaces the "ims" section of the login answer.
    void SetLoginIms(engine::Json document);
    // A JSON file read in the order it is written (a JSON null when the file
    // is missing or not JSON; tests read fixtures with support/ImsFixtures.h,
    // which fails on a missing one).
    static engine::Json ReadJsonFile(const std::string& path);

    // The spin offer's "eRIx" as the game server writes it: plainText
    // ("4|...") enciphered with AES-256-CBC and PKCS7 under the key and IV
    // (hex digits), in Base64. Empty for a key or IV of the wrong size.
    static std::string EncipherSpinPrize(std::string_view plainText, std::string_view keyHex,
                                         std::string_view ivHex);
    // The key and IV of the spin prize index of the "Local" environment of
    // the configuration file at configPath; empty texts when it has none.
    static std::pair<std::string, std::string> SpinPrizeKeyOf(const std::string& configPath);
    // Enciphers, in place, the "eRIx" plain text of every action of every
    // "SA" zone of an in-app-message document, as the server sends it.
    static void EncipherSpinPrizes(engine::Json& document, std::string_view keyHex,
                                   std::string_view ivHex);

    // With a key (non-empty), every request that carries a signature ("utp"
    // and "Digest") is checked as the game server does: the Digest must be
    // Base64 of SHA-1 of body + key + utp, else the command is refused
    // (HTTP 403, Failure(SIGNATURE_REFUSED)) and not recorded. Empty checks
    // nothing (the default).
    void SetSigningKey(std::string key);
    // Commands the game server takes only signed: with a key set, one of them
    // that comes without "Digest" and "utp" is refused like a wrong digest.
    // Each is a command under its prefix, as its path reads ("race/collectPrize",
    // "getTranslations"); empty (the default) refuses no unsigned command.
    void SetSignedCommands(std::set<std::string> commands);
    static constexpr int SIGNATURE_REFUSED = 403;
    static constexpr int SOCIAL_LINK_UNVERIFIED = 46;

    // The purchase commands on this server.
    FakePurchaseServer& Purchases() { return *m_purchases; }

    // Whether r's signature is the key's; a request without one passes unless
    // its command is a signed one (SetSignedCommands).
    bool SignatureAccepted(const TestHttpPeer::Request& r) const;

    // The bodies the server received for command (under prefix), oldest first.
    std::vector<Body> Received(const std::string& command, const std::string& prefix = "") const;

    static constexpr int FIRST_TRANSACTION_ID = 7001;

    static std::string PathOf(const std::string& command, const std::string& prefix = "");
    static engine::Json Success(engine::Json answer = engine::Json::object());
    static engine::Json Failure(int errorNumber, const std::string& message = "");
    // The default login document.
    static engine::Json DefaultLogin();
    // The "trs" file map the default "getTranslations" answers with: the
    // translation files under tests/fixtures/peer/cdn (served as "/cdn").
    static engine::Json DefaultTranslations();
    // The default "getPreGamePopupData" answer object: momentum "I" at 1 of
    // 5 (minimum level 3), boosters of types 1, 2 and 3 with counts 2, 0
    // and 1 (symbols "LK", "LD2", "LC", "A" and "R", level 1), "iGBBs" 0,
    // "lBt" 1.
    static engine::Json DefaultPreGameData();

    // From now on "claimBonusPrize" of the level-up bonus ("bTe" 3) awards
    // a coins good of coins and adds them to the player's coins, the login's
    // "cBe", which it answers as "cBe": each claim on the balance of the one
    // before, and the next login with them (0: the default claim again). The
    // level-up of a match's "F2" holds the same.
    void SetLevelUpClaimCoins(int64_t coins);
    // From now on every "claimBonusPrize" goes to answer first: its answer
    // object when it gives one (for the claims it knows), else the default
    // claim above. Called on the peer's thread, outside the server's lock.
    using ClaimAnswer = std::function<std::optional<engine::Json>(const Body&)>;
    void SetBonusClaimAnswer(ClaimAnswer answer);
    // A match played (won or not) counts in the statistics "getPlayerStats"
    // answers from now on ("nGs" games, "wGs" won), as the game server
    // keeps them. Thread-safe: a match script calls it from its peer's thread.
    void CountGame(bool won);

    // The "imsExchange" answer: the exchange action (id 90) of the login's
    // "ims" document whose first value is the request's "aVe" "vae" is paid
    // from the player's coins and gems ("cBe", "gBe" of "plr", which the next
    // login reads) and answered with the document, the cost goods' new
    // balances "cGs" and the action's goods "rGs". An unknown offer, or one
    // the player cannot pay, is refused.
    engine::Json Exchange(const Body& body);

private:
    // The request's body (null when it is not JSON), recorded under path.
    Body Receive(const std::string& path, const TestHttpPeer::Request& request);

    TestHttpPeer& m_peer;
    mutable std::mutex m_mutex;
    engine::Json m_login;
    std::string m_signingKey;
    std::set<std::string> m_signedCommands;
    std::map<std::string, std::vector<Body>> m_received;
    std::map<std::string, int> m_delaysMs;
    int m_nextTransactionId = FIRST_TRANSACTION_ID;
    enum class ImsMode { Answer, Refuse, Drop };
    ImsMode m_imsMode = ImsMode::Answer;
    engine::Json m_imsReply = engine::Json::object();
    int m_imsErrorNumber = 1;
    std::unique_ptr<FakePurchaseServer> m_purchases;
    int64_t m_levelUpClaimCoins = 0;
    ClaimAnswer m_claimAnswer;
    int32_t m_gamesPlayed = 0;
    int32_t m_gamesWon = 0;
};
