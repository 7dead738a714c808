/*
 * Buys packages through the platform store and has the server complete them. Product declarations
 * are gathered from the cashier, the in-app messages and external features and handed to the
 * store. Purchase gets an invoice, AttemptPurchase asks the store and waits, and the store's
 * reports pass through one queue, which either wakes the waiting attempt or starts a recovery.
 * Both roads meet in HandleStorePurchaseFinished, and a purchase is confirmed to the store after
 * the server has accepted it and its goods are parsed. isMidHandlingPurchaseResponse keeps reports
 * to one at a time and holds back product updates meanwhile.
 */
#include "purchasing/QuarloMobilePurchaser.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>
#include <stdexcept>
#include <utility>

#include "device/Services.h"
#include "engine/core/Text.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "messaging/QuarloIMSController.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/PurchaseFailConverter.h"
#include "purchasing/QuarloPurchasingModel.h"

namespace {

std::vector<device::ProductDefinition> ListOf(const QuarloPurchaser::ProductSet& products) {
    return {products.begin(), products.end()};
}

// text without control characters (C0, DEL, C1) and the left-to-right and
// right-to-left marks that stores wrap prices in.
std::string WithoutControlCharacters(const std::string& text) {
    // Works on UTF-8 bytes: U+0080 to U+009F are C2 80 to C2 9F, and the marks U+200E and U+200F
    // are E2 80 8E and E2 80 8F. Other bytes are copied as they are, so longer characters come
    // through whole; C2 A0, the no-break space, stays.
    std::string clean;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F)
            continue;
        if (byte == 0xC2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                ++i;
                continue;
            }
        }
        // The euro sign, E2 82 AC, begins with the same byte but fails the test for 80 and is
        // kept. For a mark the index moves by two here and by one in the loop header, which passes
        // its three bytes.
        if (byte == 0xE2 && i + 2 < text.size() &&
            static_cast<unsigned char>(text[i + 1]) == 0x80) {
            const auto last = static_cast<unsigned char>(text[i + 2]);
            if (last == 0x8E || last == 0x8F) {
                i += 2;
                continue;
            }
        }
        clean += text[i];
    }
    return clean;
}

// The object that text holds; none when it is blank, not JSON or no object.
std::optional<engine::Json> ObjectIn(const std::string& text) {
    if (engine::IsBlank(text))
        return std::nullopt;
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, so callers
    // get none instead of a throw.
    engine::Json parsed = engine::Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    return parsed;
}

std::string TextOf(const engine::Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The invoice id of an invoice answer, as text: empty when it has none.
std::string InvoiceIdOf(const engine::Json& answer) {
    auto it = answer.find("iId");
    if (it == answer.end())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    // The number 1234 becomes the text "1234". A fraction, null or object counts as no id, and
    // Purchase then stops before the store is asked.
    if (it->is_number_integer())
        return it->dump();
    return {};
}

// Clears the attempt's waiting state on every way out of an attempt.
struct AttemptEnd {
    // References to the purchaser's own fields, so clearing them is seen by HandleNextReport and
    // AbandonWaitingAttempt, which take a set completion and id as the sign that an attempt waits
    // for the store.
    std::optional<engine::TaskCompletionSource<void>>& completion;
    std::optional<std::string>& productId;
    ~AttemptEnd() {
        completion.reset();
        productId.reset();
    }
};

}  // namespace

// Without a model or products nothing happens and the callback is not called. Otherwise it gets
// the whole declared set, not merely what was new, and it may come before the store is ready: a
// first initialization is started here but not awaited.
engine::Task<void> QuarloMobilePurchaser::UpdatePurchaser(bool initializeStoreIfNeeded,
                                                          UpdateCallback callback) {
    if (model == nullptr)
        co_return;
    ProductSet products = GenerateProductDefinitions();
    if (products.empty()) {
        QuarloLogger::Debug("Quarlo Mobile Purchaser has no products to initialize with.");
        co_return;
    }
    QuarloLogger::DebugFormat("Quarlo Mobile Purchaser initializing with {0} products...",
                              products.size());
    // When the store is not up and the caller did not ask to start it, RefreshPurchaser sets the
    // products aside until OnInitialized.
    if (initializeStoreIfNeeded && !IsStorePurchasingInitialized())
        InitializePurchaser(products);
    else
        co_await RefreshPurchaser(products);
    if (callback)
        callback(products);
}

// The map is keyed by external id, so a later declaration replaces an earlier one with the same
// id. GenerateProductDefinitions goes through cashier, in-app messages and external features in
// that order, and the last one wins. The model is still given the mapping for the replaced
// internal id.
void QuarloMobilePurchaser::Declare(std::map<std::string, device::ProductDefinition>& definitions,
                                    const std::string& internalId, const std::string& externalId,
                                    const std::string& price) {
    device::ProductDefinition definition;
    definition.Id = externalId;
    definition.StoreSpecificId = externalId;
    definition.Consumable = true;
    // The payout fields carry the price and the internal package id along with the store product;
    // RestorePurchase reads PayoutData back when no record of a purchase is left.
    definition.PayoutSubtype = price;
    definition.PayoutQuantity = 1;
    definition.PayoutData = internalId;
    definitions[externalId] = std::move(definition);
    model->AddExternalPackageId(internalId, externalId);
}

