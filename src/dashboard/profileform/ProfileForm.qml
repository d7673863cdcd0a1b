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

        FormField { objectName: "Name"; labelTextId: "dashboard/form/name"; errorTextId: "dashboard/form/name_rule"; picture: "person"; mandatory: true; onAccepted: form.accepted() }
        BirthdayField {}
    }
}
