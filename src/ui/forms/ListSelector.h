#pragma once

#include "platform/engine/nodes/Node.h"
#include "platform/rx/ReactiveProperty.h"

namespace Zorbel {

/// A choice of one among several labels. ListSelector.qml shows it as a scrolling list, DropDown.qml as a drop-down.
class ListSelector : public engine::Node {
    Q_OBJECT
    /// Whether the labels are ids of texts.
    ZORBEL_PROPERTY(bool, localized)
    ZORBEL_PROPERTY(QStringList, labels)
    ZORBEL_PROPERTY(int, currentIndex)
    /// Whether another row is chosen than at first.
    ZORBEL_PROPERTY(bool, changed)

public:
    /// With an index that has no row, nothing is chosen, and the index is -1.
    void Init(const QStringList& rowLabels, int initialIndex);
    /// An index without a row is ignored.
    Q_INVOKABLE void SelectItemAt(int index);
    const rx::ReadOnlyReactiveProperty<int>& SelectedIndex() const { return selectedIndex_; }

private:
    void Select(int index);

    int initialIndex_ = -1;
    rx::ReactiveProperty<int> selectedIndex_;
};

} // namespace Zorbel
