/*
 * Plays a game server on a TestHttpPeer: the constructor registers the commands, and later calls
 * change what they answer. A POST registered through Handle passes SignatureAccepted, is parsed
 * and recorded by Receive, then goes to its handler, whose result is wrapped under the command's
 * name. The player's state lives in one login document, m_login, which claims and exchanges edit,
 * so their effects show in later answers. m_mutex guards that document, the scripted settings and
 * the recorded bodies. Handlers run without the lock held, because they call members that take it
 * themselves.
 */
#include "support/fake_server/FakeGameServer.h"

#include <fstream>
#include <iterator>

#include <openssl/evp.h>

#include "engine/net/Base64.h"
#include "engine/net/Sha1.h"
#include "support/fake_server/FakeBonusClaims.h"
#include "support/fake_server/FakePurchaseServer.h"

// The handlers capture this and the peer keeps them, so the server must stay at its address and no
// request may reach the peer once it is gone.
FakeGameServer::FakeGameServer(TestHttpPeer& peer) : m_peer(peer), m_login(DefaultLogin()) {
    Handle("login", [this](const TestHttpPeer::Request&, const Body& body) {
        // The server links a social account only when it can verify it: an
        // id without its provider's token is refused.
        const std::pair<const char*, const char*> links[] = {
            {"eUy", "eTn"}, {"eUy2", "eTn2"}, {"eUy3", "eTn3"}};
        for (const auto& [id, token] : links) {
            // A missing, non-string or empty token counts as no token. A body with "eUy" "x" and
            // "eTn" "" is refused, while one without social ids passes the loop and gets the
            // login. The contains test comes first because reading an absent key of a const
            // document is not allowed.
            const bool hasToken = body.contains(token) && body[token].is_string() &&
                                  !body[token].get<std::string>().empty();
            if (body.contains(id) && !hasToken)
                return Failure(SOCIAL_LINK_UNVERIFIED, "social id without its token");
        }
        // This is the document as it stands now, so coins claimed or a name set since the last
        // login are in it.
        return Login();
    });
    Handle("updateUserInfo", [this](const TestHttpPeer::Request&, const Body& body) {
        // The name and the avatar are checked independently. A member of the wrong shape is
        // ignored and the command still succeeds, so one request can change both, one or neither.
        if (body.contains("nie") && body["nie"].is_string())
            SetPlayer("nie", body["nie"]);
        // A well-formed avatar choice is what the next login returns.
        if (body.contains("avr") && body["avr"].is_object() && body["avr"].contains("id") &&
            body["avr"]["id"].is_string() && body["avr"].contains("gEr") &&
            body["avr"]["gEr"].is_string())
            SetPlayer("avr", {{"id", body["avr"]["id"]}, {"gEr", body["avr"]["gEr"]}});
        return Success();
    });
    // One handler serves both "getPlayerStats" paths registered below. The two counts come from
    // CountGame; the other members are fixed.
    const auto stats = [this](const TestHttpPeer::Request&, const Body&) {
        std::lock_guard lock(m_mutex);
        return Success({{"lFGs", engine::Json::array()},
                        {"nGs", m_gamesPlayed},
                        {"wGs", m_gamesWon},
                        {"mPGp", 0},
                        {"lWSk", 0},
                        {"cWSk", 0}});
    };
    Handle("saveAdsData", [](const TestHttpPeer::Request&, const Body&) { return Success(); });
    Handle("saveLog", [](const TestHttpPeer::Request&, const Body&) { return Success(); });
    // Every tracking event is answered with a new transaction id.
    Handle("trackEvent", [this](const TestHttpPeer::Request&, const Body&) {
        // The id is read and advanced under one lock, so two events cannot get the same number.
        std::lock_guard lock(m_mutex);
        return Success({{"tTId", m_nextTransactionId++}});
    });
    // The bonus claims award nothing and keep the player's coins.
    const auto claim = [this](const TestHttpPeer::Request&, const Body&) {
        // Login locks and returns a copy, so this lambda must run without m_mutex held. A player
        // without "cBe" is answered 0.
        const engine::Json coins = Login()["plr"].value("cBe", engine::Json(0));
        return Success({{"rGs", engine::Json::array()}, {"cBe", coins}});
    };
    // The claim lambda is captured by value because it is a local of the constructor, while this
    // handler is called long after the constructor has returned.
    Handle("claimBonusPrize", [this, claim](const TestHttpPeer::Request& r, const Body& body) {
        int64_t levelUpCoins = 0;
        ClaimAnswer answer;
        {
            // The settings are copied out under the lock and used after it is released: the
            // scripted answer may then call back into the server, and Login and EditLogin below
            // can take the lock themselves.
            std::lock_guard lock(m_mutex);
            levelUpCoins = m_levelUpClaimCoins;
            answer = m_claimAnswer;
        }
        // A scripted answer comes first and is sent as it is, with no change to the balance. When
        // it returns nullopt, the claim goes on to the built-in answers.
        if (answer)
            if (std::optional<engine::Json> answered = answer(body))
                return *answered;
        // Only a "bTe" of 3 can earn the coins of SetLevelUpClaimCoins. With that amount at 0,
        // such a claim is answered like the others and awards nothing.
        const bool levelUp = body.is_object() && body.value("bTe", engine::Json(0)) == 3;
        if (!levelUp || levelUpCoins == 0)
            return claim(r, body);
        // The award goes into the player's balance, which the next claim and
        // the next login start from, as the game server keeps it.
        int64_t balance = 0;
        // The balance is read and written in one EditLogin, so no other change can slip in
        // between. With the default 10000 coins and an award of 500, the login and the answer's
        // "cBe" both become 10500. A balance that is not an integer counts as 0.
        EditLogin([&](engine::Json& login) {
            engine::Json& coins = login["plr"]["cBe"];
            balance = (coins.is_number_integer() ? coins.get<int64_t>() : 0) + levelUpCoins;
            coins = balance;
        });
        return Success(
            {{"rGs", engine::Json::array({{{"gTe", "C"}, {"id", 0}, {"quy", levelUpCoins}}})},
             {"cBe", balance}});
    });
    Handle("claimDynamicBonus", claim);
    // The in-app-message goods exchange of the login document's offers.
    Handle("imsExchange",
           [this](const TestHttpPeer::Request&, const Body& body) { return Exchange(body); });
    // One recharge: an energy good of the login's "pos".
    Handle("claimEnergy", [this](const TestHttpPeer::Request&, const Body&) {
        // The amount is read per request, so an edited "pos" takes effect at once. The claim
        // itself leaves the login document unchanged.
        const engine::Json amount = Login()["eny"].value("pos", engine::Json(1));
        return Success(
            {{"rGs", engine::Json::array({{{"gTe", "EG"}, {"id", 0}, {"quy", amount}}})}});
    });
    Handle("getPlayerStats", stats);
    // Received keys its records by full path, so requests here are listed under the prefix
    // "game/playerstats", apart from those without one.
    Handle("getPlayerStats", stats, "game/playerstats");
    Handle(
        "getActiveGame",
        [](const TestHttpPeer::Request&, const Body&) { return Failure(1, "no game"); },
        "game/status");
    AnswerWith("getTranslations", Success({{"trs", DefaultTranslations()}}));
    // Straight on the peer, as a dropped answer is no answer object.
    m_peer.On("POST", PathOf("ims"), [this](const TestHttpPeer::Request& r) {
        // This route does not go through Handle, so it has to check the signature and record the
        // body itself. DelayAnswers has no effect on it, since the delay is applied in Handle.
        if (!SignatureAccepted(r))
            return TestHttpPeer::Json(
                403, engine::Json{{"ims", Failure(SIGNATURE_REFUSED, "signature refused")}});
        // Recording comes before the mode is looked at, so a dropped or refused request still
        // shows in Received. It must also precede the lock below, because Receive takes the same
        // mutex.
        Receive(PathOf("ims"), r);
        std::lock_guard lock(m_mutex);
        switch (m_imsMode) {
            case ImsMode::Drop:
                return TestHttpPeer::CloseWithoutAnswer();
            case ImsMode::Refuse:
                return TestHttpPeer::Json(
                    200, engine::Json{{"ims", Failure(m_imsErrorNumber, "refused")}});
            case ImsMode::Answer:
                break;
        }
        // The document sits two levels deep: the outer "ims" is the command's name, as in other
        // answers, and the inner one is the member beside "sts".
        return TestHttpPeer::Json(200, engine::Json{{"ims", Success({{"ims", m_imsReply}})}});
    });
    // Built from this server and its peer after the members it may use have been constructed.
    m_purchases = std::make_unique<FakePurchaseServer>(*this, m_peer);
    // Every table's unique level: normal, with the coins buy-in of the
    // default login's first table, which its coins cover.
    AnswerWith("getLevelData",
               Success({{"lvl", "N"},
                        {"bgl", engine::Json::array({{{"gTe", "C"}, {"id", 0}, {"quy", 100}}})},
                        {"mpr", 1},
                        {"strs", 0}}),
               "game/levels");
    // The pre-game popup's data: momentum in progress (1 of 5) and the three
    // boosters, the second out of stock.
    AnswerWith("getPreGamePopupData", DefaultPreGameData(), "game/pregamepopup");
    AnswerWith("setMomentumWinGames", Success(), "lobby/cheat");
}