QuarloPurchaser::ProductSet QuarloMobilePurchaser::GenerateProductDefinitions() {
    std::map<std::string, device::ProductDefinition> definitions;
    if (const Cashier* cashier = model->Cashier()) {
        for (const CashierItem& item : cashier->CashierPackages) {
            const std::string id = item.Id.value_or("");
            const std::string externalId = item.ExternalId.value_or("");
            if (externalId.empty()) {
                QuarloLogger::WarnFormat("Cashier item {0} has no external id; it is not declared.",
                                         id);
                continue;
            }
            Declare(definitions, id, externalId, item.Price.value_or(""));
            QuarloLogger::DebugFormat("Found cashier item {0} with external id {1}", id,
                                      externalId);
        }
    }
    auto declarePriced = [&](const std::string& internalId, const std::string& externalId,
                             const char* found, const char* noPrice) {
        // The price comes out of the external id itself, as these packages bring none of their
        // own. A missing external id arrives as empty text, yields no price and so ends in the
        // Error line, undeclared.
        std::optional<std::string> price = ExtractPriceFromExternalId(externalId);
        if (!price) {
            QuarloLogger::Error(std::string(noPrice) + externalId);
            return;
        }
        Declare(definitions, internalId, externalId, *price);
        QuarloLogger::DebugFormat(found, internalId, externalId);
    };
    if (QuarloIMSController* ims = QuarloIMSController::Instance()) {
        for (const auto& [internalId, externalId] : ims->Model().GetPackages())
            declarePriced(internalId, externalId.value_or(""),
                          "Found IMS item {0} with external id {1}",
                          "Cannot extract price from IMS external id: ");
    }
    for (const auto& [internalId, externalId] : externalFeaturePackages)
        declarePriced(internalId, externalId, "Found external item {0} with external id {1}",
                      "Cannot extract price from external id: ");

    ProductSet products;
    for (auto& [id, definition] : definitions)
        products.insert(std::move(definition));
    return products;
}

void QuarloMobilePurchaser::InitializePurchaser(const ProductSet& newConsumableProducts) {
    // Kept as the base against which RefreshPurchaser later finds new products. The products are
    // declared before the store starts; a retry calls StartStore alone and relies on that
    // declaration.
    consumableProducts = newConsumableProducts;
    QuarloLogger::Debug("Quarlo Mobile Purchaser uses the standard purchasing configuration.");
    device::Services::Current().Store->DeclareProducts(ListOf(consumableProducts));
    StartStore();
}

void QuarloMobilePurchaser::StartStore() {
    device::Services::Current().Store->Initialize(*this);
}

void QuarloMobilePurchaser::OnInitialized() {
    m_storeStarted = true;
    QuarloLogger::Debug("Quarlo Mobile Purchaser: the store is initialized.");
    HandleUninitializedProducts();
}

void QuarloMobilePurchaser::HandleUninitializedProducts() {
    if (uninitializedProducts.empty())
        return;
    QuarloLogger::DebugFormat("Quarlo Mobile Purchaser updating {0} uninitialized products...",
                              uninitializedProducts.size());
    // The set is emptied before the refresh, because RefreshPurchaser may put the same products
    // back into it while a purchase is being handled. Clearing it afterwards would lose them.
    ProductSet waiting = std::move(uninitializedProducts);
    uninitializedProducts.clear();
    engine::Forget(RefreshPurchaser(std::move(waiting)), "QuarloMobilePurchaser.RefreshPurchaser");
}

void QuarloMobilePurchaser::OnInitializeFailed(device::InitializationFailureReason reason,
                                               std::optional<std::string> message) {
    OnInitializeFailedLogic(reason, std::move(message));
}

void QuarloMobilePurchaser::OnInitializeFailed(device::InitializationFailureReason reason) {
    OnInitializeFailedLogic(reason, std::nullopt);
}

// Serves a failed start as well as a failed fetch of additional products, so both draw on the same
// count of retries, which is not set back here.
void QuarloMobilePurchaser::OnInitializeFailedLogic(device::InitializationFailureReason reason,
                                                    std::optional<std::string> message) {
    QuarloLogger::Error("Quarlo Mobile Purchaser: store initialization failed" +
                        (message ? ": " + *message : std::string()) +
                        ". Reason: " + device::InitializationFailureReasonName(reason));
    if (initializationRetries < maxInitializationRetries) {
        ++initializationRetries;
        // The first start counts as try 1, so the first retry is logged as try 2.
        QuarloLogger::Log("Quarlo Mobile Purchaser: retrying store initialization (try {0})...",
                          LoggingLevel::Info, initializationRetries + 1);
        StartStore();
        return;
    }
    QuarloLogger::Error(
        "Quarlo Mobile Purchaser: the store cannot be initialized; purchasing will be "
        "unavailable.");
}

