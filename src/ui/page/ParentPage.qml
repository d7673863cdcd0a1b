import QtQuick
import QtQuick.Templates as T
import Zorbel.Ui

// The frame of a parents' screen: a header, a scrolling column of whatever is put inside it, and actions below.
//
//     ParentPage {
//         titleTextId: "settings/title"
//         onBack: screen.backClicked()
//         Card { ListRow { objectName: "Help"; textId: "about/help"; picture: "help" } }
//         footer: GameButton { objectName: "Save"; width: parent.width; textId: "common/save" }
//     }
Rectangle {
    id: page

    property alias titleTextId: title.textId
    property alias titleReplacements: title.replacements
    // An untranslated title, such as a name.
    property alias title: title.text
    readonly property alias titleLabel: title
    property bool hasBack: true
    // A drawing, and a paragraph, above the content.
    property url picture
    property real pictureHeight: Math.min(height * 0.18, 420)
    property alias introTextId: intro.textId
    property alias introReplacements: intro.replacements
    // Dims the content and keeps input from it, while a request runs.
    property bool busy: false
    property bool canGoBack: !busy
    // Room to leave at the bottom, for a tab bar.
    property real bottomInset: 0
    default property alias content: column.data
    property alias footer: footer.data
    // Goes at the right of the header.
    property alias headerAction: corner.data

    signal back

    function holds(item: Item): bool { return item === column || (item !== null && holds(item.parent)) }
    function reveal(item: Item) {
        const top = item.mapToItem(column, 0, 0).y
        view.contentY = Math.max(Math.min(view.contentY, top - 60), top + item.height + 120 - view.height, 0)
        view.returnToBounds()
    }

    anchors.fill: parent
    color: Theme.foam

    Art { anchors.bottom: parent.bottom; width: parent.width; source: "art/shallows.svg" }

    Flickable {
        id: view

        readonly property Item focused: Window.activeFocusItem

        anchors { top: header.bottom; topMargin: -40; bottom: footer.top; bottomMargin: footer.height > 0 ? 24 : 0 }
        width: parent.width
        contentHeight: column.y + column.height + Theme.margin
        flickableDirection: Flickable.VerticalFlick
        clip: true
        enabled: !page.busy
        opacity: page.busy ? 0.5 : 1

        // Tab may reach a control that has been scrolled away.
        onFocusedChanged: if (focused && page.holds(focused)) page.reveal(focused)

        T.ScrollIndicator.vertical: T.ScrollIndicator {
            implicitWidth: 28
            padding: 8
            topPadding: 60
            visible: size < 1
            contentItem: Rectangle { radius: width / 2; color: Theme.pebble }
        }

        Column {
            id: column

            x: 48
            y: 40 + Theme.gap
            width: view.width - 2 * x
            spacing: Theme.gap

            Art {
                visible: page.picture != ""
                width: parent.width
                height: page.pictureHeight
                source: page.picture
                PopIn on scale {}
            }

            LocalizedTextItem { id: intro; visible: textId !== ""; width: parent.width; font.pixelSize: Theme.bodyText; lineHeight: 1.2; color: Theme.slate }
        }
    }

    Item {
        id: header

        width: parent.width
        height: 300

        Art { anchors.fill: parent; source: "art/header.svg"; fillMode: Art.Stretch }
        BackButton { x: 40; y: 54; width: 144; visible: page.hasBack; enabled: page.canGoBack; opacity: page.canGoBack ? 1 : 0.5; color: Theme.white; onClicked: page.back() }
        LocalizedTextItem { id: title; x: 204; y: 50; width: parent.width - 2 * x; height: 156; font.pixelSize: 62 }
        Row { id: corner; anchors { right: parent.right; rightMargin: 40; verticalCenter: title.verticalCenter } }
    }

    Column {
        id: footer

        anchors { bottom: parent.bottom; bottomMargin: page.bottomInset + (height > 0 ? Theme.margin : 0) }
        x: 90
        width: parent.width - 2 * x
        spacing: 12
    }
}