// Defined in this file, where FakePurchaseServer is a complete type, as a std::unique_ptr needs in
// order to destroy one.
FakeGameServer::~FakeGameServer() = default;

// Answering, refusing and dropping are one mode, so the latest of SetImsReply, RefuseIms and
// DropIms decides what "ims" requests get. This call also ends an earlier refusal or drop.
void FakeGameServer::SetImsReply(engine::Json document) {
    std::lock_guard lock(m_mutex);
    m_imsReply = std::move(document);
    m_imsMode = ImsMode::Answer;
}

void FakeGameServer::RefuseIms(int errorNumber) {
    std::lock_guard lock(m_mutex);
    m_imsErrorNumber = errorNumber;
    m_imsMode = ImsMode::Refuse;
}

void FakeGameServer::DropIms() {
    std::lock_guard lock(m_mutex);
    m_imsMode = ImsMode::Drop;
}

// Sets the offers inside the login document, which is where Exchange looks for its actions. The
// reply of the "ims" command is separate and is set by SetImsReply. Moving from document is fine
// because EditLogin runs the edit exactly once.
void FakeGameServer::SetLoginIms(engine::Json document) {
    EditLogin([&](engine::Json& login) { login["ims"] = std::move(document); });
}

namespace {

std::vector<unsigned char> FromHex(std::string_view hex) {
    std::vector<unsigned char> bytes;
    // Digits are taken in pairs and an unpaired last one is dropped: "0aff1" gives the two bytes
    // 0x0a and 0xff. Callers must check the length of the result.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(
            static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

}  // namespace

std::string FakeGameServer::EncipherSpinPrize(std::string_view plainText, std::string_view keyHex,
                                              std::string_view ivHex) {
    const std::vector<unsigned char> key = FromHex(keyHex);
    const std::vector<unsigned char> iv = FromHex(ivHex);
    // AES-256-CBC takes a 32-byte key and a 16-byte vector, that is 64 and 32 hex digits. OpenSSL
    // reads these sizes through bare pointers, so a shorter buffer must not get past this test.
    if (key.size() != 32 || iv.size() != 16)
        return "";
    // Padding adds 1 to 16 bytes, so 32 spare bytes are enough. A text of 20 bytes becomes 32:
    // EncryptUpdate writes the first full block of 16 and EncryptFinal the padded second one.
    std::vector<unsigned char> out(plainText.size() + 32);
    int written = 0;
    int last = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // The calls are chained so that a failure skips the rest. The context is freed after the
    // chain, on success and failure alike.
    const bool ok =
        EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) == 1 &&
        EVP_EncryptUpdate(context, out.data(), &written,
                          reinterpret_cast<const unsigned char*>(plainText.data()),
                          static_cast<int>(plainText.size())) == 1 &&
        EVP_EncryptFinal_ex(context, out.data() + written, &last) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!ok)
        return "";
    // Cut to the bytes really written before encoding, or the unused end of the buffer would
    // become part of the Base64 text.
    out.resize(static_cast<size_t>(written + last));
    return engine::Base64::Encode(std::span<const uint8_t>(out.data(), out.size()));
}

