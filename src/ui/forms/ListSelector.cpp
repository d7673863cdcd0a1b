/*
 * Checks an index on its way in, in Init and SelectItemAt, so that Select can take it as it is, -1
 * for no choice included.
 */
#include "ui/forms/ListSelector.h"

namespace Zorbel {

ZORBEL_QML_TYPE_AS(ListSelector, "ListSelectorBase");

void ListSelector::Init(const QStringList& rowLabels, int initialIndex) {
    labels.Set(rowLabels);
    initialIndex_ = initialIndex >= 0 && initialIndex < rowLabels.size() ? initialIndex : -1;
    Select(initialIndex_);
}

void ListSelector::SelectItemAt(int index) {
    if (index >= 0 && index < labels().size())
        Select(index);
}

void ListSelector::Select(int index) {
    // Compared with the first choice, not the last one: going from 1 to 2 and back to 1 gives
    // false again.
    changed.Set(index != initialIndex_);
    currentIndex.Set(index);
    selectedIndex_.Set(index);
}

} // namespace Zorbel
