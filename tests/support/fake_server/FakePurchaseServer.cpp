/*
 * Answers the three purchase commands over HTTP, from the state a test sets up and the scripts it
 * queues. The constructor routes each command to Answer, which checks the signature, records the
 * body, takes at most one script and then makes an invoice, acknowledges an update or passes a
 * completion to Complete. Complete books a grant only after the receipt, invoice and package
 * checks, and that entry makes a repeated transaction pay nothing. One mutex guards the state
 * shared by request handlers and the test; a held request gives it up while it waits on
 * m_released.
 */
#include "support/fake_server/FakePurchaseServer.h"

#include <chrono>
#include <utility>

#include "support/fake_server/FakeGameServer.h"

namespace {

using Json = engine::Json;

// Empty text stands for a missing key, a value of another type and a non-object alike, so callers
// that compare two results must rule out empty ones where absence matters.
std::string Text(const Json& object, const char* key) {
    if (!object.is_object())
        return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The false argument turns parse exceptions off. Bad text and non-objects both become null, which
// Text reads as empty, so nested lookups can be chained without checks between them.
Json ObjectIn(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() || !parsed.is_object() ? Json() : parsed;
}

// The purchase inside a receipt of the simulated store's form, or null.
Json ReceiptPurchase(const std::string& receipt) {
    // The receipt is JSON text within JSON text: "Payload" holds a second document as a string,
    // and its "json" holds the purchase as a third.
    const Json outer = ObjectIn(receipt);
    if (Text(outer, "Store") != "Simulated")
        return {};
    const Json payload = ObjectIn(Text(outer, "Payload"));
    Json purchase = ObjectIn(Text(payload, "json"));
    if (!purchase.is_object() || Text(purchase, "orderId") != Text(outer, "TransactionID"))
        return {};
    return purchase;
}

}  // namespace

FakePurchaseServer::FakePurchaseServer(FakeGameServer& server, TestHttpPeer& peer)
    : m_server(server) {
    for (const char* command : {CREATE_INVOICE, UPDATE_INVOICE, COMPLETE}) {
        const std::string name = command;
        peer.On("POST", FakeGameServer::PathOf(name),
                [this, name](const TestHttpPeer::Request& r) { return Answer(name, r); });
    }
}

FakePurchaseServer::~FakePurchaseServer() {
    std::lock_guard lock(m_mutex);
    m_closing = true;
    m_released.notify_all();
}

void FakePurchaseServer::ScriptNext(const std::string& command, Script script, int times) {
    std::lock_guard lock(m_mutex);
    // Scripts queue behind earlier ones: Refuse with times 2, then Drop, refuses two requests and
    // drops the third. A count of 0 adds none.
    for (int i = 0; i < times; ++i)
        m_scripts[command].push_back(script);
}

// The caller must hold m_mutex. Taking the script off the queue is what limits it to one request.
std::optional<FakePurchaseServer::Script> FakePurchaseServer::NextScript(
    const std::string& command) {
    auto it = m_scripts.find(command);
    if (it == m_scripts.end() || it->second.empty())
        return std::nullopt;
    Script script = std::move(it->second.front());
    it->second.pop_front();
    return script;
}

int FakePurchaseServer::ReleaseHeld() {
    std::lock_guard lock(m_mutex);
    int held = 0;
    for (const auto& [command, count] : m_holding)
        held += count;
    // A counter, not a flag, so that only present waiters go: a request held at generation 0
    // leaves when it becomes 1, while one arriving later notes 1 and waits for 2.
    ++m_releaseGeneration;
    m_released.notify_all();
    return held;
}

bool FakePurchaseServer::Holding(const std::string& command) const {
    std::lock_guard lock(m_mutex);
    auto it = m_holding.find(command);
    return it != m_holding.end() && it->second > 0;
}

void FakePurchaseServer::WaitForRelease(std::unique_lock<std::mutex>& lock,
                                        const std::string& command) {
    const int generation = m_releaseGeneration;
    ++m_holding[command];
    // The wait unlocks the mutex, so other requests and ReleaseHeld can run. Reaching the time
    // limit also ends it, and the request is then answered as usual.
    m_released.wait_for(lock, std::chrono::milliseconds(kMaxHoldMs),
                        [&] { return m_closing || m_releaseGeneration != generation; });
    --m_holding[command];
}

void FakePurchaseServer::SetDocument(engine::Json imsDocument) {
    std::lock_guard lock(m_mutex);
    m_document = std::move(imsDocument);
}

void FakePurchaseServer::SetOnGrant(
    std::function<void(const std::string& transactionId, const std::string& packageId)> onGrant) {
    std::lock_guard lock(m_mutex);
    m_onGrant = std::move(onGrant);
}

void FakePurchaseServer::AddPackage(engine::Json package, std::function<void()> onGrant) {
    std::lock_guard lock(m_mutex);
    // Read before the package is moved from below.
    const std::string packageId = Text(package, "pId");
    std::erase_if(m_extraPackages, [&](const ExtraPackage& extra) {
        return Text(extra.package, "pId") == packageId;
    });
    m_extraPackages.push_back({std::move(package), std::move(onGrant)});
}

void FakePurchaseServer::RemovePackage(const std::string& packageId) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_extraPackages, [&](const ExtraPackage& extra) {
        return Text(extra.package, "pId") == packageId;
    });
}

