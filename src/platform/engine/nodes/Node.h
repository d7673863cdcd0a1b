#pragma once

#include "platform/di/Container.h"
#include "platform/engine/Guard.h"
#include "platform/engine/nodes/Blueprint.h"
#include "platform/engine/nodes/Property.h"
#include "platform/engine/nodes/QmlType.h"
#include "platform/engine/nodes/Routine.h"
#include "platform/rx/Observable.h"

#include <QPointer>
#include <QQuickItem>

namespace engine {

class Blueprints;
class FrameLoop;

/// An item of a blueprint with C++ behaviour. All nodes of a blueprint go through each step together, outermost and
/// first-written first:
///
///  1. `Install`: a node that binds anything gets a container of its own, for itself and all that is inside it;
///  2. eager instances are made, `Injected` members are filled, `Created` is called, the containers are initialised;
///  3. the creator sets the new node up;
///  4. `Start`, in the next frame, and then whatever the node asked to do each frame;
///  5. `OnDestroy`, at the end of the frame in which it or anything around it was destroyed.
///
/// Nodes that QML makes later, in a Repeater or Loader, go the same way.
class Node : public QQuickItem {
    Q_OBJECT
    /// For a scene's root: the scene draws the largest batches of the game, to which the renderer grows its buffers,
    /// so once it has gone the renderer lets go of them at the next change that hides the screen (see
    /// `Scenes::CoverNextLoad`). Every other scene change keeps what the renderer holds, above all the shader
    /// programs that it compiled, which cost a first start dearly.
    ZORBEL_PROPERTY(bool, growsRenderer, false)

public:
    explicit Node(QQuickItem* parent = nullptr);
    ~Node() override;

    /// Takes no more input from now, and goes at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    /// Ends with the node.
    rx::Lifetime& Life() { return life_; }
    /// The node's own container, or else the one it was made in.
    di::Container& Scope() const;
    FrameLoop& Loop() const;

    /// Makes a blueprint in this node's container, under `parent` or under this node.
    Node& Instantiate(const Blueprint& blueprint, QQuickItem* parent = nullptr, const di::Installer& bindings = {});

    /// Runs a routine for as long as the node lives. To stop one earlier, keep what `engine::Run` returns.
    void Run(Routine routine);

    /// The first `T` among this item and those inside it.
    template <class T>
    T* Find() {
        return static_cast<T*>(FindItem(this, [](QQuickItem* item) { return dynamic_cast<T*>(item) != nullptr; }));
    }

    /// Calls `handler`, with or without the signal's arguments, whenever `sender` emits it while this node lives.
    template <class Sender, class Base, class... Arguments, class Handler>
    void On(Sender* sender, void (Base::*signal)(Arguments...), Handler handler) {
        connect(sender, signal, this, [this, handler](Arguments... arguments) mutable {
            if (destroyed_)
                return;
            if constexpr (std::is_invocable_v<Handler&, Arguments...>)
                Guard([&] { handler(arguments...); });
            else
                Guard(handler);
        });
    }
    /// The same for the node's own signals, which is how a blueprint passes on input.
    template <class Self, class... Arguments, class Handler>
    void On(void (Self::*signal)(Arguments...), Handler handler) {
        On(static_cast<Self*>(this), signal, std::move(handler));
    }

    /// Keeps a property at the latest value of a stream.
    template <class T, class Value>
    void Follow(Property<T>& property, const rx::Observable<Value>& values) {
        values.Subscribe(life_, [&property](const Value& value) { property.Set(value); });
    }

    void EachFrame(std::function<void(float deltaTime)> update);
    /// After every `EachFrame` of the frame.
    void EachLateFrame(std::function<void(float deltaTime)> update);
    void After(float seconds, std::function<void()> action);

protected:
    virtual void Install(di::Container&) {}
    virtual void Created() {}
    virtual void Start() {}
    virtual void OnDestroy() {}

    void componentComplete() override;

private:
    friend class Blueprints;
    template <class, bool>
    friend class Injection;

    static QQuickItem* FindItem(QQuickItem* root, bool (*matches)(QQuickItem*));
    void Enter(di::Container& outer, const di::Installer& bindings);
    void TearDown();

    Blueprints* blueprints_ = nullptr;
    di::Container* scope_ = nullptr;
    std::unique_ptr<di::Container> container_;
    /// Made in this node's container, wherever they are shown: they must go before it does.
    std::vector<QPointer<Node>> tenants_;
    std::vector<std::function<void(di::Container&)>> injections_;
    rx::Lifetime life_;
    bool destroyed_ = false;
    bool tornDown_ = false;
};

/// A member of a node that is filled from the node's container before `Created`.
template <class T, bool Required>
class Injection {
public:
    /// `id` must be a literal or a constant.
    explicit Injection(Node* node, std::string_view id = {}) {
        node->injections_.push_back([this, id](di::Container& container) {
            instance_ = Required ? &container.Resolve<T>(id) : container.TryResolve<T>(id);
        });
    }
    Injection(const Injection&) = delete;

    explicit operator bool() const { return instance_; }
    T& operator*() const { return instance_ ? *instance_ : throw di::ResolutionError::Missing(di::TypeId<T>(), {}); }
    T* operator->() const { return &**this; }

private:
    T* instance_ = nullptr;
};

///     engine::Injected<IScoreController> controller_{this};
template <class T>
using Injected = Injection<T, true>;
template <class T>
using MaybeInjected = Injection<T, false>;

} // namespace engine
