pragma Singleton
import QtQuick

// Colours, sizes (in design pixels) and durations (in milliseconds) of every screen.
QtObject {
    readonly property color lagoon: "#19B5D8"
    readonly property color deepSea: "#123A63"
    readonly property color foam: "#F4FBFF"
    readonly property color sun: "#FFC933"
    readonly property color coral: "#FF6B5E"
    readonly property color mint: "#3DD6A0"
    readonly property color grape: "#8A5CF6"
    readonly property color white: "#FFFFFF"
    // Secondary text; errors as text; lines and wells; what cannot be pressed; the veil behind a popup.
    readonly property color slate: "#4D6A88"
    readonly property color brick: "#C2362B"
    readonly property color mist: "#D7EAF5"
    readonly property color pebble: "#C3D0DB"
    readonly property color veil: "#B30B2440"

    readonly property int hugeText: 110
    readonly property int titleText: 72
    readonly property int buttonText: 56
    readonly property int bodyText: 46
    readonly property int smallText: 38

    readonly property int margin: 60
    readonly property int gap: 36
    readonly property int radius: 56
    readonly property int outline: 8
    readonly property int touch: 140
    readonly property int buttonHeight: 170

    readonly property int quick: 110
    readonly property int normal: 280
    readonly property int slow: 550

    // The darker edge, and the lighter sheen, of a fill.
    function edge(fill: color): color {
        if (fill.hslLightness > 0.9)
            return "#9DC3DB"
        // Darkened yellow turns olive, so it leans towards orange.
        const yellow = fill.hslHue > 0.1 && fill.hslHue < 0.18
        return Qt.hsla(fill.hslHue - (yellow ? 0.025 : 0), fill.hslSaturation * 0.85, fill.hslLightness * 0.7, 1)
    }
    function sheen(fill: color): color { return Qt.tint(fill, "#59FFFFFF") }
    // Text that can be read on a fill.
    function ink(fill: color): color { return 0.3 * fill.r + 0.59 * fill.g + 0.11 * fill.b > 0.5 ? deepSea : white }
    // One of the pictures in theme/icons.
    function icon(name: string): string { return name ? "qrc:/core/theme/icons/" + name + ".svg" : "" }
}
