/*
 * Chooses the camera at run time: an empty path gives the machine's own, any other a
 * PictureCamera.
 */
#include "shell/camera/Camera.h"

#include "shell/camera/PictureCamera.h"
#include "shell/camera/SystemCamera.h"

namespace vz {

std::unique_ptr<Camera> Camera::create(const QString& picturePath)
{
    if (picturePath.isEmpty())
        return std::make_unique<SystemCamera>();
    return std::make_unique<PictureCamera>(picturePath);
}

} // namespace vz
