#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>

namespace vz {

/// A request body that can be read only once. Qt silently repeats a request whose connection closes before the answer,
/// unless it cannot rewind the body.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QList<QByteArray> chunks);

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_remaining; }

protected:
    qint64 readData(char* data, qint64 capacity) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QList<QByteArray> m_chunks;
    qint64 m_offset = 0; ///< Within the first chunk.
    qint64 m_remaining = 0;
};

} // namespace vz