engine::Task<void> QuarloMobilePurchaser::RefreshPurchaser(ProductSet newConsumableProducts) {
    if (!IsStorePurchasingInitialized() || isMidHandlingPurchaseResponse) {
        QuarloLogger::Debug(
            "Cannot update Quarlo Mobile Purchaser - not initialized or handling purchases, will "
            "try later...");
        // Waiting products are merged into one set. OnInitialized and ConfirmPurchase both call
        // HandleUninitializedProducts, which brings them back here.
        uninitializedProducts.insert(newConsumableProducts.begin(), newConsumableProducts.end());
        co_return;
    }
    std::vector<device::ProductDefinition> additional;
    // insert tells whether the product was new: with a and b known, a refresh with b and c fetches
    // c alone.
    for (const device::ProductDefinition& product : newConsumableProducts)
        if (consumableProducts.insert(product).second)
            additional.push_back(product);
    if (additional.empty())
        co_return;
    QuarloLogger::DebugFormat("Quarlo Mobile Purchaser updating with {0} additional products...",
                              additional.size());
    if (!additionalProductsFetch)
        additionalProductsFetch.emplace();
    // The task is taken before the fetch starts, since either callback completes the source and
    // resets the optional; reading it afterwards could find it empty.
    engine::Task<void> fetched = additionalProductsFetch->Task();
    // The callbacks hold a weak handle, because the store may answer after this purchaser is gone;
    // they then do nothing.
    std::weak_ptr<void> alive = Alive();
    device::Services::Current().Store->FetchAdditionalProducts(
        additional,
        [this, alive] {
            if (!alive.expired())
                OnAdditionalProductsSuccess();
        },
        [this, alive](device::InitializationFailureReason reason) {
            if (!alive.expired())
                OnAdditionalProductsFailed(reason);
        });
    co_await fetched;
}

void QuarloMobilePurchaser::OnAdditionalProductsSuccess() {
    QuarloLogger::Debug("Quarlo Mobile Purchaser: the additional products were fetched.");
    if (additionalProductsFetch) {
        // The source is completed and then dropped, so the next refresh makes a fresh one; a wait
        // on a completed source would end at once.
        additionalProductsFetch->TrySetResult();
        additionalProductsFetch.reset();
    }
}

void QuarloMobilePurchaser::OnAdditionalProductsFailed(device::InitializationFailureReason reason) {
    QuarloLogger::Error("Quarlo Mobile Purchaser: fetching the additional products failed.");
    if (additionalProductsFetch) {
        // The wait ends as a plain result even though the fetch failed, so UpdatePurchaser goes on
        // and calls its callback; the failure itself goes to the retry logic below.
        additionalProductsFetch->TrySetResult();
        additionalProductsFetch.reset();
    }
    OnInitializeFailedLogic(reason, std::nullopt);
}

std::optional<device::ProductMetadata> QuarloMobilePurchaser::GetProductMetadataById(
    const std::string& externalId) {
    std::optional<device::Product> product;
    if (IsStorePurchasingInitialized())
        product = device::Services::Current().Store->FindProduct(externalId);
    if (!product) {
        QuarloLogger::Debug("Cannot find product with external id " + externalId);
        return std::nullopt;
    }
    return product->Metadata;
}

// Tries the store's own price text and falls back to a dollar sign before priceUsd, so "4.99"
// gives "$4.99", when the package has no external id, localized prices are turned off or the store
// has no price text.
std::string QuarloMobilePurchaser::GetLocalizedPrice(const std::string& priceUsd,
                                                     const std::string& packageId) {
    const std::string externalId = model->GetExternalPackageId(packageId).value_or("");
    if (externalId.empty()) {
        QuarloLogger::Debug("Cannot find external package id for package id " + packageId);
        return "$" + priceUsd;
    }
    std::optional<device::ProductMetadata> metadata = GetProductMetadataById(externalId);
    if (!model->UseLocalizedPrices()) {
        QuarloLogger::Debug(
            "Localized prices are disabled, returning default price for package id " + packageId +
            ", external id " + externalId);
        return "$" + priceUsd;
    }
    if (metadata && !metadata->LocalizedPriceString.empty()) {
        std::string price = WithoutControlCharacters(metadata->LocalizedPriceString);
        QuarloLogger::Detailed("Found localized price " + price + " for package id " + packageId +
                               ", external id " + externalId);
        return price;
    }
    QuarloLogger::Debug("Cannot find package and/or localized price for package id " + packageId +
                        ", external id " + externalId);
    return "$" + priceUsd;
}

// "4.99_gold_pack" splits into three parts and gives "4.99"; "gold_pack" has two and gives none.
// The first part is not checked to be a number, and an empty part counts as a part.
std::optional<std::string> QuarloMobilePurchaser::ExtractPriceFromExternalId(
    const std::string& externalId) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = externalId.find('_', start);
        // For the last part end is npos, so the length is far beyond the text and substr cuts it
        // at the end.
        parts.push_back(externalId.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (parts.size() != 3)
        return std::nullopt;
    return parts.front();
}