std::pair<std::string, std::string> FakeGameServer::SpinPrizeKeyOf(const std::string& configPath) {
    // An unreadable or malformed file comes back as null, which leads to an empty list and so to a
    // pair of empty strings. EncipherSpinPrize answers "" for such a pair.
    const engine::Json config = ReadJsonFile(configPath);
    const engine::Json envs =
        config.is_object() ? config.value("envs", engine::Json::object()) : engine::Json::object();
    // The first environment named "Local" wins. If it lacks one of the two members, that half of
    // the pair is empty.
    for (const engine::Json& env : envs.value("envsList", engine::Json::array()))
        if (env.is_object() && env.value("name", std::string()) == "Local")
            return {env.value("encryptionPhpKeyHex", std::string()),
                    env.value("encryptionPhpIvHex", std::string())};
    return {};
}

// Works in place and leaves no mark on what it has enciphered, so call it once per document: a
// second call would encipher the cipher text again. With a key or vector of the wrong length the
// prizes become empty strings.
void FakeGameServer::EncipherSpinPrizes(engine::Json& document, std::string_view keyHex,
                                        std::string_view ivHex) {
    if (!document.is_object() || !document.contains("iZMp") || !document["iZMp"].is_object())
        return;
    for (auto& [id, zone] : document["iZMp"].items()) {
        // Zones of another "tId", and those without an action list, are left as they are.
        if (!zone.is_object() || zone.value("tId", std::string()) != "SA" ||
            !zone.contains("acs") || !zone["acs"].is_array())
            continue;
        for (engine::Json& action : zone["acs"]) {
            if (!action.is_object() || !action.contains("dCt") || !action["dCt"].is_object())
                continue;
            engine::Json& content = action["dCt"];
            if (content.contains("eRIx") && content["eRIx"].is_string())
                content["eRIx"] =
                    EncipherSpinPrize(content["eRIx"].get<std::string>(), keyHex, ivHex);
        }
    }
}

