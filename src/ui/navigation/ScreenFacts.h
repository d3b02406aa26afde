/*
 * Answers from two sources: a device class fixed at construction, which is why its properties are
 * constant, and the window size that Stage sets whenever it lays itself out. The shape is computed
 * from that size at each call, so the three changing properties share one signal.
 */
#pragma once

#include "ui/navigation/DeviceClass.h"

#include <QObject>
#include <QQmlEngine>

namespace vz {

/// The device class and the window's shape, for views and, as a singleton, for QML.
class ScreenFacts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isTablet READ isTablet CONSTANT)
    Q_PROPERTY(bool hasScreenNotch READ hasScreenNotch CONSTANT)
    Q_PROPERTY(int drawerTopPadding READ drawerTopPadding CONSTANT)
    Q_PROPERTY(int actionBarTopPadding READ actionBarTopPadding CONSTANT)
    Q_PROPERTY(bool isPortrait READ isPortrait NOTIFY resized)
    Q_PROPERTY(bool isPortraitTablet READ isPortraitTablet NOTIFY resized)
    Q_PROPERTY(QSize windowSize READ windowSize NOTIFY resized)
public:
    explicit ScreenFacts(DeviceClass device) : m_device(std::move(device)) {}
    static ScreenFacts* create(QQmlEngine* engine, QJSEngine*);

    const DeviceClass& device() const { return m_device; }
    bool isTablet() const { return m_device.isTablet(); }
    bool hasScreenNotch() const { return m_device.hasScreenNotch(); }
    int drawerTopPadding() const { return m_device.drawerTopPadding(); }
    int actionBarTopPadding() const { return m_device.actionBarTopPadding(); }
    // A square window is not portrait: 800 by 800 gives false, 800 by 801 true. The initial,
    // invalid size gives false as well.
    bool isPortrait() const { return m_windowSize.height() > m_windowSize.width(); }
    bool isPortraitTablet() const { return isPortrait() && isTablet(); }

    QSize windowSize() const { return m_windowSize; }
    void setWindowSize(QSize size);

signals:
    void resized();

private:
    DeviceClass m_device;
    QSize m_windowSize;
};

} // namespace vz
