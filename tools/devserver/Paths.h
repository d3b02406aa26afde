#pragma once

#include "model/Constants.h"

/// Where forms are sent, below the base URL. A request to a path has that path as its name.
namespace vz::dev::paths {

inline constexpr auto inspectionRecord = "app/xml/XMLAction.do"_L1;
inline constexpr auto inspectionPicture = "app/xml/ImageCaptureAction.do"_L1;
inline constexpr auto inspectionSignature = "app/xml/SignatureCaptureJPGAction.do"_L1;
inline constexpr auto pastPicture = "app/picture"_L1;

inline constexpr auto download = Constants::DOWNLOAD_PATH; ///< Followed by a file's name.

inline constexpr auto push = "push/"_L1;
inline constexpr auto pushRegister = "push/register"_L1;
inline constexpr auto pushUnregister = "push/unregister"_L1;
inline constexpr auto pushTag = "push/tag"_L1;
inline constexpr auto pushPoll = "push/poll"_L1;
inline constexpr auto pushSend = "push/send"_L1;

} // namespace vz::dev::paths
