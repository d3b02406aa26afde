/*
 * Changes the picture of one entry through a menu. A photo request comes back as an event through
 * answer(), which replaces the picture, shows an error or leaves the view. Replacing and deleting
 * both write to the shared detail record first and then save if the entry is committed.
 */
#include "shell/pictures/CameraImageView.h"

#include "model/inspection/Inspection.h"
#include "model/templates/InspectionDetail.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"
#include "store/InspectionDAO.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/kit/menus/Menu.h"
#include "ui/theme/Texts.h"

namespace vz {

QString CameraImageView::url() const
{
    return m_data.detail ? m_data.detail->imageURL() : QString();
}

void CameraImageView::openMenu(QQuickItem* menuButton)
{
    const auto selectPhoto = [this] { FileSelectionUtil::browseCameraRoll(this, answer()); };
    const auto takePhoto = [this] { FileSelectionUtil::takePicture(this, answer()); };
    // In the order of every photo menu: the camera first, then the library.
    showMenu(menuButton, {{Texts::get(u"air.prompt.TakePhoto"_s), {this, takePhoto}},
                          {Texts::get(u"air.prompt.SelectPhoto"_s), {this, selectPhoto}},
                          {.label = Texts::get(u"flex.prompt.Delete"_s),
                           .clickFunction = {this, &CameraImageView::deletePicture},
                           .warns = true}});
}

void CameraImageView::goBack()
{
    // The callback runs before pop(), so it does not depend on what leaving does to this view and
    // its m_data.
    m_data.serviceUpdateMethod();
    pop();
}

void CameraImageView::initialize()
{
    m_data = viewData(routes::cameraImage);
    // Kept from the opening on, so a picture chosen later is recorded for this inspection.
    m_inspection = AppData::getInstance().currentInspection();
    emit urlChanged();
}

FileSelectionUtil::Answer CameraImageView::answer()
{
    // Bound to m_requests, so that remove() can drop an answer that is still to come.
    return m_requests.bind<const FileSelectionEvent&>([this](const FileSelectionEvent& event) {
        // A cancelled request without a failure text leaves the view if no picture shows, and
        // otherwise changes nothing.
        if (event.isComplete())
            replacePicture(event.url);
        else if (const QString failure = FileSelectionUtil::failureText(event); !failure.isEmpty())
            showError(this, failure);
        else if (event.type == FileSelectionEvent::SELECTION_CANCELLED && !m_showsPicture)
            goBack();
    });
}

// Here and on deleting, the former file is left to the clean-up: the last save, or another entry, may still name it.
void CameraImageView::replacePicture(const QString& newUrl)
{
    m_data.detail->setImageURL(newUrl);
    if (m_inspection)
        InspectionDAO().saveInspectionPicture(*m_inspection, newUrl);
    saveIfCommitted();
    emit urlChanged();
}

void CameraImageView::deletePicture()
{
    m_data.detail->setImageURL(u""_s);
    saveIfCommitted();
    goBack();
}

void CameraImageView::saveIfCommitted() const
{
    if (m_data.isCommitted)
        app().saveSoon();
}

} // namespace vz
