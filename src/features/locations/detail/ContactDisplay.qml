import QtQuick
import Vadezod.Locations
import Vadezod.Ui

// The card of one contact person.
TitledContainer {
    id: card

    property var rows

    signal linkTapped(url url)

    objectName: "contactDisplay"
    icon: IconText.person
    paddingTop: Theme.spaceSmall
    paddingBottom: Theme.spaceSmall

    InfoList {
        rows: card.rows
        onLinkTapped: url => card.linkTapped(url)
    }
}
