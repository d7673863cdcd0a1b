/*
 * Gives a node its scope, its timed work and an orderly end. On completion a node reports to
 * Blueprints, which later has it enter a container: its own if it binds something, otherwise the
 * one around it. Work on the frame loop is held in life_, so it stops when the node is torn down.
 * Teardown goes through inner nodes, then through nodes that live in this one's container but are
 * shown elsewhere, and only then releases the container they depend on.
 */
#include "platform/engine/nodes/Node.h"

#include "platform/engine/nodes/Blueprints.h"
#include "platform/engine/time/FrameLoop.h"

#include <ranges>

namespace engine {
namespace {

/// Marks a container as a node's own.
struct Landlord {
    Node* node;
};

/// The outermost nodes inside `item`.
void CollectNodes(QQuickItem* item, std::vector<QPointer<Node>>& nodes) {
    // Stops at the first node on each branch, because that node tears down what is inside it.
    for (QQuickItem* child : item->childItems()) {
        if (auto* node = qobject_cast<Node*>(child))
            nodes.emplace_back(node);
        else
            CollectNodes(child, nodes);
    }
}

} // namespace

ZORBEL_QML_TYPE(Node);

Node::Node(QQuickItem* parent) : QQuickItem(parent) {}

Node::~Node() {
    TearDown();
}

void Node::Destroy() {
    if (std::exchange(destroyed_, true))
        return;
    // Keeps input away from the node while it waits for the end of the frame.
    setEnabled(false);
    // Deletion is put off so that the node may call this from its own code. If it is torn down
    // earlier, life_ drops the request.
    life_.Add(Loop().AtEndOfFrame([this] { Blueprints::DestroyNow(this); }));
}

di::Container& Node::Scope() const {
    return scope_ ? *scope_ : throw std::logic_error(std::string(metaObject()->className()) + " has no container");
}

FrameLoop& Node::Loop() const {
    return blueprints_ ? blueprints_->Loop() : throw std::logic_error("The node is not part of a blueprint yet");
}

Node& Node::Instantiate(const Blueprint& blueprint, QQuickItem* parent, const di::Installer& bindings) {
    // Fetched first because it throws for a node without a scope, for which blueprints_ may still
    // be null.
    di::Container& scope = Scope();
    return blueprints_->Instantiate(blueprint, parent ? *parent : *this, scope, bindings);
}

void Node::Run(Routine routine) {
    life_.Add(engine::Run(Loop(), std::move(routine)));
}

void Node::EachFrame(std::function<void(float)> update) {
    life_.Add(Loop().EachFrame([&loop = Loop(), update = std::move(update)] { update(loop.DeltaTime()); }));
}

void Node::EachLateFrame(std::function<void(float)> update) {
    life_.Add(Loop().EachLateFrame([&loop = Loop(), update = std::move(update)] { update(loop.DeltaTime()); }));
}

void Node::After(float seconds, std::function<void()> action) {
    // Fractions of a tick are cut off, not rounded.
    const auto delay = std::chrono::duration_cast<rx::Duration>(std::chrono::duration<float>(seconds));
    life_.Add(Loop().After(delay, std::move(action)));
}

void Node::componentComplete() {
    // The base call must come first: it sets the completed state that Adopt and Awaken test.
    QQuickItem::componentComplete();
    Guard([this] { Blueprints::Of(*this).Adopt(*this); });
}

QQuickItem* Node::FindItem(QQuickItem* root, bool (*matches)(QQuickItem*)) {
    if (matches(root))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = FindItem(child, matches))
            return found;
    }
    return nullptr;
}

void Node::Enter(di::Container& outer, const di::Installer& bindings) {
    if (const auto* landlord = outer.TryResolve<Landlord>()) {
        auto& tenants = landlord->node->tenants_;
        // Dead entries are cleared only when the list is about to grow, so the cleanup does not
        // run on each entry.
        if (tenants.size() == tenants.capacity())
            std::erase(tenants, nullptr);
        tenants.emplace_back(this);
    }

    container_ = std::make_unique<di::Container>(&outer);
    scope_ = container_.get();
    // Given bindings go in before the node's own, so Install finds them there.
    if (bindings)
        bindings(*container_);
    Install(*container_);
    if (container_->IsEmpty()) {
        container_.reset();
        scope_ = &outer;
    } else {
        // Bound only after the check for emptiness, or no container would count as empty.
        container_->BindValue(Landlord{this});
    }
}

void Node::TearDown() {
    // Marked before anything else, so a call that comes back here during teardown does nothing.
    if (std::exchange(tornDown_, true))
        return;
    destroyed_ = true;
    // Without a scope the node has not been woken, so OnDestroy is not owed.
    if (scope_)
        Guard([this] { OnDestroy(); });
    // Stops this node's work before the inner nodes go. The second clearing below catches what was
    // added in the meantime.
    life_.Clear();

    std::vector<QPointer<Node>> inside;
    CollectNodes(this, inside);
    // The last written goes first. The pointers are guarded because one teardown may delete
    // another node in the list.
    for (const auto& node : std::views::reverse(inside)) {
        if (node)
            node->TearDown();
    }
    // What is left is shown elsewhere, as a popup above the scene is.
    for (const auto& tenant : std::exchange(tenants_, {})) {
        if (tenant && !tenant->tornDown_)
            Blueprints::DestroyNow(tenant);
    }
    life_.Clear();
    // Released last, as the containers of inner nodes and tenants were made as children of this
    // one.
    container_.reset();
    scope_ = nullptr;
}

} // namespace engine