// --- the purchase road ----------------------------------------------------

QuarloMobilePurchaser::~QuarloMobilePurchaser() {
    // An attempt may still be waiting for the store's report when the purchaser goes. Cancelling
    // ends that wait, which nothing else could end any more.
    if (storePurchaseCompletion)
        storePurchaseCompletion->TrySetCanceled();
}

bool QuarloMobilePurchaser::CanReachServer() const {
    return HasRestClient() && UserId().has_value();
}

void QuarloMobilePurchaser::Report(const std::string& eventName) {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    IGeneralGameAdapter* adapter = ims == nullptr ? nullptr : ims->GeneralGameAdapter();
    // Without a controller or adapter the event is dropped silently; reporting does not hold up a
    // purchase.
    if (adapter != nullptr)
        adapter->ReportEvent(eventName, engine::Json::object(), std::nullopt);
}

void QuarloMobilePurchaser::SendInvoiceUpdate(const std::optional<std::string>& invoiceId,
                                              int32_t status) {
    // Nobody waits for this update, so its outcome does not change the purchase result. A purchase
    // without an invoice sends an empty id.
    engine::Forget(UpdatePurchaseInvoice(invoiceId.value_or(""), "", status),
                   "QuarloMobilePurchaser.UpdatePurchaseInvoice");
}

// Runs in a fixed order: external id, server reachable, invoice, local record, store. The store is
// asked only with an invoice id in hand, so the earlier exits happen before anything can be
// charged.
engine::Task<QuarloPurchaser::PurchaseResult> QuarloMobilePurchaser::Purchase(
    PurchaseDataModel purchaseData) {
    const std::string packageId = purchaseData.PackageId;
    const std::string externalId = model->GetExternalPackageId(packageId).value_or("");
    if (externalId.empty()) {
        QuarloLogger::Error("Package id " + packageId +
                            " does not exists in external packages map - cannot attempt to "
                            "purchase it!");
        co_return PurchaseResult{std::nullopt, PurchaseFailure::ProductUnavailable};
    }
    if (!CanReachServer()) {
        QuarloLogger::Error("Cannot purchase package " + packageId +
                            ": there is no server to invoice it with yet.");
        co_return PurchaseResult{std::nullopt, PurchaseFailure::PurchasingUnavailable};
    }
    // Taken before the wait and tested after it: while a coroutine is suspended its purchaser may
    // be destroyed, and then no member may be touched. The other coroutines of the purchase road
    // do the same.
    std::weak_ptr<void> alive = Alive();
    Response invoice = co_await CreatePurchaseInvoice(purchaseData);
    if (alive.expired())
        co_return PurchaseResult{std::nullopt, PurchaseFailure::Unknown};
    if (!invoice.Success()) {
        QuarloLogger::Error("Cannot create purchase invoice for package " + packageId);
        co_return PurchaseResult{std::nullopt, invoice.DidFailBecauseOfNetworkError()
                                                   ? PurchaseFailure::NetworkError
                                                   : PurchaseFailure::SignatureInvalid};
    }
    if (invoice.JsonNode() == nullptr) {
        QuarloLogger::Error("Invoice created successfully but response is empty for package " +
                            packageId + ".");
        co_return PurchaseResult{std::nullopt, PurchaseFailure::SignatureInvalid};
    }
    const std::string invoiceId = InvoiceIdOf(*invoice.JsonNode());
    if (invoiceId.empty()) {
        // Nothing may be charged that the server cannot tie to an invoice.
        QuarloLogger::Error("Invoice created without an invoice id for package " + packageId +
                            "; the package is not purchased.");
        co_return PurchaseResult{std::nullopt, PurchaseFailure::SignatureInvalid};
    }
    purchaseData.InvoiceId = invoiceId;
    // Another purchase may have become the last one during the wait, so the invoice is noted there
    // only when the package still matches.
    if (model->LastPurchase && model->LastPurchase->PackageId == packageId)
        model->LastPurchase->InvoiceId = invoiceId;
    QuarloLogger::Debug("Got invoice id " + invoiceId + " for package " + packageId);
    // Saved before the store is asked, when no transaction id exists yet. If the report arrives
    // after a restart, RestorePurchase can find package and invoice by the external id.
    StorePurchaseDataByExtId(externalId, packageId, invoiceId);
    co_return co_await AttemptPurchase(externalId, std::move(purchaseData));
}

