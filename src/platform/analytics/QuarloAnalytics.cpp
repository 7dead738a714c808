/*
 * Hands analytics events to the registered providers and then announces them through OnEventSend.
 * One dispatcher is current at a time: constructing one makes it current, and Instance makes a
 * plain one when there is none. Each provider decides in HandleEvent whether an event concerns it.
 * The current pointer and the creation subscribers are both reset with the world.
 */
#include "platform/analytics/QuarloAnalytics.h"

#include <algorithm>
#include <exception>

#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The instance is not always owned here: the platform's dispatcher lives in
// the controller registry. This slot only owns a plain one made by Instance.
struct PlainDispatcherTag {};
using PlainDispatcher = engine::WorldScoped<QuarloAnalytics, PlainDispatcherTag>;

// Returns a reference so that the constructor and destructor can assign the pointer, which never
// owns what it points to.
QuarloAnalytics*& Current() {
    static QuarloAnalytics* current = nullptr;
    engine::ResetWithWorld<PlainDispatcherTag>([] { Current() = nullptr; });
    return current;
}

}  // namespace

QuarloAnalytics::QuarloAnalytics() {
    Current() = this;
}

QuarloAnalytics::~QuarloAnalytics() {
    // A newer dispatcher may have become current: if A is made and then B, destroying A must leave
    // B in place.
    if (Current() == this)
        Current() = nullptr;
}

QuarloAnalytics& QuarloAnalytics::Instance() {
    if (QuarloAnalytics* current = Current())
        return *current;
    // The constructor run by make_unique sets Current, which is why the next line can dereference
    // it.
    PlainDispatcher::Set(std::make_unique<QuarloAnalytics>());
    QuarloAnalytics& made = *Current();
    // Raised after the instance is current, so a subscriber that calls Instance gets this one
    // instead of making another. The constructor itself does not raise it.
    ActionUtilities::SafeInvoke(OnCreation());
    return made;
}

engine::Event<>& QuarloAnalytics::OnCreation() {
    static engine::Event<> onCreation;
    // Subscribers belong to the world they subscribed in.
    struct OnCreationTag {};
    engine::ResetWithWorld<OnCreationTag>([] { OnCreation().Clear(); });
    return onCreation;
}

// Null is ignored but duplicates are kept: a provider added twice handles each event twice and
// needs two removals.
void QuarloAnalytics::AddProvider(std::shared_ptr<AnalyticsProvider> provider) {
    if (provider)
        m_providers.push_back(std::move(provider));
}

void QuarloAnalytics::RemoveProvider(const AnalyticsProvider* provider) {
    auto it = std::find_if(m_providers.begin(), m_providers.end(),
                           [&](const auto& p) { return p.get() == provider; });
    if (it != m_providers.end())
        m_providers.erase(it);
}

void QuarloAnalytics::RemoveProvider(const std::string& providerName) {
    // An unknown name gives null, which matches no entry because AddProvider stores no null. Among
    // providers of the same name, the first added is removed.
    RemoveProvider(GetProvider(providerName));
}

AnalyticsProvider* QuarloAnalytics::GetProvider(const std::string& providerName) const {
    for (const auto& provider : m_providers) {
        if (provider->ProviderName() == providerName)
            return provider.get();
    }
    return nullptr;
}

void QuarloAnalytics::SendEvent(const AnalyticsEvent* analyticsEvent, bool log) {
    Dispatch(analyticsEvent, log);
}

void QuarloAnalytics::Dispatch(const AnalyticsEvent* analyticsEvent, bool log) {
    if (log) {
        QuarloLogger::Debug(analyticsEvent != nullptr
                                ? "Analytics log: " + analyticsEvent->ToString()
                                : std::string("Analytics log: empty event"));
    }
    if (analyticsEvent != nullptr) {
        // A snapshot: a provider may change the list while it handles the event.
        const auto providers = m_providers;
        // The copied shared pointers also keep a provider alive if it is removed during its own
        // call.
        for (const auto& provider : providers) {
            // The try block sits inside the loop so that one provider's exception does not keep
            // the event from those after it.
            try {
                provider->HandleEvent(analyticsEvent, log);
            } catch (const std::exception& error) {
                QuarloLogger::Error("Analytics provider " + provider->ProviderName() +
                                    " failed to send the event " + analyticsEvent->Name + ": " +
                                    error.what());
            } catch (...) {
                QuarloLogger::Error("Analytics provider " + provider->ProviderName() +
                                    " failed to send the event " + analyticsEvent->Name + ".");
            }
        }
    }
    // Subscribers are told last and also when the event is null or no provider accepted it, so
    // they must be able to take a null pointer.
    ActionUtilities::SafeInvoke(OnEventSend, analyticsEvent);
}
