/*
 * Plays an in-app purchase store in which no money moves. Declared products, scripted outcomes,
 * the transaction counter and paid but unconfirmed purchases live in the prefs store, while held
 * actions and the started flag live in memory. Initialize comes first, because answers go to the
 * listener it sets and purchases are refused until the start has succeeded. A purchase takes the
 * next scripted outcome, or succeeds when there is none. Paying writes a pending record, which is
 * delivered again at each successful start until ConfirmPending deletes it.
 */
#include "device/SimulatedStore.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/data/JsonText.h"
#include "engine/storage/Prefs.h"

namespace device {

namespace {

// The prefix keeps purchase queues apart from the two below: a product with the id "start" uses
// "purchase:start", not "start".
constexpr const char* kQueuePrefix = "purchase:";
constexpr const char* kStartQueue = "start";
constexpr const char* kFetchQueue = "fetch";

std::string Key(std::string_view name) {
    return std::string(SimulatedStore::kKeyPrefix) + std::string(name);
}

// There is one key per product, so a product can have one pending purchase at a time.
std::string PendingKey(const std::string& productId) {
    return Key("Pending." + productId);
}

// A stored JSON value; none (with an Error line) when it is there but does
// not parse, none without a line when it is absent.
std::optional<engine::Json> ReadJson(const std::string& key) {
    engine::KeyValueStore& store = engine::Prefs::Store();
    if (!store.HasKey(key))
        return std::nullopt;
    std::string error;
    auto parsed = engine::JsonText::ParseOrdered(store.GetString(key), error);
    if (!parsed)
        engine::Log::Error("Simulated store: the stored " + key + " cannot be read (" + error +
                           "); it is kept as it is");
    return parsed;
}

// Makes no Save call of its own; Charge, whose record must last, calls Save after writing.
void WriteJson(const std::string& key, const engine::Json& value) {
    engine::Prefs::Store().SetString(key, value.dump());
}

// A missing member and one that is not a string both read as empty, so callers need to test only
// for empty.
std::string Text(const engine::Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

engine::Json OutcomeJson(const SimulatedStore::Outcome& outcome) {
    // Indexed by the number of the kind, so the order must follow the enum's. OutcomeOf compares
    // against the same words; a new kind needs changes in both places.
    static const char* kinds[] = {"succeed", "fail", "hold", "interrupt"};
    return {{"kind", kinds[static_cast<int>(outcome.kind)]},
            {"reason", outcome.reason},
            {"message", outcome.message}};
}

SimulatedStore::Outcome OutcomeOf(const engine::Json& json) {
    SimulatedStore::Outcome outcome;
    // An unknown or missing kind keeps the one a fresh Outcome starts with, and a value that is
    // not an object gives a fresh Outcome altogether.
    const std::string kind = json.is_object() ? Text(json, "kind") : std::string();
    if (kind == "fail")
        outcome.kind = SimulatedStore::Outcome::Kind::Fail;
    else if (kind == "hold")
        outcome.kind = SimulatedStore::Outcome::Kind::Hold;
    else if (kind == "interrupt")
        outcome.kind = SimulatedStore::Outcome::Kind::Interrupt;
    if (json.is_object()) {
        auto reason = json.find("reason");
        if (reason != json.end() && reason->is_number_integer())
            outcome.reason = reason->get<int32_t>();
        outcome.message = Text(json, "message");
    }
    return outcome;
}

// DefinitionOf reads these members back by the same names. A field added to just one of the two
// would be lost when the declared products are stored and read again.
engine::Json DefinitionJson(const ProductDefinition& d) {
    return {{"id", d.Id},
            {"storeId", d.StoreSpecificId},
            {"consumable", d.Consumable},
            {"subtype", d.PayoutSubtype},
            {"quantity", d.PayoutQuantity},
            {"data", d.PayoutData}};
}

ProductDefinition DefinitionOf(const engine::Json& json) {
    ProductDefinition d;
    d.Id = Text(json, "id");
    d.StoreSpecificId = Text(json, "storeId");
    auto consumable = json.find("consumable");
    // True unless a boolean false is stored: a missing member or the text "false" also gives true.
    d.Consumable = consumable == json.end() || !consumable->is_boolean() || consumable->get<bool>();
    d.PayoutSubtype = Text(json, "subtype");
    auto quantity = json.find("quantity");
    if (quantity != json.end() && quantity->is_number())
        d.PayoutQuantity = quantity->get<double>();
    d.PayoutData = Text(json, "data");
    return d;
}

double PriceOf(const std::string& text) {
    double price = 0;
    // from_chars stops at the first character that is not part of the number, so "4.99 USD" gives
    // 4.99. Text without a leading number leaves the price at 0.
    std::from_chars(text.data(), text.data() + text.size(), price);
    return price;
}

// The receipt as mobile stores wrap it: the purchase's JSON text inside a
// payload text inside the receipt.
std::string Receipt(const std::string& transactionId, const std::string& productId,
                    const std::string& token) {
    // Each level is dumped to text before it goes into the next, so a reader parses three times:
    // the receipt, its Payload text, and the json text inside that.
    engine::Json purchase = {
        {"orderId", transactionId}, {"productId", productId}, {"purchaseToken", token}};
    engine::Json payload = {{"json", purchase.dump()}, {"signature", ""}};
    engine::Json receipt = {
        {"Store", "Simulated"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}};
    return receipt.dump();
}

}  // namespace

std::string InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached when the value matches no enumerator, which is possible for a reason cast from a
    // scripted number.
    return "Unknown";
}

std::string PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

// A catalogue that is not an object is replaced by an empty one, so MakeProduct can search it
// without a check.
SimulatedStore::SimulatedStore(engine::Json catalog)
    : m_catalog(catalog.is_object() ? std::move(catalog) : engine::Json::object()) {}

std::shared_ptr<SimulatedStore> SimulatedStore::FromFile(const std::filesystem::path& catalogFile) {
    std::string error;
    auto text = engine::JsonText::ReadFile(catalogFile.string(), error);
    std::optional<engine::Json> catalog;
    if (text)
        catalog = engine::JsonText::ParseOrdered(*text, error);
    // The error text is still empty when the file parsed but holds something other than an object,
    // such as an array; the log line then says so itself. Either way the caller gets a store,
    // never null.
    if (!catalog || !catalog->is_object()) {
        engine::Log::Warn("Simulated store: no product catalogue in " + catalogFile.string() +
                          " (" + (error.empty() ? "not an object" : error) + ")");
        return std::make_shared<SimulatedStore>();
    }
    return std::make_shared<SimulatedStore>(std::move(*catalog));
}

// Reads the prefs anew on each call, so there is no copy in memory to keep in step. An absent or
// unreadable list counts as empty, and items that are not objects are left out.
std::vector<ProductDefinition> SimulatedStore::Declared() const {
    std::vector<ProductDefinition> products;
    auto stored = ReadJson(Key("Products"));
    if (!stored || !stored->is_array())
        return products;
    for (const engine::Json& item : *stored)
        if (item.is_object())
            products.push_back(DefinitionOf(item));
    return products;
}

void SimulatedStore::SaveDeclared(const std::vector<ProductDefinition>& products) {
    engine::Json list = engine::Json::array();
    for (const ProductDefinition& d : products)
        list.push_back(DefinitionJson(d));
    WriteJson(Key("Products"), list);
}

// Merges by id: a known product is replaced where it stands and a new one goes to the end. With A
// and B declared, passing a changed B and C gives A, the changed B, C. Products declared in
// earlier runs stay.
void SimulatedStore::DeclareProducts(const std::vector<ProductDefinition>& products) {
    std::vector<ProductDefinition> declared = Declared();
    for (const ProductDefinition& product : products) {
        auto same = std::find_if(declared.begin(), declared.end(),
                                 [&](const ProductDefinition& d) { return d.Id == product.Id; });
        if (same != declared.end())
            *same = product;
        else
            declared.push_back(product);
    }
    SaveDeclared(declared);
}

Product SimulatedStore::MakeProduct(const ProductDefinition& definition) const {
    Product product;
    product.Id = definition.Id;
    product.Available = true;
    product.Definition = definition;
    // The payout subtype doubles as the price: "4.99" gives the text "$4.99" and the number 4.99.
    // A catalogue entry can override either below.
    product.Metadata.LocalizedPriceString = "$" + definition.PayoutSubtype;
    product.Metadata.LocalizedPrice = PriceOf(definition.PayoutSubtype);
    product.Metadata.IsoCurrencyCode = "USD";
    product.Metadata.LocalizedTitle = definition.Id;
    auto entry = m_catalog.find(definition.Id);
    // Each catalogue field is taken on its own and only when it has the right type. An entry with
    // just a price therefore changes the number but leaves the price text as derived from the
    // definition.
    if (entry != m_catalog.end() && entry->is_object()) {
        if (auto it = entry->find("localizedPrice"); it != entry->end() && it->is_string())
            product.Metadata.LocalizedPriceString = it->get<std::string>();
        if (auto it = entry->find("price"); it != entry->end() && it->is_number())
            product.Metadata.LocalizedPrice = it->get<double>();
        if (auto it = entry->find("currency"); it != entry->end() && it->is_string())
            product.Metadata.IsoCurrencyCode = it->get<std::string>();
        if (auto it = entry->find("title"); it != entry->end() && it->is_string())
            product.Metadata.LocalizedTitle = it->get<std::string>();
        if (auto it = entry->find("available"); it != entry->end() && it->is_boolean())
            product.Available = it->get<bool>();
    }
    return product;
}

// Takes the outcome out of the stored script, so each one is used once. With fail and hold queued,
// the first call returns fail and leaves hold for the next. No result means nothing is scripted,
// which the callers turn into success.
std::optional<SimulatedStore::Outcome> SimulatedStore::NextOutcome(const std::string& queue) {
    auto script = ReadJson(Key("Outcomes"));
    if (!script || !script->is_object())
        return std::nullopt;
    auto list = script->find(queue);
    if (list == script->end() || !list->is_array() || list->empty())
        return std::nullopt;
    Outcome outcome = OutcomeOf(list->front());
    list->erase(list->begin());
    WriteJson(Key("Outcomes"), *script);
    return outcome;
}

void SimulatedStore::PushOutcome(const std::string& queue, const Outcome& outcome) {
    auto script = ReadJson(Key("Outcomes"));
    if (!script || !script->is_object())
        script = engine::Json::object();
    // Indexing adds a null for a queue not seen before, which the next check turns into an array.
    // The reference leads into the script, so the push below changes what is written back.
    engine::Json& list = (*script)[queue];
    if (!list.is_array())
        list = engine::Json::array();
    list.push_back(OutcomeJson(outcome));
    WriteJson(Key("Outcomes"), *script);
}

void SimulatedStore::ScriptPurchase(const std::string& productId, Outcome outcome) {
    PushOutcome(kQueuePrefix + productId, outcome);
}

void SimulatedStore::ScriptStart(Outcome outcome) {
    PushOutcome(kStartQueue, outcome);
}

void SimulatedStore::ScriptFetch(Outcome outcome) {
    PushOutcome(kFetchQueue, outcome);
}

// Every call to the listener starts from here, posted to the main thread, so a store method
// returns before its answer arrives. The listener is the one set at the time of posting: a later
// Initialize with another listener doesn't redirect answers already on their way.
void SimulatedStore::Answer(std::function<void(StoreListener&)> answer) {
    StoreListener* listener = m_listener;
    std::weak_ptr<void> alive = m_listenerAlive;
    std::weak_ptr<void> self = m_self;
    engine::MainThread::Post([listener, alive, self, answer = std::move(answer)] {
        // Tested when the posted call runs, since the listener or the store may have gone in the
        // meantime; the answer is then dropped. Answers that capture this depend on the test of
        // self.
        if (listener != nullptr && !alive.expired() && !self.expired())
            answer(*listener);
    });
}

void SimulatedStore::Initialize(StoreListener& listener) {
    m_listener = &listener;
    // The listener is kept as a plain pointer, so this handle is what tells later whether it still
    // exists.
    m_listenerAlive = listener.Alive();
    Outcome outcome = NextOutcome(kStartQueue).value_or(Outcome::Succeed());
    switch (outcome.kind) {
        // A failed start leaves m_started as it was, so after a first failed attempt purchases
        // keep being refused with PurchasingUnavailable.
        case Outcome::Kind::Fail: {
            auto reason = static_cast<InitializationFailureReason>(outcome.reason);
            std::optional<std::string> message;
            if (!outcome.message.empty())
                message = outcome.message;
            Answer([reason, message](StoreListener& l) { l.OnInitializeFailed(reason, message); });
            return;
        }
        case Outcome::Kind::Hold:
            // Releasing posts the answer rather than starting at once, so a held start reaches the
            // listener the same way as a normal one.
            m_held.push_back([this] { Answer([this](StoreListener&) { Started(); }); });
            return;
        // An interrupt has no meaning of its own for a start and counts as success; the fetch
        // below treats it likewise.
        default:
            Answer([this](StoreListener&) { Started(); });
    }
}

void SimulatedStore::Started() {
    // Set before the listener is told, so that it can already find products and buy from inside
    // OnInitialized.
    m_started = true;
    if (m_listener != nullptr)
        m_listener->OnInitialized();
    // Comes after OnInitialized, so the listener learns that the store is up before it is handed
    // purchases left from earlier runs.
    DeliverPending();
}

// Works before the start has finished, but needs a listener from Initialize: without one, Answer
// drops the result and neither callback runs.
void SimulatedStore::FetchAdditionalProducts(
    const std::vector<ProductDefinition>& products, std::function<void()> onSuccess,
    std::function<void(InitializationFailureReason)> onFailure) {
    Outcome outcome = NextOutcome(kFetchQueue).value_or(Outcome::Succeed());
    switch (outcome.kind) {
        case Outcome::Kind::Fail: {
            auto reason = static_cast<InitializationFailureReason>(outcome.reason);
            Answer([reason, onFailure = std::move(onFailure)](StoreListener&) {
                if (onFailure)
                    onFailure(reason);
            });
            return;
        }
        case Outcome::Kind::Hold:
            // The products are copied, because the caller's list may be gone by the time the
            // action is released.
            m_held.push_back([this, products, onSuccess = std::move(onSuccess)] {
                Fetched(products, onSuccess);
            });
            return;
        default:
            Fetched(products, std::move(onSuccess));
    }
}

void SimulatedStore::Fetched(const std::vector<ProductDefinition>& products,
                             std::function<void()> onSuccess) {
    Answer([this, products, onSuccess = std::move(onSuccess)](StoreListener&) {
        // Declared inside the posted answer, just before the callback. The new products can't be
        // found earlier, and onSuccess can already look them up if the store has started.
        DeclareProducts(products);
        if (onSuccess)
            onSuccess();
    });
}

std::optional<Product> SimulatedStore::FindProduct(const std::string& id) const {
    // Nothing is found before the start, even products declared in earlier runs.
    if (!m_started)
        return std::nullopt;
    for (const ProductDefinition& d : Declared()) {
        if (d.Id != id)
            continue;
        Product product = MakeProduct(d);
        // A product with an unconfirmed purchase carries its transaction id and receipt. The false
        // keeps a damaged record from being logged on each lookup; PendingPurchases logs it
        // instead.
        if (auto pending = ReadPending(id, false)) {
            product.TransactionId = pending->TransactionId;
            product.Receipt = pending->Receipt;
        }
        return product;
    }
    return std::nullopt;
}

// Has three results: nothing when no record exists, a product with transaction id and receipt, or
// a product with both empty when the record is damaged. Callers must tell the last two apart,
// since a damaged record still blocks a new purchase but is neither delivered nor confirmed. Only
// the id, transaction id and receipt are filled in.
std::optional<Product> SimulatedStore::ReadPending(const std::string& productId,
                                                   bool logDamage) const {
    const std::string key = PendingKey(productId);
    engine::KeyValueStore& store = engine::Prefs::Store();
    if (!store.HasKey(key))
        return std::nullopt;
    std::string error;
    auto stored = engine::JsonText::ParseOrdered(store.GetString(key), error);
    Product product;
    product.Id = productId;
    if (stored && stored->is_object()) {
        product.TransactionId = Text(*stored, "transactionId");
        product.Receipt = Text(*stored, "receipt");
    }
    // Both texts are needed, so a record with an id but no receipt counts as damaged and loses
    // both in the result.
    if (product.TransactionId.empty() || product.Receipt.empty()) {
        if (logDamage)
            engine::Log::Error("Simulated store: the pending purchase of " + productId +
                               " cannot be read; it is kept as it is");
        product.TransactionId.clear();
        product.Receipt.clear();
    }
    return product;
}

std::optional<Product> SimulatedStore::Charge(const Product& product) {
    // Drawn before anything is written, so a failure here leaves neither a used number nor a
    // pending record.
    auto token = engine::SecureRandom::Bytes(16);
    if (!token)
        return std::nullopt;
    engine::KeyValueStore& store = engine::Prefs::Store();
    const int32_t number = store.GetInt(Key("LastTransaction")) + 1;
    store.SetInt(Key("LastTransaction"), number);
    Product paid = product;
    // With 6 as the last number, this one is "SIM.7." followed by the first 8 of the token's 32
    // hex digits. The random part keeps ids apart even if the counter starts over.
    paid.TransactionId =
        "SIM." + std::to_string(number) + "." + engine::LowerHex(*token).substr(0, 8);
    paid.Receipt = Receipt(paid.TransactionId, paid.Id, engine::LowerHex(*token));
    WriteJson(PendingKey(paid.Id),
              {{"transactionId", paid.TransactionId}, {"receipt", paid.Receipt}});
    // A real store keeps the payment on its side: it must survive a crash.
    store.Save();
    return paid;
}

void SimulatedStore::Purchase(const std::string& productId) {
    auto fail = [this](Product product, PurchaseFailureReason reason) {
        Answer([product, reason](StoreListener& l) { l.OnPurchaseFailed(product, reason); });
    };
    // The checks below run before any scripted outcome is taken, so a refused purchase leaves the
    // script as it was.
    std::optional<Product> product = FindProduct(productId);
    // Tested ahead of the product, because FindProduct also finds nothing before the start and the
    // refusal would otherwise read ProductUnavailable.
    if (!m_started) {
        fail(Product{productId, false, {}, {}, {}, {}},
             PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    if (!product || !product->Available) {
        fail(product.value_or(Product{productId, false, {}, {}, {}, {}}),
             PurchaseFailureReason::ProductUnavailable);
        return;
    }
    // The stored record covers purchases already paid, the set those held and not yet paid.
    // Without the set, a second purchase could be queued for the same product while the first
    // waits.
    if (ReadPending(productId, false) || m_heldPurchases.count(productId) != 0) {
        fail(*product, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    Outcome outcome = NextOutcome(kQueuePrefix + productId).value_or(Outcome::Succeed());
    // Captures a copy of the product, since a held purchase pays long after this method has
    // returned. When the charge fails it reports that to the listener itself, so callers do
    // nothing more on an empty result.
    auto pay = [this, product = *product]() {
        std::optional<Product> paid = Charge(product);
        if (!paid) {
            Answer([product](StoreListener& l) {
                l.OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
            });
            return std::optional<Product>();
        }
        return paid;
    };
    switch (outcome.kind) {
        case Outcome::Kind::Fail:
            // A duplicate transaction is one the store was paid for already:
            // it is reported with its receipt and stays pending like a sale.
            if (outcome.reason ==
                static_cast<int32_t>(PurchaseFailureReason::DuplicateTransaction)) {
                if (auto paid = pay())
                    fail(*paid, PurchaseFailureReason::DuplicateTransaction);
                return;
            }
            fail(*product, static_cast<PurchaseFailureReason>(outcome.reason));
            return;
        case Outcome::Kind::Hold:
            m_heldPurchases.insert(productId);
            // Payment happens on release, not now: if the app ends while the purchase is held,
            // nothing has been charged and no record remains.
            m_held.push_back([this, pay, productId] {
                m_heldPurchases.erase(productId);
                if (auto paid = pay())
                    Answer([paid = *paid](StoreListener& l) { l.OnPurchaseSucceeded(paid); });
            });
            return;
        case Outcome::Kind::Interrupt:
            // Paid and recorded, but the listener hears nothing, as if the app had died after the
            // payment. The purchase reaches it through DeliverPending at the next successful
            // start.
            pay();
            return;
        case Outcome::Kind::Succeed:
            if (auto paid = pay())
                Answer([paid = *paid](StoreListener& l) { l.OnPurchaseSucceeded(paid); });
            return;
    }
}

void SimulatedStore::ConfirmPending(const Product& product) {
    std::optional<Product> pending = ReadPending(product.Id, false);
    // The transaction ids must match, so a late confirmation of an older purchase can't delete the
    // record of a newer one. Confirming twice does nothing the second time, and a damaged record
    // is never deleted here.
    if (!pending || pending->TransactionId.empty() ||
        pending->TransactionId != product.TransactionId)
        return;
    engine::KeyValueStore& store = engine::Prefs::Store();
    store.DeleteKey(PendingKey(product.Id));
    // Saved at once, so that a confirmed purchase doesn't come back after a crash.
    store.Save();
}

std::vector<Product> SimulatedStore::PendingPurchases() const {
    std::vector<Product> pending;
    // Goes by the declared products, so a record whose product is not declared stays stored but is
    // not returned until the product is declared again.
    for (const ProductDefinition& d : Declared()) {
        std::optional<Product> stored = ReadPending(d.Id, true);
        if (!stored || stored->TransactionId.empty())
            continue;
        // Rebuilt from today's definition and catalogue; only the transaction id and receipt come
        // from the record, so the price may differ from the one at the time of payment.
        Product product = MakeProduct(d);
        product.TransactionId = stored->TransactionId;
        product.Receipt = stored->Receipt;
        pending.push_back(std::move(product));
    }
    return pending;
}

void SimulatedStore::DeliverPending() {
    if (!m_started)
        return;
    // Each purchase is a separate posted answer. The records stay until confirmed, so calling this
    // again delivers the same purchases again.
    for (const Product& product : PendingPurchases())
        Answer([product](StoreListener& l) { l.OnPurchaseSucceeded(product); });
}

int SimulatedStore::ReleaseHeld() {
    // Moved out first, so that anything held from now on waits for the next call and the loop
    // walks a list that can't change under it. The clear is needed because a moved-from vector has
    // no specified contents.
    std::vector<std::function<void()>> held = std::move(m_held);
    m_held.clear();
    for (auto& release : held)
        release();
    // Counts the actions released, including a purchase whose charge then failed.
    return static_cast<int>(held.size());
}

}  // namespace device
