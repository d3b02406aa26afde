/*
 * Gives the steps by which a reader gets to a work order: the ids in the inbox, the rows for those
 * ids, one opened message, its questions and its attached files. The requests take a demo user,
 * and isClient() picks the operation, flag or parameter name that suits that user, so a test can
 * compare the client's side with the service provider's by passing another user.
 */
#pragma once

#include "ServerTest.h"
#include "model/workorders/Message.h"

namespace vz::test {

/// Reads work orders as the inbox does.
class WorkOrderTest : public ServerTest {
protected:
    static bool isClient(const demo::User& user) { return user.personID == demo::client.personID; }

    template <typename Records>
    static QStringList each(const Records& records, QStringView field = u"id")
    {
        QStringList texts;
        // Taking each element as a Value lets one template read a field by its name, whatever the
        // list holds, as long as it converts.
        for (const Value record : records)
            texts.append(record[field].to<QString>());
        return texts;
    }

    Value ask(const QString& operation, std::vector<Value> arguments,
              const QString& destination = destinations::message)
    {
        const Outcome outcome = call(destination, operation, std::move(arguments));
        // A fault fails the test, with the operation named in the message, but does not end it:
        // the caller goes on with a default result.
        EXPECT_EQ(outcome.fault, QString()) << qPrintable(operation);
        return outcome.result;
    }

    // Gives ids alone; rowsOf() fetches the messages that belong to them.
    QStringList inboxOf(const demo::User& user, const QString& sortCode = u"1"_s)
    {
        return ask(isClient(user) ? u"getClientMessagesJustIDsForStandalone"_s
                                  : u"getSPInboxMessagesJustIDsForStandalone"_s,
                   {user.positionID(), demo::serviceProviderID, u"1"_s, sortCode})
            .to<QStringList>();
    }

    RefList<Message> rowsOf(const demo::User& user, const QStringList& ids)
    {
        // Joining no ids would give a null string, so an empty one is sent in its place.
        const QString idCSV = ids.isEmpty() ? u""_s : ids.join(u',');
        return ask(u"getMessageDOByIDsForStandaloneV2"_s, {user.positionID(), idCSV, !isClient(user), false})
            .to<RefList<Message>>();
    }

    /// Null when it is refused.
    Ref<Message> open(const demo::User& user, const QString& id)
    {
        // Uses call() and not ask(), because here a refusal is an outcome a test may expect and
        // not a failure.
        const Outcome outcome =
            isClient(user) ? call(destinations::message, u"getMessageDOForClientV2"_s, {user.positionID(), id, false})
                           : call(destinations::message, u"getMessageDOByIDForStandaloneV2"_s,
                                  {user.positionID(), id, true, true});
        return outcome.result.to<Ref<Message>>();
    }

    RefList<DynamicInspectionTemplate> questionsOf(const demo::User& user, const QString& id)
    {
        return ask(u"getMessageCustomQuestionTemplates"_s,
                   {id, isClient(user), user.positionID(), demo::serviceProviderID, user.personID})
            .to<RefList<DynamicInspectionTemplate>>();
    }

    static Map<Ref<FileBase>> filesByName(const Message& message)
    {
        Map<Ref<FileBase>> files;
        // The files of all entries go into one map, so of two with the same name the later one
        // remains.
        for (const auto& entry : message.messageDetails()) {
            for (const auto& file : *entry->attachedFiles())
                files.insert(file->name(), file);
        }
        return files;
    }

    HttpResponse download(const demo::User& user, const FileBase& file)
    {
        // All values go into a single arg() call, which leaves markers inside the values alone. A
        // comma in the file name is encoded as %2C, and in a chain of calls its %2 would be taken
        // for the place of the document id.
        const QString path = u"app/download/%1?documentID=%2&%3PersonID=%4"_s.arg(
            QString::fromLatin1(QUrl::toPercentEncoding(file.name())), file.id(),
            isClient(user) ? u"client"_s : u"sp"_s, user.personID);
        std::optional<HttpResponse> response;
        const HttpCall running =
            http.get({urlOf(path)}, {&receiver, [&](const HttpResponse& given) { response = given; }});
        EXPECT_TRUE(waitFor([&] { return response.has_value(); }));
        return response.value_or(HttpResponse());
    }
};

} // namespace vz::test
