/*
 * Holds the bytes of one picture at a time. A new path drops the old bytes and request, then
 * starts a request if there is a current user and the path is neither empty nor in app storage;
 * take ends the loading either way.
 */
#include "features/reports/past/PictureDownload.h"

#include "model/Constants.h"
#include "model/people/CurrentUser.h"
#include "session/AppData.h"

namespace vz {

void PictureDownload::setPath(const QString& path)
{
    if (std::exchange(m_path, path) == path)
        return;
    // Otherwise a late answer for the former path could land in take and show under the new one.
    m_call.abort();
    m_bytes.clear();

    const auto user = AppData::getInstance().currentUser();
    m_loading = user && !path.isEmpty() && !path.contains(Constants::APP_STORAGE);
    if (m_loading) {
        HttpRequest request;
        request.url = QUrl(Constants::HTTP_serverName() + path + "&personID="_L1 + user->personID());
        m_call = HttpClient::current().get(request, {this, &PictureDownload::take});
    }
    emit pathChanged();
    emit progressed();
}

void PictureDownload::take(const HttpResponse& response)
{
    if (response.succeeded())
        m_bytes = response.body;
    m_loading = false;
    emit progressed();
}

} // namespace vz
