/*
 * Declares the functions that add the development server's services to a router and gathers them
 * in one array, so that startup code can loop over them with the same router and world.
 */
#pragma once

#include <array>

namespace vz::dev {

class Router;
struct World;

// Each service is one file in this folder, whose function offers its operations and endpoints.
void addComposingService(Router& router, World& world);
void addDownloadService(Router& router, World& world);
void addInboxService(Router& router, World& world);
void addLoginService(Router& router, World& world);
void addPostingService(Router& router, World& world);
void addPushService(Router& router, World& world);
void addReportService(Router& router, World& world);
void addSearchService(Router& router, World& world);
void addUploadService(Router& router, World& world);
void addWorkOrderService(Router& router, World& world);

// A service takes part in such a loop only if it is entered here. Type and size are deduced, so
// all entries must share one signature.
inline constexpr std::array allServices{
    addComposingService, addDownloadService, addInboxService,  addLoginService,  addPostingService,
    addPushService,      addReportService,   addSearchService, addUploadService, addWorkOrderService,
};

} // namespace vz::dev
