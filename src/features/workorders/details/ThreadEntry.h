#pragma once

#include "model/people/CurrentUser.h"
#include "model/workorders/MessageDetail.h"

#include <QUrl>

#include <vector>

namespace vz {

/// The title of an area, or else one deficiency as a label and a value for each of its fields.
struct DeficiencyRow {
    QString area = {};
    QStringList labels = {};
    QStringList values = {};

    bool operator==(const DeficiencyRow&) const = default;
};

using DeficiencyList = std::vector<DeficiencyRow>;

/// What the card of one thread entry shows. All of it is plain text.
struct ThreadEntry {
    explicit ThreadEntry(const MessageDetail& detail);

    QStringList fileLabels() const;

    QString date;
    QString author;
    QString entityName;
    /// The address that the entry was mailed from, as a line; empty for any other entry.
    QString via;
    bool isInternalNote;
    /// The typed text, with the predefined lines around it.
    QString text;
    /// Each of them opens all the `deficiencies`.
    int deficiencyButtons = 0;
    DeficiencyList deficiencies;
    QList<Ref<FileBase>> files;
    QStringList prompts;
    QStringList answers;
};

/// Where `user` downloads an attached file.
QUrl downloadUrlOf(const FileBase& file, const CurrentUser& user);

} // namespace vz
