#pragma once

#include "features/reports/ReportRoutes.h"
#include "features/reports/scores/ScorePage.h"
#include "ui/navigation/View.h"

namespace vz {

/// The base of screens whose pages stand side by side: a page of their own if they have one, then a page for each
/// form of an average-score report.
class ScorePagesView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is a base of views")
    /// The role `page` is a ScorePage, or null for the screen's own.
    Q_PROPERTY(vz::ListModel* pages READ pages CONSTANT)
    Q_PROPERTY(int pageIndex MEMBER m_pageIndex NOTIFY pageChanged)
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    Q_PROPERTY(int dotDiameter READ dotDiameter CONSTANT)
    Q_PROPERTY(bool isStoredCopy MEMBER m_isStoredCopy NOTIFY pageChanged)
public:
    /// Follows the pages' scroll position. A page counts as shown from its start to a little past it.
    Q_INVOKABLE void scrollHandler(double position);

    ListModel* pages() { return &m_pages; }
    QString title() const;
    int dotDiameter() const;

signals:
    void pageChanged();

protected:
    void showPages(const routes::ScoreReports& reports);
    /// Null for a screen without a page of its own.
    virtual QString ownPageTitle() const { return {}; }

private:
    void setPageIndex(int index);

    ScorePage m_percentPage;
    ScorePage m_numericPage;
    RowModel<ScorePage*> m_pages{{"page", std::identity()}};
    int m_pageIndex = 0;
    bool m_isStoredCopy = false;
};

} // namespace vz
