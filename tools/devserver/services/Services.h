#pragma once

#include <array>

namespace vz::dev {

class Router;
struct World;

// Each service is one file in this folder, whose function offers its operations and endpoints.
void addDownloadService(Router& router, World& world);
void addLoginService(Router& router, World& world);
void addPushService(Router& router, World& world);
void addReportService(Router& router, World& world);
void addUploadService(Router& router, World& world);

inline constexpr std::array allServices{
    addDownloadService, addLoginService, addPushService, addReportService, addUploadService,
};

} // namespace vz::dev
