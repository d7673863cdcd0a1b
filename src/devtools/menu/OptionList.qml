import QtQuick
import Zorbel.DevTools

// A row for each option bound around it. Give it a width.
OptionListPresenter {
    id: list

    implicitHeight: column.height
    rows: column

    Column { id: column; width: list.width; spacing: 20 }
}
