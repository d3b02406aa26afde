#pragma once

#include "ui/navigation/Route.h"
#include "ui/navigation/Transition.h"
#include "ui/navigation/View.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>

#include <optional>
#include <vector>

namespace vz {

/// A stack of views, of which the top one shows. A view is created only when it has to be shown.
///
/// The stack changes at once and the views follow, so any operation may be called from any of a view's hooks.
class ViewNavigator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ViewNavigator(QQuickItem* parent = nullptr);

    void push(Destination destination, Transition transition = Transition::SlideLeft);
    /// Pushes several views with a single transition, to the last.
    void pushAll(std::vector<Destination> destinations, Transition transition = Transition::SlideLeft);
    /// Never takes the last view off the stack.
    void pop(Transition transition = Transition::SlideRight);
    void popToFirstView(Transition transition = Transition::SlideRight);
    void replaceTop(Destination destination, Transition transition = Transition::SlideLeft);
    /// Replaces the whole stack; also the way to give a pane its first view.
    void replaceAll(std::vector<Destination> destinations, Transition transition = Transition::None);

    int depth() const { return static_cast<int>(m_entries.size()); }
    /// The view that shows, if any.
    View* activeView() const { return m_shown; }
    /// The lowest view of this type that is alive: the top one, or a retained one below it.
    template <typename Wanted>
    Wanted* findView() const
    {
        for (const Entry& entry : m_entries) {
            if (auto* view = qobject_cast<Wanted*>(entry.view))
                return view;
        }
        return nullptr;
    }

    /// The view whose pane or tab this navigator is; null for the main navigator.
    View* hostView() const;

    /// A tab that is not selected shows nothing: its top view counts as covered.
    void setSelected(bool selected);

signals:
    void activeViewChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    friend class View;

    struct Entry {
        Destination destination;
        QPointer<View> view;
    };

    View* topView() const;
    bool isLive() const;
    void dropEntriesFrom(int index);
    void giveUpViews();

    void present(Transition transition = Transition::None);
    void showTop(Transition transition);
    void cover(View& view);
    void releaseDroppedViews();
    void createTopView();
    void startTransition(Transition transition, View* outgoing);
    void finishTransition();

    std::vector<Entry> m_entries;
    std::vector<QPointer<View>> m_dropped;
    QPointer<View> m_shown;
    QPointer<View> m_outgoing;
    std::optional<Transition> m_pending;
    Transition m_transition = Transition::None;
    QVariantAnimation m_animation;
    QQuickItem* m_shield;
    bool m_presenting = false;
    bool m_selected = true;
};

} // namespace vz
