import QtQuick
import Zorbel.Ui

// The whole parental gate, for a ParentPage of a screen that calls MultiplicationCheckerInstaller.
MultiplicationCheckerPresenter {
    id: gate

    width: parent.width
    implicitHeight: column.height
    numericInput: input
    Component.onCompleted: forceActiveFocus()

    Keys.onPressed: event => { if (/^\d$/.test(event.text)) input.Push(Number(event.text)); else if (event.key === Qt.Key_Backspace) input.Backspace() }
    Keys.onReturnPressed: validateClicked()
    Keys.onEnterPressed: validateClicked()

    Column {
        id: column

        width: parent.width
        spacing: 48

        Card {
            Row {
                spacing: 30

                Art { source: "art/lock.svg"; width: 230; Sway on rotation { from: -4; to: 4; period: 3000 } }
                Paragraph { textId: "gate/instruction"; width: column.width - 340; height: 230 }
            }

            GameText { objectName: "Question"; width: parent.width; height: 170; text: gate.operationToSolve; font.pixelSize: 130 }

            NumericInput {
                id: input

                objectName: "Answer"
                anchors.horizontalCenter: parent.horizontalCenter
                width: boxes.width
                height: boxes.height

                Row {
                    id: boxes

                    spacing: 24

                    Repeater {
                        model: input.maxDigitsCount

                        FieldWell {
                            required property int index
                            readonly property string digit: input.digits.charAt(index)

                            width: 170
                            height: 190
                            active: index === input.digits.length

                            GameText { anchors.fill: parent; text: parent.digit || "_"; font.pixelSize: Theme.hugeText; color: parent.digit ? Theme.deepSea : Theme.pebble }
                        }
                    }
                }
            }
        }

        NumericKeypad {
            x: 40
            width: parent.width - 2 * x
            onKeyPressed: digit => input.Push(digit)
            onBackspacePressed: input.Backspace()
            onValidated: gate.validateClicked()
        }
    }
}
