#pragma once

#include "platform/Literals.h"
#include "shell/Routes.h"
#include "ui/navigation/QmlCatalog.h"

namespace vz {

/// Shows a blank page for each route whose screen is still to be built. This folder goes with the last of them.
inline void standInForPendingScreens(QmlCatalog& catalog)
{
    using namespace routes;
    for (const char* screen :
         {dashboard.screen, serviceLocations.screen, serviceLocationList.screen, serviceLocationDetail.screen,
          workOrders.screen, inbox.screen, messageDetails.screen, workOrderNew.screen}) {
        if (const QString name = QString::fromLatin1(screen); !catalog.contains(name))
            catalog.add(name, QUrl(u"qrc:/qt/qml/Vadezod/Shell/PendingScreen.qml"_s));
    }
}

} // namespace vz
