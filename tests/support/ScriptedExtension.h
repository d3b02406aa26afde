#pragma once

#include "platform/extensions/ExtensionContext.h"
#include "support/FakeDevice.h"

namespace vz::test {

/// A native extension that is installed on `device` while it lives. Tests set its answers and send its statuses.
class ScriptedExtension final : public ExtensionContext {
public:
    ScriptedExtension(FakeDevice& device, const QString& id) : m_device(device), m_id(id)
    {
        m_device.extensions.insert(m_id, this);
    }
    ~ScriptedExtension() override { m_device.extensions.remove(m_id); }

    Value call(const QString& name, const QStringList& arguments) override
    {
        calls.append((QStringList{name} + arguments).join(u' '));
        return answers.value(name);
    }

    void send(const QString& code, const QString& level = {}) { emit statusReceived(code, level); }

    Map<Value> answers;
    /// Each as its name and its arguments, with blanks between them.
    QStringList calls;

private:
    FakeDevice& m_device;
    QString m_id;
};

} // namespace vz::test
