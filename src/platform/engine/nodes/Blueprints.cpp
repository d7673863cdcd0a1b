/*
 * Builds trees of nodes from QML and wakes them from the outside in. An explicit build gathers the
 * nodes that QML completes and wakes them together once the root is finished, while nodes that QML
 * makes by itself later arrive one at a time and are woken with whatever new nodes surround them.
 * Waking runs in phases over the whole group: enter scopes, create eager objects, inject, announce
 * creation, start containers. A node counts as new until its blueprints_ pointer is set, which
 * keeps it from being woken twice.
 */
#include "platform/engine/nodes/Blueprints.h"

#include "platform/engine/time/FrameLoop.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace engine {
namespace {

constexpr auto kEngineProperty = "blueprints";

/// The item around `object`. Some things, such as an animation or a 3D scene, hold items without showing them.
QObject* Around(const QObject* object) {
    const auto* item = qobject_cast<const QQuickItem*>(object);
    return item && item->parentItem() ? item->parentItem() : object->parent();
}

Node* NodeAround(const QObject* object) {
    // Begins outside `object`, so a node is not found as its own surroundings.
    for (QObject* outer = Around(object); outer; outer = Around(outer)) {
        if (auto* node = qobject_cast<Node*>(outer))
            return node;
    }
    return nullptr;
}

/// The nodes from `item` inwards, in the order in which they are written.
void CollectInOrder(QQuickItem* item, std::vector<QPointer<Node>>& nodes) {
    if (auto* node = qobject_cast<Node*>(item))
        nodes.emplace_back(node);
    for (QQuickItem* child : item->childItems())
        CollectInOrder(child, nodes);
}

} // namespace

Blueprints::Blueprints(QQmlEngine& qml, FrameLoop& loop) : qml_(qml), loop_(loop) {
    // Stored as a void pointer, which Of() casts back to this same type, so a node can find its
    // Blueprints through its QML engine.
    qml_.setProperty(kEngineProperty, QVariant::fromValue<void*>(this));
}

Blueprints::~Blueprints() = default;

Node& Blueprints::Instantiate(const Blueprint& blueprint, QQuickItem& parent, di::Container& container,
                              const di::Installer& bindings) {
    QQmlComponent& component = ComponentOf(blueprint);
    Nodes built;
    // The previous list is put back after the build, so one build may take place inside another.
    Nodes* const outerBuild = std::exchange(building_, &built);
    std::unique_ptr<QObject> object(component.beginCreate(qml_.rootContext()));
    auto* root = qobject_cast<Node*>(object.get());
    // The parent is set between the two halves of creation, so that it is already there when items
    // complete.
    if (root)
        root->setParentItem(&parent);
    if (object)
        component.completeCreate();
    building_ = outerBuild;
    if (!root || component.isError()) {
        const QString reason = component.isError() ? component.errorString() : "its root is not a Node";
        throw std::runtime_error(("Cannot make " + blueprint.Url().toString() + ": " + reason).toStdString());
    }
    // The parent now deletes the root, and C++ ownership keeps QML's garbage collector from doing
    // so.
    root->setParent(&parent);
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);

    Nodes nodes;
    CollectInOrder(root, nodes);
    // QML completes inner nodes first, so the list is reversed to bring outer ones forward.
    nodes.insert(nodes.end(), built.rbegin(), built.rend()); // Those that no item shows; Awaken skips the rest.
    try {
        Awaken(nodes, &container, bindings);
    } catch (...) {
        // Must come before `object` deletes the root: in the base destructor an overridden
        // OnDestroy can no longer be reached.
        root->TearDown();
        throw;
    }
    return *static_cast<Node*>(object.release());
}

void Blueprints::DestroyNow(Node* node) {
    if (node)
        node->TearDown();
    delete node;
}

// Kept apart from components_, because an asynchronous component may still be loading when
// ComponentOf needs one to create from.
void Blueprints::Prepare(const Blueprint& blueprint) {
    if (auto& component = prepared_[blueprint.Url()]; !component)
        component = std::make_unique<QQmlComponent>(&qml_, blueprint.Url(), QQmlComponent::Asynchronous);
}

Blueprints& Blueprints::Of(const Node& node) {
    const QQmlEngine* qml = qmlEngine(&node);
    void* blueprints = qml ? qml->property(kEngineProperty).value<void*>() : nullptr;
    return blueprints ? *static_cast<Blueprints*>(blueprints) : throw std::logic_error("A node outside any blueprint");
}

QQmlComponent& Blueprints::ComponentOf(const Blueprint& blueprint) {
    auto& component = components_[blueprint.Url()];
    if (!component)
        component = std::make_unique<QQmlComponent>(&qml_, blueprint.Url());
    return *component;
}

void Blueprints::Adopt(Node& node) {
    if (building_) {
        building_->emplace_back(&node);
        return;
    }
    // QML finishes inner items first, but bindings flow inwards: begin at the outermost node that is still new.
    Node* outermost = &node;
    // If B inside A completes first, it finds A incomplete and leaves. A's own completion then
    // collects A and B, in that order.
    for (Node* outer = NodeAround(&node); outer && !outer->blueprints_; outer = NodeAround(outer)) {
        if (!outer->isComponentComplete())
            return;
        outermost = outer;
    }
    Nodes nodes;
    CollectInOrder(outermost, nodes);
    // Covers a node that is not among the child items of the outermost one. If it was collected
    // already, Awaken skips the repeat.
    nodes.emplace_back(&node);
    Awaken(nodes, nullptr, {});
}

void Blueprints::Awaken(const Nodes& nodes, di::Container* rootContainer, const di::Installer& rootBindings) {
    // Taking a node into `fresh` marks it at once, so duplicates in `nodes` drop out here.
    Nodes fresh;
    for (const auto& node : nodes) {
        if (node && !node->blueprints_ && node->isComponentComplete()) {
            node->blueprints_ = this;
            fresh.push_back(node);
        }
    }
    // Checked anew before every step, because a step may tear down or delete nodes that are still
    // to come.
    const auto forEach = [&fresh](auto step) {
        for (const auto& node : fresh) {
            if (node && !node->tornDown_)
                step(*node);
        }
    };

    forEach([&](Node& node) {
        if (rootContainer && &node == fresh.front())
            return node.Enter(*rootContainer, rootBindings);
        // Outer nodes come earlier in the list, so their scope is normally set by the time an
        // inner node looks for it.
        const Node* outer = NodeAround(&node);
        if (outer && outer->scope_)
            node.Enter(*outer->scope_, {});
        else
            node.TearDown(); // What was around it is gone already.
    });
    forEach([](Node& node) { node.container_ ? node.container_->CreateEager() : void(); });
    // The list is emptied as it is taken, so an injection runs once. By now the whole group has
    // entered its scopes.
    forEach([](Node& node) {
        for (const auto& inject : std::exchange(node.injections_, {}))
            inject(*node.scope_);
    });
    forEach([](Node& node) {
        // Start waits for the loop, while Created runs now. The flag is checked because Destroy()
        // leaves pending actions in place until the end of the frame.
        node.After(0, [&node] { node.destroyed_ ? void() : node.Start(); });
        node.Created();
    });
    forEach([](Node& node) { node.container_ ? node.container_->Start() : void(); });
}

} // namespace engine
