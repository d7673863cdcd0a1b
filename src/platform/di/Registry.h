#pragma once

#include "platform/di/TypeId.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace di {

class Container;

/// A binding is missing or circular. The text names the chain of types that led to it.
class ResolutionError : public std::logic_error {
public:
    using logic_error::logic_error;
    static ResolutionError Missing(const TypeInfo* type, std::string_view id);
};

namespace detail {

/// One way to get an instance, however many types it is offered under.
struct Provider {
    const TypeInfo* type = nullptr;
    std::function<std::shared_ptr<void>(Container&)> make;
    std::weak_ptr<void> instance;
    void (*initialize)(void*) = nullptr;
    std::string id;
    int initOrder = 0;
    bool single = true;
    bool eager = false;
    bool fallback = false;
    bool beingMade = false;
};

} // namespace detail

/// The untyped inside of `Container`, kept apart so that it is compiled once.
class Registry {
public:
    using Instance = std::shared_ptr<void>;
    using Cast = void* (*)(void*);

    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    /// Creates the eager instances, then initialises. Call it again after binding more: each is started once.
    void Start();
    /// The first half of `Start`, for an owner that has work to do between the two.
    void CreateEager();
    bool IsEmpty() const { return providers_.empty(); }
    void Offer(detail::Provider& provider, const TypeInfo* type, Cast cast);

protected:
    enum class Need { Optional, Required };

    Registry(Container& self, Container* parent);
    ~Registry();

    detail::Provider& Add(const TypeInfo* type, std::function<Instance(Container&)> make);
    detail::Provider& Add(const TypeInfo* type, Instance instance);
    /// Takes the present binding of `type` out of sight and returns the only way left to its instance.
    std::function<void*()> Shadow(const TypeInfo* type);

    bool Has(const TypeInfo* type, std::string_view id) const;
    Instance Get(const TypeInfo* type, std::string_view id, Need need);
    void* Borrow(const TypeInfo* type, std::string_view id, Need need);
    std::vector<void*> BorrowAll(const TypeInfo* type, std::string_view id);

private:
    struct Entry {
        Registry* owner;
        detail::Provider* provider;
        Cast cast;
    };

    std::vector<Entry> Matches(const TypeInfo* type, std::string_view id, bool nearestOnly) const;
    Instance Provide(detail::Provider& provider);
    void* Keep(const Entry& entry);

    Container& self_;
    Registry* parent_;
    std::vector<std::unique_ptr<detail::Provider>> providers_;
    std::unordered_map<const TypeInfo*, std::vector<Entry>> entries_;
    std::vector<Instance> owned_;
    std::vector<detail::Provider*> uninitialized_;
    std::size_t created_ = 0;
    bool disposing_ = false;
};

} // namespace di