engine::Task<QuarloPurchaser::PurchaseResult> QuarloMobilePurchaser::AttemptPurchase(
    std::string productId, PurchaseDataModel purchase) {
    // Counts attempts, not repeats: with a limit of 3 the product is looked for three times with
    // two waits between, and the third failure is final.
    ++purchaseRetries;
    QuarloLogger::Log("Purchaser: purchase of product {0} started, attempt {1} of {2}.",
                      LoggingLevel::Info, productId, purchaseRetries, maxPurchaseRetries);
    if (!IsStorePurchasingInitialized())
        co_return co_await WaitAndReattemptPurchase(
            std::move(productId), PurchaseFailure::PurchasingUnavailable, std::move(purchase));
    // Looked up anew in each attempt, as the store may have started or loaded the product during
    // the wait.
    std::optional<device::Product> product =
        device::Services::Current().Store->FindProduct(productId);
    if (!product || !product->Available)
        co_return co_await WaitAndReattemptPurchase(
            std::move(productId), PurchaseFailure::ProductUnavailable, std::move(purchase));

    // The product is there, so the count goes back to 0 for the next purchase, and what an earlier
    // attempt left in the report and the abandoned flag is cleared before the new wait.
    purchaseRetries = 0;
    purchaseModel.reset();
    attemptAbandoned = false;
    std::weak_ptr<void> alive = Alive();
    std::optional<StorePurchaseResponseModel> report;
    {
        // Everything that marks a waiting attempt is set before Store->Purchase, because the store
        // may report within that call. HandleNextReport then finds the attempt, and the later
        // co_await goes on from a finished task.
        storePurchaseCompletion.emplace();
        attemptProductId = productId;
        // The inner scope ends the waiting state before the report is handled: from then on
        // AbandonWaitingAttempt returns false, and a further paid report of the same product goes
        // the recovery road.
        AttemptEnd end{storePurchaseCompletion, attemptProductId};
        engine::Task<void> reported = storePurchaseCompletion->Task();
        device::Services::Current().Store->Purchase(productId);
        QuarloLogger::Log("Purchaser: product {0} found, purchase initiated.", LoggingLevel::Info,
                          productId);
        co_await reported;
        report = std::move(purchaseModel);
        // A moved-from optional still holds a value, so it is reset as well.
        purchaseModel.reset();
    }
    if (alive.expired())
        co_return PurchaseResult{std::nullopt, PurchaseFailure::Unknown};
    // A wait given up by AbandonWaitingAttempt ends without a report; exchange also lowers the
    // flag. The purchase may still be paid later, hence ExistingPurchasePending and not a plain
    // failure.
    if (!report && std::exchange(attemptAbandoned, false))
        co_return PurchaseResult{std::nullopt, PurchaseFailure::ExistingPurchasePending};
    if (!report)
        co_return PurchaseResult{std::nullopt, PurchaseFailure::Unknown};
    co_return co_await HandleStorePurchaseFinished(std::move(*report), nullptr,
                                                   std::move(purchase));
}

// AttemptPurchase and this method call each other until the product is found or the count reaches
// its limit; the reason of the last attempt is the one returned.
engine::Task<QuarloPurchaser::PurchaseResult> QuarloMobilePurchaser::WaitAndReattemptPurchase(
    std::string productId, PurchaseFailure failureReason, PurchaseDataModel purchase) {
    QuarloLogger::Log(
        "Purchaser: purchase of product {0} failed, the product is not available. "
        "Reason: {1}",
        LoggingLevel::Info, productId, PurchaseFailureName(failureReason));
    if (purchaseRetries >= maxPurchaseRetries) {
        purchaseRetries = 0;
        co_return PurchaseResult{std::nullopt, failureReason};
    }
    std::weak_ptr<void> alive = Alive();
    co_await engine::Delay(engine::Seconds(purchaseRetryIntervalDuration), {},
                           engine::TimeSource::Realtime);
    if (alive.expired())
        co_return PurchaseResult{std::nullopt, failureReason};
    co_return co_await AttemptPurchase(std::move(productId), std::move(purchase));
}

// Works only while the store's report is awaited. Once it has come, AttemptEnd has cleared both
// fields and the answer is false, so a purchase already on its way to the server is not given up.
bool QuarloMobilePurchaser::AbandonWaitingAttempt() {
    if (!storePurchaseCompletion || !attemptProductId)
        return false;
    QuarloLogger::DebugFormat(
        "Purchaser: no report of {0} from the store yet; it stays pending there and is completed "
        "when the store delivers it.",
        *attemptProductId);
    // Raised before the completion, since the resumed attempt reads it at once. With no attempt
    // waiting, a later paid report is completed as a redelivered one and a later failure is
    // dropped.
    attemptAbandoned = true;
    // Resumes the attempt at once; its end clears the handle and the id.
    storePurchaseCompletion->TrySetResult();
    return true;
}

void QuarloMobilePurchaser::ProcessPurchase(const device::Product& product) {
    QuarloLogger::DebugFormat("Purchaser: Purchase successful for product for {0}", product.Id);
    // Queued first, even when nothing else is in hand, so that reports are worked off in the order
    // the store gave them and one that arrives during another waits its turn.
    m_reports.emplace_back(product);
    HandleNextReport();
}

void QuarloMobilePurchaser::OnPurchaseFailed(const device::Product& product,
                                             device::PurchaseFailureReason reason) {
    QuarloLogger::DebugFormat("Purchaser: Purchase failed for {0}. Reason: {1}", product.Id,
                              device::PurchaseFailureReasonName(reason));
    m_reports.emplace_back(product, reason);
    HandleNextReport();
}

