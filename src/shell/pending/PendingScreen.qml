import QtQuick
import Vadezod.Shell
import Vadezod.Ui

View {
    id: view
    actionBar: ActionBar {
        navigation: BackButton { onClicked: view.goBack() }
        actions: HomeButton {}
    }
}
