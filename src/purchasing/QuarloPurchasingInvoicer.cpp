/*
 * Builds one JSON body for each of the three invoice commands and passes it to Send, the single
 * place that talks to the REST client and answers when there is none. The builders therefore need
 * no client check of their own. UpdateRestClient makes that client or re-addresses it, and the
 * constructor calls it at once when a host is already known.
 */
#include "purchasing/QuarloPurchasingInvoicer.h"

#include <utility>

#include "messaging/QuarloIMSController.h"
#include "platform/rest/QuarloRestClient.h"
#include "purchasing/PurchaseDataModel.h"

// A virtual call made during construction runs this class's own version, so an UpdateRestClient or
// OnRestClientReady overridden in a derived class is not reached from here.
QuarloPurchasingInvoicer::QuarloPurchasingInvoicer() {
    if (QuarloIMSController* ims = QuarloIMSController::Instance()) {
        if (!ims->Model().ImsHost().empty())
            UpdateRestClient(ims->Model().ImsHost());
    }
}

QuarloPurchasingInvoicer::~QuarloPurchasingInvoicer() = default;

void QuarloPurchasingInvoicer::UpdateRestClient(const std::string& restClientHost) {
    // An existing client is kept and only its address changes, so the retry amount is set just
    // once, when the client is made.
    if (_restClient) {
        _restClient->SetURL(restClientHost);
    } else {
        if (restClientHost.empty())
            return;
        _restClient = std::make_unique<QuarloRestClient>(restClientHost);
        _restClient->SetDefaultRetryAmount(DEFAULT_RETRY_AMOUNT);
    }
    if (!restClientHost.empty())
        OnRestClientReady();
}

// Command and body are taken by value because the coroutine's frame must own them while the
// request is pending.
engine::Task<Response> QuarloPurchasingInvoicer::Send(std::string command, engine::Json body) {
    if (!_restClient)
        co_return Response(ResponseStatus::FailedSanityCheck);
    co_return co_await _restClient->SendRequest(std::move(command), std::move(body), {}, true);
}

// This is no coroutine: purchaseData is read before the task is returned, so the reference need
// not outlive the call.
engine::Task<Response> QuarloPurchasingInvoicer::CreatePurchaseInvoice(
    const PurchaseDataModel& purchaseData) {
    engine::Json body = engine::Json::object();
    body["pId"] = purchaseData.PackageId;
    body["mDa"] = purchaseData.PurchaseTrackingData.imsMetaData;
    return Send("createPurchaseInvoice", std::move(body));
}

engine::Task<Response> QuarloPurchasingInvoicer::UpdatePurchaseInvoice(std::string invoiceId,
                                                                       std::string transId,
                                                                       int32_t status) {
    engine::Json body = engine::Json::object();
    body["iId"] = std::move(invoiceId);
    body["eId"] = "C";
    body["tId"] = std::move(transId);
    body["sts"] = status;
    body["msg"] = "";
    return Send("updatePurchaseInvoice", std::move(body));
}

engine::Task<Response> QuarloPurchasingInvoicer::CompletePurchaseInvoice(
    std::string invoiceId, std::string packageId, std::string productId, std::string transId,
    std::string receipt, std::string token) {
    engine::Json body = engine::Json::object();
    body["iId"] = std::move(invoiceId);
    body["pId"] = std::move(packageId);
    body["aSd"] = std::move(productId);
    body["tId"] = std::move(transId);
    body["rct"] = std::move(receipt);
    body["pTn"] = std::move(token);
    return Send("completePurchaseInvoice", std::move(body));
}
