#pragma once

#include "ui/kit/panels/Drawer.h"
#include "ui/navigation/Callout.h"

namespace vz {

/// Shows one content in a drawer on a phone and in a callout on a tablet.
class SidePanel : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SidePanelBase)
    Q_PROPERTY(vz::Drawer* drawer MEMBER m_drawer NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(vz::Callout* callout MEMBER m_callout NOTIFY partsChanged REQUIRED)
    /// The control that the callout points at.
    Q_PROPERTY(QQuickItem* anchorItem MEMBER m_anchor NOTIFY partsChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
public:
    using QQuickItem::QQuickItem;

    /// `anchor` takes the place of `anchorItem` for this opening.
    Q_INVOKABLE void open(QQuickItem* anchor = nullptr);
    Q_INVOKABLE void close();
    /// Calls back once it has closed or is destroyed: now if it is closed.
    void onceClosed(Callback<> callback);

    /// True from aboutToOpen() until closed().
    bool isOpen() const { return m_isOpen; }

signals:
    /// Before it shows, also when a drag opens it: the time to fill the content.
    void aboutToOpen();
    void opened();
    /// However it was closed: the time to apply what was chosen.
    void closed();
    void isOpenChanged();
    void partsChanged();

protected:
    void componentComplete() override;

private:
    bool usesCallout() const;
    void setOpen(bool open);

    Drawer* m_drawer = nullptr;
    Callout* m_callout = nullptr;
    QQuickItem* m_anchor = nullptr;
    bool m_isOpen = false;
};

} // namespace vz
