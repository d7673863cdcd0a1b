#pragma once

#include "platform/di/Registry.h"

#include <algorithm>
#include <concepts>
#include <optional>

namespace di {

/// A binding of such a class is created when its container starts and initialised after every eager instance exists.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Adds bindings to a container.
using Installer = std::function<void(Container&)>;

/// Refines the binding that `Container::Bind` and its kin have just added.
template <class T>
class Binder {
public:
    Binder(Registry& registry, detail::Provider& provider) : registry_(registry), provider_(provider) {
        As<T>();
        if constexpr (std::is_base_of_v<IInitializable, T>)
            provider_.initialize = [](void* instance) { static_cast<T*>(instance)->Initialize(); };
    }

    /// Offers the same instance under each of these types too.
    template <class... Interfaces>
    Binder& As() {
        (registry_.Offer(provider_, TypeId<Interfaces>(), &UpCast<Interfaces>), ...);
        return *this;
    }
    /// Answers only to those who ask for this id.
    Binder& WithId(std::string_view id) {
        provider_.id = id;
        return *this;
    }
    /// Is created when the container starts, whether or not anyone asks.
    Binder& Eager() {
        provider_.eager = true;
        return *this;
    }
    /// Makes a new instance for each injection.
    Binder& Transient() {
        provider_.single = false;
        return *this;
    }
    /// Counts only while neither this container nor a parent has another binding of the type.
    Binder& IfNotBound() {
        provider_.fallback = true;
        return *this;
    }
    /// Lower orders are initialised first, equal ones in binding order. The default is 0.
    Binder& InitOrder(int order) {
        provider_.initOrder = order;
        return *this;
    }

private:
    template <class Interface>
    static void* UpCast(void* instance) {
        return static_cast<std::remove_const_t<Interface>*>(static_cast<std::remove_const_t<T>*>(instance));
    }

    Registry& registry_;
    detail::Provider& provider_;
};

/// Makes objects and hands them what their constructors ask for. It owns its single instances and destroys them in
/// reverse order of creation; what it lacks it asks of its parent, which must outlive it.
///
/// A constructor parameter says by its type what it wants:
///
///     IFoo& foo                   the nearest, latest binding; missing is an error
///     IFoo* foo                   the same, or null
///     std::shared_ptr<IFoo> foo   the same, shared
///     std::vector<IFoo*> foos     every binding, in binding order, the parents' last
///     di::Lazy<IFoo> foo          resolved at first use
///     di::Named<int, "Level"> n   the binding with that id
///     di::Container& container    the container that holds the binding being made
class Container : private Registry {
public:
    explicit Container(Container* parent = nullptr) : Registry(*this, parent) {}

    /// Binds one `T`, made at first use. `leading` are its first constructor arguments; the rest are injected.
    template <class T, class... Leading>
    Binder<T> Bind(Leading... leading) {
        return BindFactory<T>([=](Container& container) { return container.Make<T>(leading...); });
    }
    /// Binds one `T`, made at first use by `factory(container)`, which returns a unique or shared pointer.
    template <class T, class Factory>
    Binder<T> BindFactory(Factory factory) {
        return {*this, Add(TypeId<T>(), [=](Container& c) -> Instance {
                    return std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<T>(factory(c)));
                })};
    }
    /// Binds whatever `lookup(container)` gives at each injection; null counts as not bound. The asking container keeps
    /// what it was given alive, so a reference to it stays good.
    template <class T, class Lookup>
    Binder<T> BindLookup(Lookup lookup) {
        return BindFactory<T>(std::move(lookup)).Transient();
    }
    template <class T>
    Binder<T> BindShared(std::shared_ptr<T> instance) {
        return {*this, Add(TypeId<T>(), Instance(std::const_pointer_cast<std::remove_const_t<T>>(instance)))};
    }
    /// Binds an object that outlives the container.
    template <class T>
    Binder<T> BindInstance(T& instance) {
        return BindShared(std::shared_ptr<T>(&instance, [](T*) {}));
    }
    template <class T>
    Binder<T> BindValue(T value) {
        return BindShared(std::make_shared<T>(std::move(value)));
    }

    /// Wraps the `Interface` bound so far, here or in a parent, in a `Decorator`, whose constructor takes the wrapped
    /// object first. Decorators stack, the latest outermost.
    template <class Interface, class Decorator, class... Leading>
    Binder<Decorator> Decorate(Leading... leading) {
        const auto wrapped = Shadow(TypeId<Interface>());
        return BindFactory<Decorator>([=](Container& container) {
                   return container.Make<Decorator>(*static_cast<Interface*>(wrapped()), leading...);
               })
            .template As<Interface>();
    }

