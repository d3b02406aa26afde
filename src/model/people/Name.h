/*
 * Holds a person's name in parts and joins the first and last for display. The
 * defaultLastNameFirst flag decides which order toString() takes; the middle name and title are in
 * none of the joined forms.
 */
#pragma once

#include "platform/records/Record.h"

namespace vz {

class Name : public Record {
    VZ_RECORD(Name, Record)
    VZ_FIELD(QString, firstName, setFirstName, u""_s)
    VZ_FIELD(QString, middleName, setMiddleName, u""_s)
    VZ_FIELD(QString, lastName, setLastName, u""_s)
    VZ_FIELD(QString, title, setTitle, u""_s)
    VZ_FIELD(bool, defaultLastNameFirst, setDefaultLastNameFirst)

public:
    explicit Name(const QString& firstName = {}, const QString& lastName = {});

    QString getFirstLast() const;
    QString getLastFirst() const;
    /// In the order that the person prefers.
    QString toString() const;
};

} // namespace vz