engine::Json FakeGameServer::ReadJsonFile(const std::string& path) {
    // A file that cannot be opened reads as empty text. That is not valid JSON, so a missing file
    // and a malformed one both give null instead of an exception.
    std::ifstream in(path);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::Json document = engine::Json::parse(text, nullptr, false);
    return document.is_discarded() ? engine::Json() : document;
}

std::string FakeGameServer::PathOf(const std::string& command, const std::string& prefix) {
    // "login" without a prefix gives "/login"; "getActiveGame" with "game/status" gives
    // "/game/status/getActiveGame". Registration, delays and records share this form, so a command
    // must be named with the same prefix in all of them.
    return prefix.empty() ? "/" + command : "/" + prefix + "/" + command;
}

void FakeGameServer::Handle(const std::string& command, CommandHandler handler,
                            const std::string& prefix) {
    const std::string path = PathOf(command, prefix);
    m_peer.On("POST", path,
              [this, command, path, handler = std::move(handler)](const TestHttpPeer::Request& r) {
                  // A refused signature ends the request with 403 before Receive, so it is not
                  // recorded and its handler does not run.
                  if (!SignatureAccepted(r))
                      return TestHttpPeer::Json(
                          403,
                          engine::Json{{command, Failure(SIGNATURE_REFUSED, "signature refused")}});
                  const Body body = Receive(path, r);
                  int delayMs = 0;
                  {
                      // The lock covers just this lookup, since the handler below may lock too. A
                      // path without a delay gets the entry 0. A delay set by the handler itself
                      // counts from the next request on.
                      std::lock_guard lock(m_mutex);
                      delayMs = m_delaysMs[path];
                  }
                  return TestHttpPeer::Json(200, engine::Json{{command, handler(r, body)}})
                      .Delay(delayMs);
              });
}

void FakeGameServer::DelayAnswers(const std::string& command, int realMs,
                                  const std::string& prefix) {
    std::lock_guard lock(m_mutex);
    m_delaysMs[PathOf(command, prefix)] = realMs;
}

FakeGameServer::Body FakeGameServer::Receive(const std::string& path,
                                             const TestHttpPeer::Request& request) {
    // Parsing without exceptions turns a malformed body into null. It is still recorded and handed
    // on, so handlers have to cope with a body that is not an object.
    Body body = engine::Json::parse(request.body, nullptr, false);
    if (body.is_discarded())
        body = nullptr;
    std::lock_guard lock(m_mutex);
    m_received[path].push_back(body);
    return body;
}

