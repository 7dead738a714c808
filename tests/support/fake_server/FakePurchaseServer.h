#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "support/TestHttpPeer.h"

class FakeGameServer;

// The game server's purchase commands on the in-app-message host, made by
// FakeGameServer's constructor (so gondel-peer serves them too):
// - "createPurchaseInvoice" ("pId", "mDa"): a new invoice, numbered in
//   order from FIRST_INVOICE_ID, answered as "iId" text;
// - "updatePurchaseInvoice": recorded and answered with success;
// - "completePurchaseInvoice" ("iId", "pId", "aSd", "tId", "rct", "pTn"):
//   validated (the receipt in the simulated store's form with the request's
//   transaction id, product and token; a given invoice must be this server's
//   for that package; an empty package id is resolved by the receipt's
//   product), else refused with RECEIPT_REFUSED. A valid one grants the
//   package's goods from the in-app-message document's cashier (sold under
//   its cashier product, or the product a direct buy (action 2) of the
//   document names for it as "ePId") once per
//   transaction id and answers {"ims": document, "rGs": goods, "cBe":
//   coins}; a repeat answers the same with an empty "rGs".
// The document is the login's "ims" until SetDocument. A package the
// document's cashier lacks may be sold as a feature's own (AddPackage: the
// battle pass's premium product). State survives the client's restarts: it
// lives as long as the server.
//
// Scripts, each used by the next requests of a command: Refuse (error
// number), Fail (HTTP 500 without an answer), Hold (no answer until
// ReleaseHeld, at most kMaxHoldMs), Drop (the connection closed without an
// answer, after a completion has granted), Raw (this answer object).
//
// Thread-safe; the peer must stop before the server goes.
class FakePurchaseServer {
public:
    static constexpr const char* CREATE_INVOICE = "createPurchaseInvoice";
    static constexpr const char* UPDATE_INVOICE = "updatePurchaseInvoice";
    static constexpr const char* COMPLETE = "completePurchaseInvoice";
    static constexpr int FIRST_INVOICE_ID = 5001;
    static constexpr int RECEIPT_REFUSED = 901;
    static constexpr int kMaxHoldMs = 20000;

    struct Script {
        enum class Kind { Refuse, Fail, Hold, Drop, Raw };
        Kind kind = Kind::Refuse;
        int errorNumber = 1;
        engine::Json answer;

        static Script Refuse(int errorNumber = 1) { return {Kind::Refuse, errorNumber, {}}; }
        static Script Fail() { return {Kind::Fail, 0, {}}; }
        static Script Hold() { return {Kind::Hold, 0, {}}; }
        static Script Drop() { return {Kind::Drop, 0, {}}; }
        static Script Raw(engine::Json answer) { return {Kind::Raw, 0, std::move(answer)}; }
    };

    FakePurchaseServer(FakeGameServer& server, TestHttpPeer& peer);
    // Releases held answers.
    ~FakePurchaseServer();
    FakePurchaseServer(const FakePurchaseServer&) = delete;
    FakePurchaseServer& operator=(const FakePurchaseServer&) = delete;

    // The next `times` requests of command follow script.
    void ScriptNext(const std::string& command, Script script, int times = 1);
    // Answers the held requests; returns how many were waiting.
    int ReleaseHeld();
    // Whether a request of command is being held now.
    bool Holding(const std::string& command) const;
    void SetDocument(engine::Json imsDocument);
    // A package sold besides the document's cashier ({"pId", "aSd", "gLt"}),
    // replacing one of the same "pId"; onGrant (may be empty) runs on the
    // peer's thread, under the server's lock, at each grant of it.
    void AddPackage(engine::Json package, std::function<void()> onGrant = {});
    void RemovePackage(const std::string& packageId);
    // Called (on the peer's thread, under the server's lock) with each
    // transaction id and package that a completion grants.
    void SetOnGrant(
        std::function<void(const std::string& transactionId, const std::string& packageId)>
            onGrant);

    // Completions that granted goods, in all and for one transaction.
    int Grants() const;
    int GrantsOf(const std::string& transactionId) const;
    // The bodies received for command (validated or not), oldest first.
    std::vector<engine::Json> Received(const std::string& command) const;

private:
    TestHttpPeer::Reply Answer(const std::string& command, const TestHttpPeer::Request& request);
    // Under the lock.
    static bool SoldByDirectBuy(const engine::Json& document, const std::string& packageId,
                                const std::string& productId);
    engine::Json Complete(const engine::Json& body, const engine::Json& document);
    engine::Json Document() const;
    std::optional<Script> NextScript(const std::string& command);
    void WaitForRelease(std::unique_lock<std::mutex>& lock, const std::string& command);

    FakeGameServer& m_server;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    int m_releaseGeneration = 0;
    bool m_closing = false;
    std::map<std::string, int> m_holding;
    std::map<std::string, std::deque<Script>> m_scripts;
    std::map<std::string, std::vector<engine::Json>> m_received;
    int m_nextInvoiceId = FIRST_INVOICE_ID;
    std::map<std::string, std::string> m_invoicePackages;
    std::map<std::string, int> m_grants;
    std::optional<engine::Json> m_document;
    std::function<void(const std::string&, const std::string&)> m_onGrant;
    struct ExtraPackage {
        engine::Json package;
        std::function<void()> onGrant;
    };
    std::vector<ExtraPackage> m_extraPackages;
};
