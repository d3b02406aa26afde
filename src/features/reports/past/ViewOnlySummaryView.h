#pragma once

#include "features/reports/past/FactsView.h"

namespace vz {

/// One of a past inspection's note texts, with the glyph that the notes of an inspection give its kind.
struct NoteCard {
    QString glyph;
    QString name;
    QString value;
};

/// The scores, the sign-off and the notes of a past inspection.
class ViewOnlySummaryView : public vz::FactsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::ListModel* inspectionInfo READ inspectionInfo CONSTANT)
    Q_PROPERTY(vz::ListModel* signOffInfo READ signOffInfo CONSTANT)
    Q_PROPERTY(vz::ListModel* notes READ notes CONSTANT)
public:
    ListModel* inspectionInfo() { return &m_inspectionInfo; }
    ListModel* signOffInfo() { return &m_signOffInfo; }
    ListModel* notes() { return &m_notes; }

protected:
    void initialize() override;

private:
    FactRows m_inspectionInfo;
    FactRows m_signOffInfo;
    RowModel<NoteCard> m_notes{{"glyph", &NoteCard::glyph}, {"name", &NoteCard::name}, {"value", &NoteCard::value}};
};

} // namespace vz