void FakeGameServer::SetSigningKey(std::string key) {
    std::lock_guard lock(m_mutex);
    m_signingKey = std::move(key);
}

// The names are paths without the leading slash, prefix included, such as
// "game/levels/getLevelData". They matter only while a signing key is set.
void FakeGameServer::SetSignedCommands(std::set<std::string> commands) {
    std::lock_guard lock(m_mutex);
    m_signedCommands = std::move(commands);
}

bool FakeGameServer::SignatureAccepted(const TestHttpPeer::Request& r) const {
    std::string key;
    bool mustBeSigned = false;
    {
        // The key is copied so that the hashing below runs without the lock. One leading slash is
        // removed from the request's path to match the form of m_signedCommands.
        std::lock_guard lock(m_mutex);
        key = m_signingKey;
        const std::string path = r.path.rfind('/', 0) == 0 ? r.path.substr(1) : r.path;
        mustBeSigned = m_signedCommands.count(path) != 0;
    }
    const std::string digest = r.Header("Digest");
    const std::string utp = r.Header("utp");
    // The order of these tests is the rule: without a key everything passes; with one, a request
    // lacking both headers passes unless its path is listed; a request with either header must
    // match in full.
    if (key.empty())
        return true;
    if (digest.empty() && utp.empty())
        return !mustBeSigned;
    // The hash covers body, key and "utp" in exactly this order, and the header holds its Base64
    // form. A request with "utp" but no "Digest" fails, as the encoded hash is not empty.
    const std::optional<engine::Sha1Digest> expected = engine::Sha1(r.body + key + utp);
    return expected && engine::Base64::Encode(*expected) == digest;
}

void FakeGameServer::AnswerWith(const std::string& command, engine::Json answer,
                                const std::string& prefix) {
    Handle(
        command, [answer](const TestHttpPeer::Request&, const Body&) { return answer; }, prefix);
}

void FakeGameServer::EditLogin(const std::function<void(engine::Json& login)>& edit) {
    // The edit runs with m_mutex held, which makes a read and the write that depends on it one
    // step. It must therefore not call Login, SetPlayer or other members that lock.
    std::lock_guard lock(m_mutex);
    edit(m_login);
}

namespace {

// The balance key of the login's "plr" for a goods type, or empty.
std::string BalanceKey(const std::string& type) {
    if (type == "C")
        return "cBe";
    if (type == "G")
        return "gBe";
    // For goods without a balance here, such as "EG", the empty key makes Exchange refuse them as
    // a cost. As received goods they are listed in the answer but change no balance.
    return "";
}

// The exchange action (id 90) of the document whose first value is value.
const engine::Json* ExchangeAction(const engine::Json& document, const std::string& value) {
    // The result points into document, so the caller must keep that document alive and unchanged
    // while using it.
    const engine::Json* zones =
        document.is_object() && document.contains("iZMp") ? &document["iZMp"] : nullptr;
    if (zones == nullptr || !zones->is_object())
        return nullptr;
    for (const auto& [id, zone] : zones->items()) {
        if (!zone.is_object() || !zone.contains("acs") || !zone["acs"].is_array())
            continue;
        for (const engine::Json& action : zone["acs"])
            if (action.is_object() && action.value("aId", 0) == 90 && action.contains("aVe") &&
                action["aVe"].is_object() && action["aVe"].value("vae", std::string()) == value)
                return &action;
    }
    return nullptr;
}

}  // namespace

