pragma Singleton
import QtQuick

// Every colour, size and duration of the look.
QtObject {
    readonly property color primary: "#007DC3"
    // The blue for text, and for fills that carry white text.
    readonly property color primaryText: "#006FAE"
    readonly property color primaryDark: "#00527F"
    readonly property color primaryTint: "#E3F1FA"

    readonly property color background: "#F2F5F8"
    readonly property color surface: "#FFFFFF"
    // Behind photos and the camera's picture.
    readonly property color darkroom: "#10161C"
    readonly property color divider: "#E1E6EB"
    readonly property color border: "#C3CCD5"
    readonly property color menuSeparator: "#CECED0"
    readonly property color tabRule: "#D4D4D6"
    readonly property color disabledFill: "#0D000000"
    readonly property color pressed: "#14000000"
    readonly property color scrim: "#99000000"
    readonly property color sheetScrim: "#59000000"
    readonly property color lightScrim: "#33000000"

    readonly property color text: "#1C2833"
    readonly property color secondaryText: "#5A6773"
    readonly property color disabledText: "#98A3AD"
    readonly property color inverseText: "#FFFFFF"

    readonly property color danger: "#C62828"
    readonly property color dangerTint: "#FCEBEA"
    readonly property color success: "#237A3B"
    readonly property color successTint: "#E6F4EA"
    readonly property color warning: "#A35A00"
    readonly property color warningTint: "#FFF3DF"
    readonly property color favorite: "#F2A900"
    readonly property color chartBar: "#98B94C"
    readonly property color pageDotOutline: "#555555"
    readonly property color overdue: "#DC0000"
    readonly property var messageMarkers: ({ unsent: "#EC7835", new: "#9CB950", updated: primary })

    readonly property color rowPressed: "#CCCCCC"
    readonly property color rowRule: "#CCCCCC"
    readonly property color nestedRow: "#F0F0F0"
    readonly property color insetRule: "#D4D4D6"
    readonly property color loadMoreText: "#333333"
    readonly property color scrollThumb: "#4D000000"
    readonly property real hairline: 1 / Screen.devicePixelRatio

    // The strip of actions under a service's ratings.
    readonly property color stripIcon: "#6B6D6F"
    readonly property color stripRule: "#DDDEDF"
    readonly property color stripDivider: "#BBBDBF"

    readonly property color chrome: primary
    readonly property color chromeText: inverseText
    readonly property color chromeShadow: "#26000000"
    readonly property color tabBar: "#F9F9F9"
    readonly property color tabBarRule: "#797D80"
    readonly property color tabSeparator: "#BDBEC0"
    readonly property color spinnerBand: "#929291"
    readonly property color errorStrip: "#F2F2F3"

    readonly property string fontFamily: "Montserrat"
    readonly property string iconFontFamily: "iconfont"
    readonly property int fontTiny: 11
    readonly property int fontSmall: 13
    readonly property int fontBody: 15
    readonly property int fontTitle: 18
    readonly property int fontHeadline: 24
    readonly property int fontDisplay: 34

    readonly property int iconSizeSmall: 18
    readonly property int iconSize: 24
    readonly property int iconSizeLarge: 48

    readonly property int spaceTiny: 4
    readonly property int spaceSmall: 8
    readonly property int spaceMedium: 12
    readonly property int space: 16
    readonly property int spaceLarge: 24

    readonly property int radiusSmall: 4
    readonly property int radius: 8
    readonly property int radiusLarge: 12

    readonly property int touchTarget: 48
    // The widest that a message, and a form, grow on a tablet.
    readonly property int readingWidth: 440
    readonly property int formWidth: 720
    readonly property int cardRowWidth: 650
    // The face of a card down the middle of a tablet's page: a card row less its shadow's margin on each side. Every
    // tab of one page keeps its cards to it.
    readonly property int cardWidth: cardRowWidth - 2 * 12
    readonly property int actionBarHeight: 56
    readonly property real disabledOpacity: 0.4

    readonly property int durationShort: 150
    readonly property int duration: 300
}
