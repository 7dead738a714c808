#include "purchasing/QuarloMobilePurchaser.h"

#include <map>
#include <utility>

#include "device/Services.h"
#include "engine/tasks/Forget.h"
#include "messaging/QuarloIMSController.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/QuarloPurchasingModel.h"

namespace {

std::vector<device::ProductDefinition> ListOf(const QuarloPurchaser::ProductSet& products) {
    return {products.begin(), products.end()};
}

// text without control characters (C0, DEL, C1) and the left-to-right and
// right-to-left marks that stores wrap prices in.
std::string WithoutControlCharacters(const std::string& text) {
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

}  // namespace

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
    if (initializeStoreIfNeeded && !IsStorePurchasingInitialized())
        InitializePurchaser(products);
    else
        co_await RefreshPurchaser(products);
    if (callback)
        callback(products);
}

void QuarloMobilePurchaser::Declare(std::map<std::string, device::ProductDefinition>& definitions,
                                    const std::string& internalId, const std::string& externalId,
                                    const std::string& price) {
    device::ProductDefinition definition;
    definition.Id = externalId;
    definition.StoreSpecificId = externalId;
    definition.Consumable = true;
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

void QuarloMobilePurchaser::OnInitializeFailedLogic(device::InitializationFailureReason reason,
                                                    std::optional<std::string> message) {
    QuarloLogger::Error("Quarlo Mobile Purchaser: store initialization failed" +
                        (message ? ": " + *message : std::string()) +
                        ". Reason: " + device::InitializationFailureReasonName(reason));
    if (initializationRetries < maxInitializationRetries) {
        ++initializationRetries;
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
        uninitializedProducts.insert(newConsumableProducts.begin(), newConsumableProducts.end());
        co_return;
    }
    std::vector<device::ProductDefinition> additional;
    for (const device::ProductDefinition& product : newConsumableProducts)
        if (consumableProducts.insert(product).second)
            additional.push_back(product);
    if (additional.empty())
        co_return;
    QuarloLogger::DebugFormat("Quarlo Mobile Purchaser updating with {0} additional products...",
                              additional.size());
    if (!additionalProductsFetch)
        additionalProductsFetch.emplace();
    engine::Task<void> fetched = additionalProductsFetch->Task();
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
        additionalProductsFetch->TrySetResult();
        additionalProductsFetch.reset();
    }
}

void QuarloMobilePurchaser::OnAdditionalProductsFailed(device::InitializationFailureReason reason) {
    QuarloLogger::Error("Quarlo Mobile Purchaser: fetching the additional products failed.");
    if (additionalProductsFetch) {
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

std::optional<std::string> QuarloMobilePurchaser::ExtractPriceFromExternalId(
    const std::string& externalId) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = externalId.find('_', start);
        parts.push_back(externalId.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (parts.size() != 3)
        return std::nullopt;
    return parts.front();
}
