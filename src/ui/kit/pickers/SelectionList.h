#pragma once

#include "ui/kit/pickers/Choices.h"
#include "ui/kit/pickers/InlinePicker.h"
#include "ui/kit/pickers/VZSpinnerList.h"

namespace vz {

/// One value out of a list. Only the user's choices emit change(); those of the program do not.
class SelectionList : public vz::InlinePicker {
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectionListBase)
    /// See Choices. Another one selects the first row, so give the rows before the index.
    Q_PROPERTY(QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY rowsChanged)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QVariant selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectedIndexChanged)
    /// Whether a choice counts only after OK.
    Q_PROPERTY(bool confirmSelection MEMBER m_confirmSelection NOTIFY modeChanged)
    Q_PROPERTY(vz::VZSpinnerList* list READ list WRITE setList NOTIFY modeChanged)
public:
    explicit SelectionList(QQuickItem* parent = nullptr);

    QVariant dataProvider() const { return m_choices.source(); }
    void setDataProvider(const QVariant& rows);
    QString labelField() const { return m_choices.labelField(); }
    void setLabelField(const QString& labelField) { m_choices.setLabelField(labelField); }
    int count() const { return int(m_choices.rows().size()); }

    int selectedIndex() const;
    void setSelectedIndex(int index);
    QVariant selectedItem() const { return m_choices.rows().value(selectedIndex()); }
    /// Does nothing unless `item` is one of the rows.
    void setSelectedItem(const QVariant& item);
    QString selectedText() const;

    /// What the Clear button does: chooses the first row and closes.
    Q_INVOKABLE void clear();

    VZSpinnerList* list() const { return m_list; }
    void setList(VZSpinnerList* list);

signals:
    void rowsChanged();
    void selectedIndexChanged();
    void modeChanged();

protected:
    bool isSpinning() const override { return m_list->isSpinning(); }
    bool isImmediate() const override { return !m_confirmSelection; }
    void showChoice() override;
    void takeChoice() override;

private:
    void showRows();
    void followWheel();

    Choices m_choices;
    VZSpinnerList* m_list = nullptr;
    int m_selectedIndex = 0;
    bool m_confirmSelection = false;
};

} // namespace vz