engine::Json FakeGameServer::Exchange(const Body& body) {
    const std::string value = body.is_object() && body.contains("aVe") && body["aVe"].is_object()
                                  ? body["aVe"].value("vae", std::string())
                                  : std::string();
    // The login and its offers are copies. The action found stays valid while EditLogin changes
    // the real document below.
    const engine::Json login = Login();
    const engine::Json document = login.value("ims", engine::Json::object());
    const engine::Json* action = ExchangeAction(document, value);
    if (action == nullptr || !action->contains("dCt"))
        return Failure(1, "no exchange " + value);
    const engine::Json& content = (*action)["dCt"];
    const engine::Json cost = content.value("cGLt", engine::Json::array());
    const engine::Json received = content.value("gLt", engine::Json::array());
    // The cost is paid and the goods received from the player's balances,
    // which the answer sets and the next login starts from.
    engine::Json balances = engine::Json::array();
    bool refused = false;
    // Checking and paying happen under one lock. The first loop looks at the whole cost before the
    // second takes anything, so a refusal leaves the balances untouched even when just the last
    // item cannot be paid.
    EditLogin([&](engine::Json& edited) {
        engine::Json& player = edited["plr"];
        for (const engine::Json& good : cost) {
            const std::string key = BalanceKey(good.value("gTe", std::string()));
            const int64_t balance = key.empty() ? 0 : player.value(key, int64_t{0});
            const int64_t price = good.value("quy", int64_t{0});
            if (key.empty() || balance < price) {
                refused = true;
                return;
            }
        }
        for (const engine::Json& good : cost) {
            const std::string key = BalanceKey(good.value("gTe", std::string()));
            player[key] = player.value(key, int64_t{0}) - good.value("quy", int64_t{0});
            // The answer gives the new balance, not the price: 100 coins paid from 10000 are
            // reported as 9900. It is taken before the received goods are added.
            balances.push_back({{"gTe", good.value("gTe", std::string())},
                                {"id", good.value("id", 0)},
                                {"quy", player[key]}});
        }
        for (const engine::Json& good : received) {
            const std::string key = BalanceKey(good.value("gTe", std::string()));
            if (!key.empty())
                player[key] = player.value(key, int64_t{0}) + good.value("quy", int64_t{0});
        }
    });
    if (refused)
        return Failure(2, "the player cannot pay the exchange " + value);
    return Success({{"ims", document}, {"cGs", balances}, {"rGs", received}});
}

engine::Json FakeGameServer::Login() const {
    // Returns a copy made under the lock, so callers can read it freely and later edits do not
    // reach it.
    std::lock_guard lock(m_mutex);
    return m_login;
}

void FakeGameServer::AddLobbyTable(int tableId) {
    EditLogin([tableId](engine::Json& login) {
        engine::Json& tables = login["lby"]["wds"][0]["tbs"][0]["tes"];
        if (!tables.is_array() || tables.empty())
            return;
        // An id already present ends the edit, so adding the same table twice leaves one.
        for (const engine::Json& table : tables)
            if (table.value("tId", 0) == tableId)
                return;
        // The new table takes level, points and buy-in from the first one, table 7 by default. It
        // is a copy rather than a reference, because changing the id must not touch the original
        // and push_back may move the array's elements.
        engine::Json copy = tables.front();
        copy["tId"] = tableId;
        tables.push_back(std::move(copy));
    });
}

void FakeGameServer::SetPlayer(const std::string& key, engine::Json value) {
    EditLogin([&](engine::Json& login) { login["plr"][key] = std::move(value); });
}

std::vector<FakeGameServer::Body> FakeGameServer::Received(const std::string& command,
                                                           const std::string& prefix) const {
    // Gives a copy of the bodies in order of arrival, or an empty list if none came. Bodies that
    // could not be parsed appear as null.
    std::lock_guard lock(m_mutex);
    auto it = m_received.find(PathOf(command, prefix));
    return it == m_received.end() ? std::vector<Body>{} : it->second;
}

engine::Json FakeGameServer::DefaultTranslations() {
    return engine::Json::array({
        {{"cId", 1}, {"fPh", "localization/v1/General.csv"}},
        {{"cId", 2}, {"fPh", "localization/v1/Lobby.csv"}},
    });
}

engine::Json FakeGameServer::Success(engine::Json answer) {
    // Sets "sts" last, replacing one the caller passed in. A null answer becomes an object by this
    // assignment.
    answer["sts"] = "S";
    return answer;
}

engine::Json FakeGameServer::Failure(int errorNumber, const std::string& message) {
    return {{"sts", "F"}, {"eNr", errorNumber}, {"msg", message}};
}

