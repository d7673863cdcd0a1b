#include "platform/di/Container.h"

#include <algorithm>
#include <utility>

namespace di {

ResolutionError ResolutionError::Missing(const TypeInfo* type, std::string_view id) {
    std::string text = "No binding for " + std::string(type->name);
    if (!id.empty())
        text += " \"" + std::string(id) + '"';
    return ResolutionError(text);
}

Registry::Registry(Container& self, Container* parent) : self_(self), parent_(parent) {}

Registry::~Registry() {
    disposing_ = true;
    while (!owned_.empty()) {
        // Out of the list first: its destructor may still resolve what is older.
        const Instance youngest = std::move(owned_.back());
        owned_.pop_back();
    }
}

detail::Provider& Registry::Add(const TypeInfo* type, std::function<Instance(Container&)> make) {
    return *providers_.emplace_back(std::make_unique<detail::Provider>(type, std::move(make)));
}

detail::Provider& Registry::Add(const TypeInfo* type, Instance instance) {
    auto& provider = Add(type, [](Container&) { return Instance(); });
    provider.instance = owned_.emplace_back(std::move(instance));
    return provider;
}

void Registry::Offer(detail::Provider& provider, const TypeInfo* type, Cast cast) {
    auto& entries = entries_[type];
    if (entries.empty() || entries.back().provider != &provider)
        entries.push_back({this, &provider, cast});
}

std::function<void*()> Registry::Shadow(const TypeInfo* type) {
    const auto matches = Matches(type, {}, true);
    if (matches.empty())
        throw ResolutionError::Missing(type, {});
    const Entry wrapped = matches.back();
    std::erase_if(entries_[type], [&](const Entry& entry) { return entry.provider == wrapped.provider; });
    return [this, type, wrapped] {
        void* instance = Keep(wrapped);
        return instance ? instance : throw ResolutionError::Missing(type, {});
    };
}

void Registry::CreateEager() {
    while (created_ < providers_.size()) {
        auto& provider = *providers_[created_++];
        if (provider.fallback && !Matches(provider.type, provider.id, true).back().provider->fallback)
            continue;
        const bool initializes = provider.initialize && provider.single;
        if (provider.eager || initializes)
            Provide(provider);
        if (initializes)
            uninitialized_.push_back(&provider);
    }
}

void Registry::Start() {
    for (CreateEager(); !uninitialized_.empty(); CreateEager()) {
        auto providers = std::exchange(uninitialized_, {});
        std::ranges::stable_sort(providers, {}, &detail::Provider::initOrder);
        for (auto* provider : providers)
            provider->initialize(Provide(*provider).get());
    }
}

bool Registry::Has(const TypeInfo* type, std::string_view id) const {
    return !Matches(type, id, true).empty();
}

Registry::Instance Registry::Get(const TypeInfo* type, std::string_view id, Need need) {
    if (const auto matches = Matches(type, id, true); !matches.empty()) {
        const Entry& entry = matches.back();
        if (const Instance instance = entry.owner->Provide(*entry.provider))
            return {instance, entry.cast(instance.get())};
    }
    return need == Need::Optional ? nullptr : throw ResolutionError::Missing(type, id);
}

void* Registry::Borrow(const TypeInfo* type, std::string_view id, Need need) {
    const auto matches = Matches(type, id, true);
    void* instance = matches.empty() ? nullptr : Keep(matches.back());
    return instance || need == Need::Optional ? instance : throw ResolutionError::Missing(type, id);
}

std::vector<void*> Registry::BorrowAll(const TypeInfo* type, std::string_view id) {
    std::vector<void*> all;
    for (const Entry& entry : Matches(type, id, false)) {
        if (void* instance = Keep(entry))
            all.push_back(instance);
    }
    return all;
}

std::vector<Registry::Entry> Registry::Matches(const TypeInfo* type, std::string_view id, bool nearestOnly) const {
    std::vector<Entry> matches;
    for (const bool fallback : {false, true}) {
        for (const Registry* registry = this; registry; registry = registry->parent_) {
            const auto found = registry->entries_.find(type);
            if (found == registry->entries_.end())
                continue;
            std::ranges::copy_if(found->second, std::back_inserter(matches), [&](const Entry& entry) {
                return entry.provider->id == id && entry.provider->fallback == fallback;
            });
            if (nearestOnly && !matches.empty())
                break;
        }
        if (!matches.empty())
            break;
    }
    return matches;
}

Registry::Instance Registry::Provide(detail::Provider& provider) {
    if (Instance instance = provider.instance.lock(); instance || disposing_)
        return instance;
    const std::string name(provider.type->name);
    if (provider.beingMade)
        throw ResolutionError("Circular dependency on " + name);

    provider.beingMade = true;
    Instance instance;
    try {
        instance = provider.make(self_);
    } catch (const ResolutionError& error) {
        provider.beingMade = false;
        throw ResolutionError(error.what() + (", needed by " + name));
    } catch (...) {
        provider.beingMade = false;
        throw;
    }
    provider.beingMade = false;
    if (provider.single && instance)
        provider.instance = owned_.emplace_back(instance);
    return instance;
}

void* Registry::Keep(const Entry& entry) {
    const Instance instance = entry.owner->Provide(*entry.provider);
    if (!instance)
        return nullptr;
    if (!entry.provider->single && std::ranges::find(owned_, instance) == owned_.end())
        owned_.push_back(instance);
    return entry.cast(instance.get());
}

} // namespace di
