#pragma once

#include "ui/navigation/AbstractDrawer.h"
#include "ui/navigation/QmlCatalog.h"
#include "ui/navigation/ScreenFacts.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

#include <functional>
#include <map>
#include <memory>

namespace vz {

class PopUp;
class ViewNavigator;

/// The window: the main navigator below the pop-up layer. The application object owns it, and it is all that views and
/// controls know of the application: the device class, the open drawer, the open pop-ups and the shared ones.
class Stage : public QQuickWindow {
    Q_OBJECT
public:
    explicit Stage(QSize size);
    ~Stage() override;

    /// The stage of an object that QML created.
    static Stage& of(const QObject* object);
    static Stage& of(const QQmlEngine& engine);

    ViewNavigator& navigator() const { return *m_navigator; }
    ScreenFacts& screenFacts() { return m_screenFacts; }
    bool isTablet() const { return m_screenFacts.isTablet(); }
    QmlCatalog& catalog() { return m_catalog; }
    /// A colour of the theme by its name, for what is drawn outside QML.
    QColor themeColor(const char* name);

    /// The drawer that is open or opening; it registers and clears itself.
    AbstractDrawer* currentDrawer() const { return m_currentDrawer; }
    void setCurrentDrawer(AbstractDrawer* drawer) { m_currentDrawer = drawer; }

    /// Topmost first.
    QList<PopUp*> openPopUps() const;
    /// Closes dialogs, menus and callouts; leaves the pop-ups whose `closesWithAll` is false.
    void closeAllPopUps();

    /// Offers the back key to the open pop-ups, then the open drawer, then the active view.
    void pressBack();

    /// Creates the QML file `name` in `parent`, which owns it. `prepare` runs before its bindings do.
    template <typename Item>
    Item* create(const QString& name, QQuickItem* parent, const std::function<void(Item&)>& prepare = {})
    {
        return static_cast<Item*>(createItem(name, Item::staticMetaObject, parent, [&](QQuickItem& item) {
            if (prepare)
                prepare(static_cast<Item&>(item));
        }));
    }

    /// The one instance of the QML file `name` that all views share, such as the busy dialog; made on first use.
    template <typename Item>
    Item& shared(const QString& name)
    {
        QPointer<QQuickItem>& item = m_shared[name];
        if (!item)
            item = create<Item>(name, m_root.get());
        return static_cast<Item&>(*item);
    }

signals:
    /// The user went back from the root view.
    void exitRequested();

protected:
    bool event(QEvent* event) override;

private:
    friend class PopUp;

    QQuickItem* createItem(const QString& name, const QMetaObject& type, QQuickItem* parent,
                           const std::function<void(QQuickItem&)>& prepare);
    void addPopUp(PopUp& popUp);
    void layOut();
    void finishTypingOnTap(const QPointerEvent& event);

    ScreenFacts m_screenFacts;
    QQmlEngine m_engine;
    QmlCatalog m_catalog{m_engine};
    std::unique_ptr<QQuickItem> m_root;
    ViewNavigator* m_navigator;
    QQuickItem* m_popUpLayer;
    std::map<QString, QPointer<QQuickItem>> m_shared;
    QPointer<AbstractDrawer> m_currentDrawer;
    QPointer<QQuickItem> m_editorAtPress;
    QPointF m_pressPosition;
};

} // namespace vz
