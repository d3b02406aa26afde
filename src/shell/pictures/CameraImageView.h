#pragma once

#include "platform/Callback.h"
#include "platform/records/Value.h"
#include "shell/pictures/FileSelectionUtil.h"
#include "ui/navigation/View.h"

namespace vz {

class Inspection;
class InspectionDetail;

struct CameraImageData {
    /// An entry of the inspection in progress.
    Ref<InspectionDetail> detail;
    /// Called when the view is left. The view below may have been destroyed by then, so bind it to a record.
    Callback<> serviceUpdateMethod = {};
    /// Committed entries are stored already, so each change is saved; a pending one is saved when it is committed.
    bool isCommitted = false;
};

namespace routes {
inline constexpr Route<CameraImageData> cameraImage{"CameraImageScreen"};
}

/// Shows the picture of one rating entry, and lets the user replace or delete it.
class CameraImageView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
    Q_PROPERTY(bool showsPicture MEMBER m_showsPicture NOTIFY showsPictureChanged)
public:
    QString url() const;

    Q_INVOKABLE void openMenu(QQuickItem* menuButton);
    void goBack() override;

signals:
    void urlChanged();
    void showsPictureChanged();

protected:
    void initialize() override;
    void remove() override { m_requests.cancel(); }

private:
    FileSelectionUtil::Answer answer();
    void replacePicture(const QString& newUrl);
    void deletePicture();
    void saveIfCommitted() const;

    CameraImageData m_data;
    Ref<Inspection> m_inspection;
    CallbackScope m_requests;
    bool m_showsPicture = false;
};

} // namespace vz
