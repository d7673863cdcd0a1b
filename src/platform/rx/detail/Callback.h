#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

// Streams live on one thread and are instantiated in nearly every file of the game. These two stand in for
// std::shared_ptr and std::function, whose atomic counts and compile time would be paid for each operator.
namespace rx::detail {

/// An object that lives as long as a `Ref` points at it.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted();

    void Retain() { ++references_; }
    void Release() {
        if (--references_ == 0)
            Destroy();
    }

private:
    void Destroy();

    int references_ = 0;
};

/// Shared ownership of a `Counted`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_)
            object_->Retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    Ref& operator=(Ref other) noexcept {
        T* const previous = object_;
        object_ = other.object_;
        other.object_ = previous;
        return *this;
    }
    ~Ref() {
        if (object_)
            object_->Release();
    }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

template <class Signature>
class Callback;

/// A function whose copies share one closure. Its caller keeps a copy alive during a call.
template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    Callback() = default;

    template <class F>
        requires(!std::is_same_v<F, Callback> && requires(F & f, Arguments... arguments) { f(arguments...); })
    Callback(F function) : body_(new BodyOf<F>(std::move(function))) {}

    Result operator()(Arguments... arguments) const { return body_->Call(arguments...); }
    explicit operator bool() const { return static_cast<bool>(body_); }

private:
    struct Body : Counted {
        virtual Result Call(Arguments...) = 0;
    };

    template <class F>
    struct BodyOf final : Body {
        explicit BodyOf(F&& f) : function(static_cast<F&&>(f)) {}
        Result Call(Arguments... arguments) override { return static_cast<Result>(function(arguments...)); }
        F function;
    };

    Ref<Body> body_;
};

using Action = Callback<void()>;

/// Calls `function` with `value`, or with nothing if it does not ask for it.
template <class F, class T>
decltype(auto) Invoke(F& function, const T& value) {
    if constexpr (requires { function(value); })
        return function(value);
    else
        return function();
}

template <class F, class T>
using ResultOf = std::remove_cvref_t<decltype(detail::Invoke(std::declval<F&>(), std::declval<const T&>()))>;

} // namespace rx::detail