engine::Json FakePurchaseServer::Document() const {
    {
        // This lock ends with the block, so Login is called without it. The mutex is not
        // recursive: callers must not hold it here.
        std::lock_guard lock(m_mutex);
        if (m_document)
            return *m_document;
    }
    const Json login = m_server.Login();
    return login.contains("ims") && login["ims"].is_object() ? login["ims"] : Json::object();
}

int FakePurchaseServer::Grants() const {
    std::lock_guard lock(m_mutex);
    int grants = 0;
    for (const auto& [transaction, count] : m_grants)
        grants += count;
    return grants;
}

int FakePurchaseServer::GrantsOf(const std::string& transactionId) const {
    std::lock_guard lock(m_mutex);
    auto it = m_grants.find(transactionId);
    return it == m_grants.end() ? 0 : it->second;
}

// Bodies that were not valid JSON appear as null; requests refused for their signature are absent.
std::vector<engine::Json> FakePurchaseServer::Received(const std::string& command) const {
    std::lock_guard lock(m_mutex);
    auto it = m_received.find(command);
    return it == m_received.end() ? std::vector<Json>{} : it->second;
}

TestHttpPeer::Reply FakePurchaseServer::Answer(const std::string& command,
                                               const TestHttpPeer::Request& request) {
    // This comes first, so a refused signature neither records a body nor uses up a script.
    if (!m_server.SignatureAccepted(request))
        return TestHttpPeer::Json(
            403, Json{{command, FakeGameServer::Failure(FakeGameServer::SIGNATURE_REFUSED,
                                                        "signature refused")}});
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded())
        body = nullptr;
    // Both values are read before the lock, because Document takes it itself. They are snapshots:
    // a held request answers with the document and coins from when it arrived.
    const Json document = Document();
    const Json coins = m_server.Login()["plr"].value("cBe", Json(0));
    std::unique_lock lock(m_mutex);
    m_received[command].push_back(body);
    std::optional<Script> script = NextScript(command);
    if (script && script->kind == Script::Kind::Hold) {
        WaitForRelease(lock, command);
        // With the script cleared, a released request goes on to the normal answer below.
        script.reset();
    }
    if (script) {
        // Refuse, Fail and Raw return before any invoice or grant is made, so a retry starts from
        // unchanged state.
        switch (script->kind) {
            case Script::Kind::Refuse:
                return TestHttpPeer::Json(
                    200, Json{{command, FakeGameServer::Failure(script->errorNumber, "refused")}});
            case Script::Kind::Fail:
                return TestHttpPeer::Bytes(500, "");
            case Script::Kind::Raw:
                return TestHttpPeer::Json(200, Json{{command, script->answer}});
            case Script::Kind::Hold:
            // Drop goes on so that the command takes full effect; only its answer is withheld at
            // the end.
            case Script::Kind::Drop:
                break;
        }
    }
    Json answer;
    if (command == CREATE_INVOICE) {
        const std::string invoiceId = std::to_string(m_nextInvoiceId++);
        // Kept so that Complete can check that the invoice was made for the package it is asked to
        // grant.
        m_invoicePackages[invoiceId] = Text(body, "pId");
        answer = FakeGameServer::Success({{"iId", invoiceId}});
    } else if (command == UPDATE_INVOICE) {
        answer = FakeGameServer::Success();
    } else {
        answer = Complete(body, document);
        if (answer.value("sts", "") == "S") {
            answer["ims"] = document;
            answer["cBe"] = coins;
        }
    }
    if (script && script->kind == Script::Kind::Drop)
        return TestHttpPeer::CloseWithoutAnswer();
    return TestHttpPeer::Json(200, Json{{command, answer}});
}