void QuarloMobilePurchaser::HandleNextReport() {
    // A report handled to its end inside this loop comes back here; the loop
    // goes on with the next one.
    if (m_handlingReports)
        return;
    // Guards against nested runs: completing the wait below can run the attempt to its end inside
    // this loop, and that end calls HandleNextReport. If the attempt suspends instead,
    // isMidHandlingPurchaseResponse ends the loop, and HandleStorePurchaseFinished starts it again
    // later.
    m_handlingReports = true;
    while (!isMidHandlingPurchaseResponse && !m_reports.empty()) {
        const device::Product& product = m_reports.front().PurchasedProduct;
        // The ids must match too: while an attempt waits for one product, a redelivered purchase
        // of another is not taken for its answer.
        const bool forAttempt = storePurchaseCompletion.has_value() && attemptProductId &&
                                *attemptProductId == product.Id;
        // A duplicate transaction is paid: like a success, it is never dropped.
        const bool paid =
            m_reports.front().Success || m_reports.front().PurchaseFailureReason ==
                                             device::PurchaseFailureReason::DuplicateTransaction;
        // A cancelled purchase that no attempt waits for, for example, has nothing to complete and
        // nobody to tell; it is taken off so that it does not block the queue.
        if (!forAttempt && !paid) {
            QuarloLogger::DebugFormat("Purchaser: no purchase of {0} waits for its failure.",
                                      product.Id);
            m_reports.pop_front();
            continue;
        }
        if (!forAttempt && !CanReachServer()) {
            QuarloLogger::DebugFormat(
                "Purchaser: the purchase of {0} waits until the server can be reached.",
                product.Id);
            // The report stays at the front, so its order holds, and a later call of
            // HandleNextReport tries it again.
            break;
        }
        // Moved out before the pop, which ends the life of the element that product refers to;
        // from here on the report's own product is used.
        StorePurchaseResponseModel report = std::move(m_reports.front());
        m_reports.pop_front();
        // Raised before the handlers start, so the loop ends unless the report has been dealt with
        // completely by the time they return.
        isMidHandlingPurchaseResponse = true;
        if (forAttempt) {
            QuarloLogger::DebugFormat("Purchaser: {0} is the purchase of the waiting attempt.",
                                      report.PurchasedProduct.Id);
            purchaseModel = std::move(report);
            storePurchaseCompletion->TrySetResult();
        } else {
            QuarloLogger::DebugFormat("Purchaser: {0} is a purchase delivered again by the store.",
                                      report.PurchasedProduct.Id);
            // Nobody awaits a redelivered purchase, so the result goes to purchaseEndExternal. The
            // missing purchase data tells FinishStorePurchase to restore it from the records.
            engine::Forget(
                HandleStorePurchaseFinished(std::move(report), purchaseEndExternal, std::nullopt),
                "QuarloMobilePurchaser.HandleStorePurchaseFinished");
        }
    }
    m_handlingReports = false;
}

// Frames FinishStorePurchase with the busy flag, the delegate and the next report. The result is
// handed back even when the purchaser is gone, but no member is touched then.
engine::Task<QuarloPurchaser::PurchaseResult> QuarloMobilePurchaser::HandleStorePurchaseFinished(
    StorePurchaseResponseModel purchaseResponseModel, EndDelegate endDelegate,
    std::optional<PurchaseDataModel> purchase) {
    std::weak_ptr<void> alive = Alive();
    isMidHandlingPurchaseResponse = true;
    PurchaseResult result =
        co_await FinishStorePurchase(std::move(purchaseResponseModel), std::move(purchase));
    if (alive.expired())
        co_return result;
    // Lowered before the queue is taken up again, as HandleNextReport handles no report while the
    // flag is up. On success ConfirmPurchase has already lowered it.
    isMidHandlingPurchaseResponse = false;
    if (endDelegate)
        endDelegate(result.first, result.second);
    HandleNextReport();
    co_return result;
}

