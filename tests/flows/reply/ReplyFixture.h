#pragma once

#include "../details/DetailsFixture.h"
#include "ui/theme/Texts.h"

namespace vz::test {

inline const QString locationDataCall = u"getServiceLocationWorkOrderData"_s;

class ReplyFixture : public DetailsFixture {
protected:
    /// From the login to the loaded form behind a button of the work order's page.
    void openForm(const demo::User& user, const demo::Named& workOrder, const char* button)
    {
        enterAs(user);
        followLinkTo(workOrder);
        ui.tap(button);
        waitForAnswer();
    }

    void send()
    {
        ui.tap("sendButton");
        waitForAnswer();
    }

    /// The record that the server decoded, of which there must be only one.
    Ref<Object> posted(const QString& operation)
    {
        EXPECT_EQ(server.requests(operation).size(), 1);
        return server.requests(operation).value(0).arguments.at(0).to<Ref<Object>>();
    }

    static QString keysOf(const Ref<Object>& post)
    {
        QStringList keys;
        for (const auto& member : post->members())
            keys.append(member.name);
        return keys.join(u' ');
    }

    static QString textIn(const Ref<Object>& post, QStringView key) { return post->value(key).to<QString>(); }
    bool says(const QString& textKey) { return ui.shows(Texts::get(textKey)); }
    bool saysNoConnection() { return says(u"flex.prompt.CouldntConnectToServerCheckInternetConnection"_s); }
};

} // namespace vz::test