// Looks for an action with "aId" 2 whose "aVe" names the package as "vae" and the product as
// "ePId". A zone may carry one action in "acn", a list in "acs", or both.
bool FakePurchaseServer::SoldByDirectBuy(const engine::Json& document, const std::string& packageId,
                                         const std::string& productId) {
    const Json* zones =
        document.is_object() && document.contains("iZMp") ? &document["iZMp"] : nullptr;
    // An empty product must not pass, since an action without "ePId" also reads as empty and would
    // match it.
    if (zones == nullptr || !zones->is_object() || productId.empty())
        return false;
    auto sells = [&](const Json& action) {
        return action.is_object() && action.value("aId", 0) == 2 && action.contains("aVe") &&
               Text(action["aVe"], "vae") == packageId && Text(action["aVe"], "ePId") == productId;
    };
    for (const auto& [id, zone] : zones->items()) {
        if (!zone.is_object())
            continue;
        if (zone.contains("acn") && sells(zone["acn"]))
            return true;
        if (zone.contains("acs") && zone["acs"].is_array())
            for (const Json& action : zone["acs"])
                if (sells(action))
                    return true;
    }
    return false;
}

// Runs under the caller's lock, as it reads and changes invoices, grants and packages.
engine::Json FakePurchaseServer::Complete(const engine::Json& body, const engine::Json& document) {
    const std::string transactionId = Text(body, "tId");
    const std::string productId = Text(body, "aSd");
    const Json purchase = ReceiptPurchase(Text(body, "rct"));
    // The empty checks matter because absent fields read as equal: a receipt and request both
    // lacking a token would otherwise agree.
    if (transactionId.empty() || !purchase.is_object() ||
        Text(purchase, "orderId") != transactionId || Text(purchase, "productId") != productId ||
        Text(purchase, "purchaseToken").empty() ||
        Text(purchase, "purchaseToken") != Text(body, "pTn"))
        return FakeGameServer::Failure(RECEIPT_REFUSED, "receipt refused");
    // Tested before invoice and package, so a repeat succeeds even if the package has since been
    // removed. The key's presence alone marks a transaction as granted.
    if (m_grants.count(transactionId) != 0)
        return FakeGameServer::Success({{"rGs", Json::array()}});

    std::string packageId = Text(body, "pId");
    const std::string invoiceId = Text(body, "iId");
    // An invoice is optional, but a given one must match "pId" exactly. It stays in the map after
    // use.
    if (!invoiceId.empty()) {
        auto invoice = m_invoicePackages.find(invoiceId);
        if (invoice == m_invoicePackages.end() || invoice->second != packageId)
            return FakeGameServer::Failure(RECEIPT_REFUSED, "invoice refused");
    }
    const Json& cashier = document.contains("bPe") ? document["bPe"] : Json();
    const Json packages = cashier.is_object() && cashier.contains("pks") ? cashier["pks"] : Json();
    std::vector<const ExtraPackage*> offered;
    std::vector<ExtraPackage> fromCashier;
    for (const Json& package : packages.is_array() ? packages : Json::array())
        fromCashier.push_back({package, {}});
    // Pointers are taken only once fromCashier is complete, as its growth would invalidate them.
    // Cashier packages come first and win over an extra with the same id.
    for (const ExtraPackage& package : fromCashier)
        offered.push_back(&package);
    for (const ExtraPackage& package : m_extraPackages)
        offered.push_back(&package);
    for (const ExtraPackage* offer : offered) {
        const Json& package = offer->package;
        // Without "pId" only the package's own "aSd" can find it; a direct-buy product needs the
        // id as well. A package that fails the product test is skipped and the search goes on.
        const bool match = packageId.empty() ? Text(package, "aSd") == productId
                                             : Text(package, "pId") == packageId;
        // A package is sold under its cashier product and under the product
        // an in-app-message direct buy of it names.
        if (!match || (Text(package, "aSd") != productId &&
                       !SoldByDirectBuy(document, Text(package, "pId"), productId)))
            continue;
        ++m_grants[transactionId];
        // Both callbacks run with m_mutex held, so they must not call methods of this object that
        // lock it.
        if (m_onGrant)
            m_onGrant(transactionId, Text(package, "pId"));
        if (offer->onGrant)
            offer->onGrant();
        return FakeGameServer::Success(
            {{"rGs", package.contains("gLt") ? package["gLt"] : Json::array()}});
    }
    // No grant was booked, so the same transaction can still succeed once a fitting package is
    // added.
    return FakeGameServer::Failure(RECEIPT_REFUSED, "no such package");
}
