#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

namespace vz {

/// The rows behind a `dataProvider`: a list of texts, numbers or maps, or a list model, whose changes are followed.
class Choices : public QObject {
    Q_OBJECT
public:
    QVariant source() const { return m_source; }
    /// False if that is the source already.
    bool setSource(const QVariant& source);

    /// The member of a map, or the role of a model, that holds a row's text.
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& labelField);

    /// A model's rows are given as their texts.
    const QVariantList& rows() const { return m_rows; }
    const QStringList& labels() const { return m_labels; }

signals:
    void changed();

private:
    /// A model that is gone leaves no rows behind.
    void forget();
    void read();

    QVariant m_source;
    QString m_labelField;
    QVariantList m_rows;
    QStringList m_labels;
    QList<QMetaObject::Connection> m_modelChanges;
};

} // namespace vz