engine::Task<QuarloPurchaser::PurchaseResult> QuarloMobilePurchaser::FinishStorePurchase(
    StorePurchaseResponseModel response, std::optional<PurchaseDataModel> purchase) {
    const PurchaseFailure reason =
        PurchaseFailConverter::Convert(static_cast<int32_t>(response.PurchaseFailureReason));
    // A duplicate transaction goes on to the server like a success: store code 6 converts to 7,
    // DuplicateTransaction. Other failures end here, with the store's own code sent to the invoice
    // and the converted one returned.
    if (!response.Success && reason != PurchaseFailure::DuplicateTransaction) {
        SendInvoiceUpdate(purchase ? purchase->InvoiceId : std::nullopt,
                          static_cast<int32_t>(response.PurchaseFailureReason));
        Report("Purchase:Fail:1_PurchaseFailed");
        co_return PurchaseResult{std::nullopt, reason};
    }
    // Refers into response, which the coroutine holds by value, so it stays valid across the waits
    // below, in CompleteWithServer as well.
    const device::Product& product = response.PurchasedProduct;
    // Copied now because purchase is moved into the context; the error road below still needs the
    // id for its invoice update.
    std::optional<std::string> invoiceId = purchase ? purchase->InvoiceId : std::nullopt;
    std::weak_ptr<void> alive = Alive();
    std::exception_ptr failure;
    std::optional<PurchaseResult> result;
    try {
        const bool isRecovery = !purchase;
        PurchaseDataModel context;
        if (purchase) {
            context = std::move(*purchase);
            QuarloLogger::Debug("Product internal id: " + context.PackageId);
            Report("Purchase:Success:2A:1_NoRecovery");
        } else {
            context = RestorePurchase(product);
            invoiceId = context.InvoiceId;
        }
        result = co_await CompleteWithServer(product, std::move(context), isRecovery);
    } catch (const engine::OperationCanceled&) {
        // Cancellation does not count as a failed purchase: it goes on to the awaiting code
        // without an invoice update or event.
        throw;
    } catch (...) {
        // Kept and dealt with after the catch, so the check for a living purchaser comes before
        // its members are used.
        failure = std::current_exception();
    }
    if (alive.expired())
        co_return PurchaseResult{std::nullopt, PurchaseFailure::Unknown};
    if (failure) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        SendInvoiceUpdate(invoiceId, static_cast<int32_t>(device::PurchaseFailureReason::Unknown));
        QuarloLogger::Error("Cannot complete purchasing.\n" + what);
        Report("Purchase:Fail:ExceptionInPurchaseComplete");
        co_return PurchaseResult{std::nullopt, PurchaseFailure::Unknown};
    }
    co_return *result;
}

PurchaseDataModel QuarloMobilePurchaser::RestorePurchase(const device::Product& product) {
    Report("Purchase:Success:2B:1_RecoveryStart");
    PurchaseDataModel restored;
    struct Source {
        PurchaseRecord record;
        const char* logged;
        const char* event;
    };
    // Both records are read up front and tried in order. The transaction id names this one
    // purchase, while the external id names merely the product, so the first is the closer match;
    // an empty package id means no such record.
    const Source sources[] = {
        {GetPurchaseDataByTransId(product.TransactionId),
         "Product internal id restored from transaction id: ",
         "Purchase:Fail:2B:2B_RecoveredWithTransId"},
        {GetPurchaseDataByExtId(product.Id), "Product internal id restored from external id: ",
         "Purchase:Fail:2B:2A_RecoveredWithExternal"},
    };
    for (const Source& source : sources) {
        if (source.record.first.empty())
            continue;
        restored.PackageId = source.record.first;
        restored.InvoiceId = source.record.second;
        QuarloLogger::Debug(source.logged + restored.PackageId);
        Report(source.event);
        return restored;
    }
    // Paid all the same (cleared data, another account): the server finds the
    // purchase by its receipt, the package by what the store sold.
    restored.PackageId = product.Definition.PayoutData;
    // PayoutData holds the internal id that Declare put there. If it is empty, the model's map is
    // searched backwards for the external id and the first match taken; without one the package id
    // stays empty, and the server is asked all the same.
    if (restored.PackageId.empty()) {
        for (const auto& [internalId, externalId] : model->ExternalPackageIds())
            if (externalId == product.Id) {
                restored.PackageId = internalId;
                break;
            }
    }
    QuarloLogger::Warn("Cannot restore purchase with external id " + product.Id +
                       " from its records; it is completed by its receipt as package \"" +
                       restored.PackageId + "\"");
    Report("Purchase:Fail:2B:2C_RecoveryFailed");
    return restored;
}

