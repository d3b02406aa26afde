#pragma once

#include "devserver/Entries.h"
#include "devserver/world/Caller.h"

namespace vz::dev {

struct PostedFile {
    QString name;
    QByteArray bytes; ///< Of a cloud file, its link.
    bool isInternal = false;
};

/// Reads the groups of entries that the posts of a new work order, a reply and a forward share.
class Post : public Entries {
public:
    Post(World& world, Ref<Object> record) : Entries(std::move(record)), m_world(world) {}

    /// Nothing when the credential is not accepted.
    std::optional<Caller> takeSender();
    /// A text that must not be blank.
    QString takeText(const QString& name);
    /// Invalid when none was sent.
    QDateTime takeDueDate();
    RefList<SubLocation> takePlaces(const QString& locationID);
    /// The positions in all six groups.
    QStringList takeRecipients(const QString& locationID);
    QStringList takeMessageTypeIDs(const RefList<MessageType>& offered);
    /// There has to be an entry for each question, answered or not.
    Answers takeAnswers(const RefList<DynamicInspectionTemplate>& templates);
    QList<PostedFile> takeFiles();

private:
    QStringList takeIDs(const QString& name) { return take(name).split(u',', Qt::SkipEmptyParts); }

    World& m_world;
};

} // namespace vz::dev
