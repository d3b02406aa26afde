#pragma once

#include <QString>

#include <any>
#include <type_traits>
#include <utility>

namespace vz {

/// A screen together with the view data to show it with. Made by calling a Route.
struct Destination {
    QString screen;
    std::any data;
};

/// Names a screen, by its QML file, and the type of its view data: `push(routes::forgotPassword(userName))`.
template <typename Data = void>
struct Route {
    const char* screen;

    Destination operator()(Data data = {}) const { return {QString::fromLatin1(screen), std::move(data)}; }
};

template <>
struct Route<void> {
    const char* screen;

    Destination operator()() const { return {QString::fromLatin1(screen), {}}; }
};

} // namespace vz
