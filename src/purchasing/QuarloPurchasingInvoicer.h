#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "platform/rest/Response.h"

class QuarloRestClient;
struct PurchaseDataModel;

// The purchase's REST calls on the in-app-message host: the invoice made
// before the store purchase, its update when the store purchase failed, and
// the completion that proves a paid purchase to the server and brings back
// its goods. All three are signed and carry no command prefix.
//
//   Response invoice = co_await invoicer.CreatePurchaseInvoice(purchase);
//   if (invoice.Success()) ... (*invoice.JsonNode())["iId"] ...
//
// There is no client until a host is known: at construction (the
// in-app-message controller's host, when there is a controller and a host)
// or at the first UpdateRestClient with one. A call without a client ends at
// once as FailedSanityCheck. Main thread only; not copyable.
class QuarloPurchasingInvoicer {
public:
    static constexpr int32_t DEFAULT_RETRY_AMOUNT = 2;

    QuarloPurchasingInvoicer();
    virtual ~QuarloPurchasingInvoicer();
    QuarloPurchasingInvoicer(const QuarloPurchasingInvoicer&) = delete;
    QuarloPurchasingInvoicer& operator=(const QuarloPurchasingInvoicer&) = delete;

    // Points the client at restClientHost, making one (retry amount 2) when
    // there is none. An empty host makes no client.
    virtual void UpdateRestClient(const std::string& restClientHost);
    bool HasRestClient() const { return _restClient != nullptr; }

    // "createPurchaseInvoice" with "pId" (the package) and "mDa" (the
    // tracking data's in-app-message metadata); a successful answer carries
    // "iId".
    engine::Task<Response> CreatePurchaseInvoice(const PurchaseDataModel& purchaseData);
    // "updatePurchaseInvoice" with "iId", "eId" "C", "tId", "sts" (the
    // store's failure code) and "msg" "".
    engine::Task<Response> UpdatePurchaseInvoice(std::string invoiceId, std::string transId,
                                                 int32_t status);
    // "completePurchaseInvoice": "iId" (empty when there is no invoice), "pId"
    // (the package), "aSd" (the store product), "tId" (the store's transaction
    // id), "rct" (the receipt) and "pTn" (the purchase token, empty when the
    // receipt has none). A successful answer carries "ims", "rGs" and "cBe".
    // The receipt and the token are kept out of the client's log lines.
    engine::Task<Response> CompletePurchaseInvoice(std::string invoiceId, std::string packageId,
                                                   std::string productId, std::string transId,
                                                   std::string receipt, std::string token);

protected:
    // Called once a host gave the client a base address; nothing here.
    virtual void OnRestClientReady() {}

    std::unique_ptr<QuarloRestClient> _restClient;

private:
    engine::Task<Response> Send(std::string command, engine::Json body);
};
