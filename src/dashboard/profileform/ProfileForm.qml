import QtQuick
import Zorbel.Dashboard

ProfileFormPresenter {
    id: form

    // Enter was pressed in the name.
    signal accepted

    width: parent.width
    implicitHeight: card.height

    Card {
        id: card

        NameField { labelTextId: "dashboard/form/name"; onAccepted: form.accepted() }
        BirthdayField {}
    }
}
