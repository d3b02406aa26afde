import QtQuick
import Vadezod.Shell
import Vadezod.Ui
import Vadezod.Upload

InspectionUploadView {
    id: view

    retained: true
    tabBarVisible: false
    actionBar: ActionBar {
        title: Texts.get("air.prompt.Upload")
        navigation: BackButton {
            visible: view.canGoBack
            onClicked: view.goBack()
        }
        actions: HomeButton {}
    }

    UnratedPanel {
        objectName: "unratedSSAPanel"
        place: InspectionUploadView.UnratedSSA - view.panel
        title: Texts.get("air.prompt.UnratedRequiredRatings")
        onChosen: choice => view.choose(choice, InspectionUploadView.UnratedSSA)
    }

    UnratedPanel {
        objectName: "unratedServicesPanel"
        place: InspectionUploadView.UnratedServices - view.panel
        title: Texts.get("air.prompt.UnratedServicesRemain")
        onChosen: choice => view.choose(choice, InspectionUploadView.UnratedServices)
    }

    UploadProgressPanel {
        objectName: "progressPanel"
        place: InspectionUploadView.Progress - view.panel
        view: view
    }
}
