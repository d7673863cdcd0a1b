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

public:
    void Init(const QStringList& rowLabels, int initialIndex);
    /// An index without a row is ignored.
    Q_INVOKABLE void SelectItemAt(int index);
    const rx::ReadOnlyReactiveProperty<int>& SelectedIndex() const { return selectedIndex_; }

private:
    rx::ReactiveProperty<int> selectedIndex_;
};

} // namespace Zorbel
