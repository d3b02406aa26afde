#pragma once

#include "model/workorders/Message.h"

#include <QLocale>

namespace vz {

/// The inbox's search text, as a test of a work order's subject and location name. Case is ignored. A text that begins
/// or ends with a double quote must match a whole name, less its first and last character.
class MessageFilter {
public:
    explicit MessageFilter(const QString& searchText);

    bool operator()(const Ref<Message>& message) const;

private:
    bool matches(const QString& name) const;

    QLocale m_locale;
    QString m_term;
    bool m_isExact;
};

} // namespace vz