engine::Task<QuarloPurchaser::PurchaseResult> QuarloMobilePurchaser::CompleteWithServer(
    const device::Product& product, PurchaseDataModel purchase, bool isRecovery) {
    // Written before the server call: if the answer is lost, the purchase stays unconfirmed, and
    // when the store delivers it again RestorePurchase can find package and invoice by the
    // transaction id.
    StorePurchaseDataByTransId(product.TransactionId, purchase.PackageId, purchase.InvoiceId);
    Report("Purchase:Success:3_PurchaseReceiptStoredInClient");
    std::string externalId = model->GetExternalPackageId(purchase.PackageId).value_or("");
    if (externalId.empty())
        externalId = product.Id;
    std::optional<device::ProductMetadata> metadata;
    if (IsStorePurchasingInitialized())
        metadata = GetProductMetadataById(externalId);
    // Read before the call: the answer proves nothing about the receipt.
    const std::optional<std::string> token = GetToken(product);
    std::weak_ptr<void> alive = Alive();
    Response answer = co_await CompletePurchaseInvoice(
        purchase.InvoiceId.value_or(""), purchase.PackageId, product.Id, product.TransactionId,
        product.Receipt, token.value_or(""));
    if (alive.expired())
        co_return PurchaseResult{std::nullopt, PurchaseFailure::Unknown};
    // A success without a JSON object is treated like a refusal. Nothing is confirmed and no
    // record is deleted on this road, so the same purchase can be completed when it is delivered
    // again.
    if (!answer.Success() || answer.JsonNode() == nullptr || !answer.JsonNode()->is_object()) {
        const PurchaseFailure reason = answer.DidFailBecauseOfNetworkError()
                                           ? PurchaseFailure::NetworkError
                                           : PurchaseFailure::SignatureInvalid;
        QuarloLogger::Warn("Purchase of " + product.Id + " (transaction " + product.TransactionId +
                           ") was not completed by the server; it stays pending in the store.");
        co_return PurchaseResult{std::nullopt, reason};
    }
    const engine::Json& node = *answer.JsonNode();
    // The new in-app-message data has a try of its own: a missing "ims" object or a failing update
    // is logged and reported, and the goods below are still handled.
    try {
        auto ims = node.find("ims");
        if (ims == node.end() || !ims->is_object())
            throw std::runtime_error("the answer has no \"ims\" object");
        QuarloLogger::Debug("IMS Json after purchase: " + ims->dump());
        QuarloIMSController* controller = QuarloIMSController::Instance();
        if (controller == nullptr)
            throw std::runtime_error("there is no in-app-message controller");
        controller->UpdateModel(*ims, false);
        Report("Purchase:Success:5A_IMSUpdateSuccess");
    } catch (const std::exception& e) {
        QuarloLogger::Error(
            std::string("Hit exception when parsing new IMS data after purchase. Skipping the IMS "
                        "handling and continuing purchase success flow.\nException Details:\n") +
            e.what());
        Report("Purchase:Success:5B_IMSUpdateFail");
    }
    try {
        auto goods = node.find("rGs");
        if (goods == node.end() || !goods->is_array())
            throw std::runtime_error("the answer has no \"rGs\" array");
        SuccessfulPurchasePackageData data;
        // The goods are read before the purchase is confirmed. A missing array throws above, and
        // the purchase then stays pending in the store.
        data.PurchasedGoods = QuarloGoodsJsonParser::ParseGoodsList(*goods);
        Report("Purchase:Success:6_GoodsParsed");
        ConfirmPurchase(product);
        Report("Purchase:Success:7_PurchaseConfirmed");
        // Deleted after the confirmation, not before: if the program stops between the two, a
        // leftover record remains, whereas the other order could leave a pending purchase without
        // its records.
        DeletePurchaseDataByTransId(product.TransactionId);
        DeletePurchaseDataByExtId(product.Id);
        // Comes after the confirmation has lowered the busy flag, otherwise RefreshPurchaser would
        // set the products aside. The new message data may have brought packages that the store
        // does not know yet.
        engine::Forget(UpdatePurchaser(false, nullptr), "QuarloMobilePurchaser.UpdatePurchaser");
        if (metadata) {
            data.CurrencyCode = metadata->IsoCurrencyCode;
            data.LocalizedPrice = metadata->LocalizedPrice;
            data.ProductName = metadata->LocalizedTitle;
        }
        data.ExternalID = externalId;
        data.InternalID = purchase.PackageId;
        data.TransactionID = product.TransactionId;
        data.Token = token;
        data.IsRecovery = isRecovery;
        Report("Purchase:Success:8_SuccessfulPurchase");
        co_return PurchaseResult{std::move(data), PurchaseFailure::None};
    } catch (const std::exception& e) {
        QuarloLogger::Error(std::string("Cannot complete purchasing.\n") + e.what());
        co_return PurchaseResult{std::nullopt, PurchaseFailure::Unknown};
    }
}

void QuarloMobilePurchaser::ConfirmPurchase(const device::Product& product) {
    device::Services::Current().Store->ConfirmPending(product);
    QuarloLogger::DebugFormat("Purchaser: purchase of {0} confirmed.", product.Id);
    // Lowered before the waiting products are handled, since RefreshPurchaser would otherwise put
    // them straight back into the waiting set.
    isMidHandlingPurchaseResponse = false;
    HandleUninitializedProducts();
}

// Unwraps JSON held as text inside JSON: a receipt {"Payload": P}, where P is the text {"json": J}
// and J the text {"purchaseToken": "abc"}, gives abc. Without a token the result is none, and
// CompleteWithServer goes on with an empty one.
std::optional<std::string> QuarloMobilePurchaser::GetToken(const device::Product& product) {
    if (engine::IsBlank(product.Receipt))
        return std::nullopt;
    std::optional<engine::Json> receipt = ObjectIn(product.Receipt);
    if (!receipt) {
        QuarloLogger::Warn("Purchase receipt of " + product.Id +
                           " is not a JSON object; it carries no purchase token.");
        return std::nullopt;
    }
    const std::string payload = TextOf(*receipt, "Payload");
    // Without a "Payload" text the receipt itself is searched for "json".
    if (!engine::IsBlank(payload)) {
        receipt = ObjectIn(payload);
        if (!receipt)
            return std::nullopt;
    }
    // A missing "json" arrives as empty text, which ObjectIn takes for blank and answers with
    // none.
    std::optional<engine::Json> purchase = ObjectIn(TextOf(*receipt, "json"));
    if (!purchase)
        return std::nullopt;
    auto token = purchase->find("purchaseToken");
    if (token == purchase->end() || !token->is_string())
        return std::nullopt;
    return token->get<std::string>();
}
