#pragma once

#include "platform/engine/nodes/Node.h"

#include <map>

class QQmlComponent;

namespace engine {

/// Makes nodes from QML files and takes them through their first steps.
class Blueprints {
public:
    Blueprints(QQmlEngine& qml, FrameLoop& loop);
    ~Blueprints();

    /// Makes `blueprint` under `parent`. Its root gets `bindings` before it installs its own, in a child of
    /// `container`. If anything fails, nothing of it stays and the error is thrown.
    Node& Instantiate(const Blueprint& blueprint, QQuickItem& parent, di::Container& container,
                      const di::Installer& bindings = {});

    /// Ends a node without waiting for the end of the frame. Never call it from inside that node.
    static void DestroyNow(Node* node);

    /// Compiles a blueprint ahead of its use, off the main thread.
    void Prepare(const Blueprint& blueprint);

    FrameLoop& Loop() const { return loop_; }

private:
    friend class Node;
    using Nodes = std::vector<QPointer<Node>>;

    static Blueprints& Of(const Node& node);
    QQmlComponent& ComponentOf(const Blueprint& blueprint);
    void Adopt(Node& node);
    void Awaken(const Nodes& nodes, di::Container* rootContainer, const di::Installer& rootBindings);

    QQmlEngine& qml_;
    FrameLoop& loop_;
    std::map<QUrl, std::unique_ptr<QQmlComponent>> components_;
    std::map<QUrl, std::unique_ptr<QQmlComponent>> prepared_;
    /// While QML builds a blueprint: the nodes it has finished so far.
    Nodes* building_ = nullptr;
};

} // namespace engine
