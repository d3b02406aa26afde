# What differs between the builds for different providers and servers: cmake --preset release -DVZ_SERVER_URL=...

set(VZ_SERVER_URL "" CACHE STRING "Base URL of the server: https, or http on loopback")
set(VZ_SP_ID "1" CACHE STRING "Id of the service provider, sent at sign-in")
set(VZ_WEB_DOMAIN "vadezod.example" CACHE STRING "Domain of the links in printed codes")
set(VZ_IPHONE_MAP_URL "https://maps.example/" CACHE STRING "Base URL of the map service on iPhones")
set(VZ_OTHER_MAP_URL "https://maps.example/" CACHE STRING "Base URL of the map service on other devices")
set(VZ_CHOOSER_KEY "" CACHE STRING "Application key of the Dropbox chooser")
set(VZ_PUSH_URL "" CACHE STRING "Base URL of the push service; without one there are no push notifications")