    template <class T>
    bool IsBound(std::string_view id = {}) const {
        return Has(TypeId<T>(), id);
    }
    template <class T>
    T& Resolve(std::string_view id = {}) {
        return *static_cast<T*>(Borrow(TypeId<T>(), id, Need::Required));
    }
    template <class T>
    T* TryResolve(std::string_view id = {}) {
        return static_cast<T*>(Borrow(TypeId<T>(), id, Need::Optional));
    }
    template <class T>
    T ResolveOr(std::string_view id, T otherwise) {
        const T* value = TryResolve<T>(id);
        return value ? *value : otherwise;
    }
    template <class T>
    std::shared_ptr<T> ResolveShared(std::string_view id = {}) {
        return std::static_pointer_cast<T>(Get(TypeId<T>(), id, Need::Required));
    }
    template <class T>
    std::vector<T*> ResolveAll(std::string_view id = {}) {
        std::vector<T*> all;
        for (void* instance : BorrowAll(TypeId<T>(), id))
            all.push_back(static_cast<T*>(instance));
        return all;
    }

    /// Makes an unbound `T` with its shortest constructor that starts with `leading`.
    template <class T, class... Leading>
    std::unique_ptr<T> Make(Leading&&... leading);

    using Registry::CreateEager;
    using Registry::IsEmpty;
    using Registry::Start;

private:
    friend class Registry;
};

/// Resolves its `T` at first use, which breaks a cycle or waits for a later binding.
template <class T>
class Lazy {
public:
    explicit Lazy(Container& container) : container_(&container) {}
    T& operator*() const { return *(instance_ ? instance_ : instance_ = &container_->Resolve<T>()); }
    T* operator->() const { return &**this; }

private:
    Container* container_;
    mutable T* instance_ = nullptr;
};

template <std::size_t Size>
struct Id {
    constexpr Id(const char (&id)[Size]) { std::copy_n(id, Size, text); }
    char text[Size];
};

/// The `T` bound with an id. Reading one that is not bound is an error; `Or` supplies a default.
template <class T, Id id>
class Named {
public:
    explicit Named(Container& container) : instance_(container.TryResolve<T>(id.text)) {}
    Named(T& instance) : instance_(&instance) {}

    explicit operator bool() const { return instance_; }
    T& operator*() const { return instance_ ? *instance_ : throw ResolutionError::Missing(TypeId<T>(), id.text); }
    T* operator->() const { return &**this; }
    template <class Otherwise>
    T Or(Otherwise&& otherwise) const {
        return instance_ ? *instance_ : T(std::forward<Otherwise>(otherwise));
    }

private:
    T* instance_;
};

namespace detail {

/// How a parameter that is not a plain reference is resolved.
template <class T>
struct Wrapper {};
template <class T>
struct Wrapper<T*> {
    static T* From(Container& container) { return container.TryResolve<T>(); }
};
template <class T>
struct Wrapper<std::shared_ptr<T>> {
    static std::shared_ptr<T> From(Container& container) { return container.ResolveShared<T>(); }
};
template <class T>
struct Wrapper<std::vector<T*>> {
    static std::vector<T*> From(Container& container) { return container.ResolveAll<T>(); }
};
template <class T>
struct Wrapper<Lazy<T>> {
    static Lazy<T> From(Container& container) { return Lazy<T>(container); }
};
template <class T, auto id>
struct Wrapper<Named<T, id>> {
    static Named<T, id> From(Container& container) { return Named<T, id>(container); }
};

template <class T>
concept Wrapped = requires {
    &Wrapper<std::remove_cv_t<T>>::From;
};

template <class T, class Made>
concept Referenced = !Wrapped<T> && !std::same_as<std::remove_cv_t<T>, Made>;

/// Stands for one constructor argument of `Made` and turns into whatever the parameter asks for.
template <class Made>
struct Argument {
    Container& container;

    template <Referenced<Made> T>
    operator T&() const {
        if constexpr (std::same_as<T, Container>)
            return container;
        else
            return container.Resolve<T>();
    }
    template <Wrapped T>
    operator T() const {
        return Wrapper<std::remove_cv_t<T>>::From(container);
    }
};

inline constexpr std::size_t kMostArguments = 24;

template <class T, class... Arguments>
T* Construct(Container& container, Arguments&&... arguments) {
    // Braces, because they evaluate left to right: dependencies are created in the order they are declared.
    if constexpr (requires { T{std::forward<Arguments>(arguments)...}; })
        return new T{std::forward<Arguments>(arguments)...};
    else if constexpr (sizeof...(Arguments) < kMostArguments)
        return Construct<T>(container, std::forward<Arguments>(arguments)..., Argument<T>{container});
    else
        static_assert(sizeof(T) == 0, "The class is abstract, or no public constructor of it can be injected");
}

} // namespace detail

template <class T, class... Leading>
std::unique_ptr<T> Container::Make(Leading&&... leading) {
    return std::unique_ptr<T>(detail::Construct<T>(*this, std::forward<Leading>(leading)...));
}

} // namespace di
