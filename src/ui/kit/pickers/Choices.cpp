/*
 * Turns a list or an item model into two parallel lists, rows and labels. read() rebuilds both
 * from scratch after a new source, a new label field or a change in the model, and then emits
 * changed().
 */
#include "ui/kit/pickers/Choices.h"

#include <QAbstractItemModel>
#include <QJSValue>

namespace vz {
namespace {

QVariantList valuesOf(const QAbstractItemModel& model, const QString& roleName)
{
    // A role name that the model lacks falls back to the display role.
    const int role = model.roleNames().key(roleName.toUtf8(), Qt::DisplayRole);
    QVariantList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.index(row, 0).data(role));
    return values;
}

} // namespace

bool Choices::setSource(const QVariant& source)
{
    // A value from QML may come wrapped; unwrapped, it can be compared with the stored source and
    // read as a list.
    const bool isScriptValue = source.metaType() == QMetaType::fromType<QJSValue>();
    const QVariant plain = isScriptValue ? source.value<QJSValue>().toVariant() : source;
    if (plain == m_source)
        return false;

    m_source = plain;
    // The former model must no longer trigger read() or forget().
    for (const QMetaObject::Connection& connection : std::exchange(m_modelChanges, {}))
        disconnect(connection);
    if (const auto* model = m_source.value<QAbstractItemModel*>()) {
        m_modelChanges = {connect(model, &QAbstractItemModel::rowsInserted, this, &Choices::read),
                          connect(model, &QAbstractItemModel::rowsRemoved, this, &Choices::read),
                          connect(model, &QAbstractItemModel::dataChanged, this, &Choices::read),
                          connect(model, &QAbstractItemModel::modelReset, this, &Choices::read),
                          connect(model, &QObject::destroyed, this, &Choices::forget)};
    }
    read();
    return true;
}

void Choices::setLabelField(const QString& labelField)
{
    m_labelField = labelField;
    read();
}

void Choices::forget()
{
    // Dropped before read(), which would otherwise look for rows in a model that is being
    // destroyed.
    m_source = {};
    m_modelChanges.clear();
    read();
}

void Choices::read()
{
    const auto* model = m_source.value<QAbstractItemModel*>();
    m_rows = model ? valuesOf(*model, m_labelField) : m_source.value<QVariantList>();
    m_labels.clear();
    // With the label field "name", a map gives the text of its "name"; a plain 5 gives "5".
    for (const QVariant& row : std::as_const(m_rows))
        m_labels.append((row.typeId() == QMetaType::QVariantMap ? row.toMap().value(m_labelField) : row).toString());
    emit changed();
}

} // namespace vz