engine::Json FakeGameServer::DefaultLogin() {
    // "cBe" and "gBe" are the starting balances that BalanceKey maps the goods "C" and "G" to.
    const engine::Json player = {
        {"uId", 1000001},
        {"nie", "Player"},
        {"lel", 1},
        {"lCAd", 0},
        {"cBe", 10000},
        {"gBe", 50},
        {"eBe", 20},
        {"pGBe", 0},
        {"eUBs", engine::Json::array()},
        {"lTn", "peer-login-token"},
        {"coy", "DE"},
        {"xp", 0},
        {"xTd", 10},
        {"dFFLn", 0},
        {"rDs", 0},
        {"aSs", 1},
        {"uTe", 1},
        {"avr", {{"id", "3"}, {"gEr", "F"}}},
    };
    // One room of one page: a coins table (the matchmaking step's "L1"), an
    // energy table for level 3 and a special table.
    const engine::Json lobby = {
        {"wds",
         engine::Json::array({{
             {"id", 1},
             {"nme", "Gondel"},
             {"tbs",
              engine::Json::array({{
                  {"id", 1},
                  {"nme", "Tables"},
                  {"tes",
                   engine::Json::array({
                       {{"tId", 7},
                        {"mLl", 1},
                        {"tPts", 100},
                        {"bMr", 1},
                        {"bIGs", engine::Json::array({{{"gTe", "C"}, {"id", 0}, {"quy", 100}}})}},
                       {{"tId", 8},
                        {"mLl", 3},
                        {"tPts", 100},
                        {"bMr", 1},
                        {"bIGs", engine::Json::array({{{"gTe", "EG"}, {"id", 0}, {"quy", 2}}})}},
                       {{"tId", 9}, {"mLl", 1}, {"tPts", 100}, {"bMr", 1}, {"iSl", 1}},
                   })},
              }})},
         }})},
        {"iWId", 1},
    };
    return Success({
        {"plr", player},
        {"lby", lobby},
        // Recharge settings: +1 below 30 every 600 s, the next in 300 s.
        {"eny", {{"pos", 1}, {"cap", 30}, {"tDn", 600}, {"ttl", 300}}},
        // Missions and the battle pass open from level 1.
        {"jFs",
         engine::Json::array({{{"mLl", 1}, {"cDd", 1}, {"fIs", engine::Json::array({1, 2})}}})},
        {"msns", engine::Json::array()},
        // The daily bonus every player has, already claimed today: the
        // Lobby's daily bonus button counts down to it.
        {"bos", engine::Json::array({FakeBonusClaims::DailyBonus(1, false, 12 * 3600)})},
        {"ab", engine::Json::array()},
        {"ims", engine::Json::object()},
    });
}

engine::Json FakeGameServer::DefaultPreGameData() {
    // The second argument is the stock, so booster(2, 0, "LD2") is the one that has run out.
    const auto booster = [](int id, int count, const char* symbol) {
        return engine::Json{{"bId", id}, {"bLc", count}, {"bMLl", 1}, {"bSl", symbol},
                            {"eTg", 0},  {"bSt", "A"},   {"bTp", "R"}};
    };
    return Success({
        {"pmDa", {{"aMm", "I"}, {"iFt", false}, {"wGs", 1}, {"tGs", 5}, {"mMl", 3}}},
        {"pGBDa", engine::Json::object(
                      {{"uPBr", engine::Json::array({booster(1, 2, "LK"), booster(2, 0, "LD2"),
                                                     booster(3, 1, "LC")})}})},
        {"iGBBs", 0},
        {"iGBTe", 0},
        {"lBt", 1},
    });
}

void FakeGameServer::SetLevelUpClaimCoins(int64_t coins) {
    // The amount stays in force for later claims as well, so two level-up claims at 500 add 1000
    // coins. Setting 0 ends the award.
    std::lock_guard lock(m_mutex);
    m_levelUpClaimCoins = coins;
}

void FakeGameServer::SetBonusClaimAnswer(ClaimAnswer answer) {
    // An empty function removes the script and brings the built-in answers back.
    std::lock_guard lock(m_mutex);
    m_claimAnswer = std::move(answer);
}

void FakeGameServer::CountGame(bool won) {
    std::lock_guard lock(m_mutex);
    // Both counts change under one lock, so the statistics cannot show a win without its game. A
    // win followed by a loss gives "nGs" 2 and "wGs" 1.
    ++m_gamesPlayed;
    m_gamesWon += won ? 1 : 0;
}
