#pragma once

#include "platform/records/Value.h"
#include "ui/navigation/View.h"

namespace vz {

class InspectionDetail;

struct DetailNotes {
    QString notes;
    QString title;
    /// Receives every edit at once. Without one the notes can only be read.
    Ref<InspectionDetail> detail = {};
    /// The entry is stored already, so its changed notes are saved when the screen is left.
    bool isCommitted = false;
};

namespace routes {
inline constexpr Route<DetailNotes> inspectionDetailNotes{"InspectionDetailNotesScreen"};
}

/// The notes of one rating entry. It is left when the application goes to the background.
class InspectionDetailNotesView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY loaded)
    Q_PROPERTY(QString initialNotes READ initialNotes NOTIFY loaded)
    Q_PROPERTY(bool readOnly READ isReadOnly NOTIFY loaded)
    Q_PROPERTY(int longestNote READ longestNote CONSTANT)
public:
    QString title() const { return m_data.title; }
    QString initialNotes() const { return m_data.notes; }
    bool isReadOnly() const { return !m_data.detail; }
    static int longestNote();

    Q_INVOKABLE void setNotes(const QString& notes);

signals:
    void loaded();

protected:
    void initialize() override;
    void activate() override;
    void deactivate() override;

private:
    DetailNotes m_data;
};

} // namespace vz
