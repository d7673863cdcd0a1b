#include "ui/forms/ListSelector.h"

namespace Zorbel {

ZORBEL_QML_TYPE_AS(ListSelector, "ListSelectorBase");

void ListSelector::Init(const QStringList& rowLabels, int initialIndex) {
    labels.Set(rowLabels);
    SelectItemAt(initialIndex);
}

void ListSelector::SelectItemAt(int index) {
    if (index < 0 || index >= labels().size())
        return;
    currentIndex.Set(index);
    selectedIndex_.Set(index);
}

} // namespace Zorbel
