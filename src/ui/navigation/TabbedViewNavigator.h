#pragma once

#include "ui/models/RowModel.h"
#include "ui/navigation/ViewNavigator.h"

#include <QQuickItem>

namespace vz {

/// One stack of views for each tab, above a tab bar. The view around it adds the tabs.
class TabbedViewNavigator : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TabbedViewNavigatorBase)
    Q_PROPERTY(QQuickItem* tabArea MEMBER m_tabArea NOTIFY tabAreaChanged REQUIRED)
    Q_PROPERTY(vz::ListModel* tabs READ tabs CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(bool tabBarVisible READ isTabBarVisible NOTIFY tabBarChanged)
    Q_PROPERTY(bool tabBarAnimated MEMBER m_tabBarAnimated NOTIFY tabBarAnimatedChanged)
public:
    struct Tab {
        QString name; ///< The object name of its button.
        QString label;
        QString icon;
    };

    explicit TabbedViewNavigator(QQuickItem* parent = nullptr);

    /// Appends a tab; the first one added is selected.
    ViewNavigator& addTab(const Tab& tab, Destination firstView);
    /// Selecting the selected tab again returns to its first view.
    Q_INVOKABLE void select(int index);
    void select(ViewNavigator& tab) { select(static_cast<int>(m_navigators.indexOf(&tab))); }

    int selectedIndex() const { return m_selectedIndex; }
    ViewNavigator* selectedNavigator() const { return m_navigators.value(m_selectedIndex); }
    View* activeView() const;

    /// The bar shows unless it was hidden here or the active view's `tabBarVisible` is false.
    void setTabBarVisible(bool visible, bool animated = true);
    bool isTabBarVisible() const;
    ListModel* tabs() { return &m_tabs; }

signals:
    /// The old tab is still the selected one.
    void changing(int oldIndex, int newIndex);
    void changed();
    void tabAreaChanged();
    void tabBarChanged();
    void tabBarAnimatedChanged();

private:
    RowModel<Tab> m_tabs{{"name", &Tab::name}, {"label", &Tab::label}, {"glyph", &Tab::icon}};
    QList<ViewNavigator*> m_navigators;
    QQuickItem* m_tabArea = nullptr;
    int m_selectedIndex = -1;
    bool m_tabBarVisible = true;
    bool m_tabBarAnimated = true;
};

} // namespace vz
