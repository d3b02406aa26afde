#pragma once

#include <QImage>
#include <QObject>

#include <memory>

namespace vz {

class DecoderProcess;

/// Looks for a QR code or a one-dimensional code in camera frames, off the UI thread, through a code reader in a
/// process of its own: a frame that the reader cannot survive reads as one without a code.
class CodeFinder : public QObject {
    Q_OBJECT

public:
    /// With the reader beside the application.
    explicit CodeFinder(QObject* parent = nullptr);
    CodeFinder(std::shared_ptr<DecoderProcess> decoder, QObject* parent);
    ~CodeFinder() override;

    /// Of the frames that arrive while it is busy, it looks only at the last.
    void examine(const QImage& frame);

signals:
    void found(const QString& text);

private:
    void finish(const QString& text);

    std::shared_ptr<DecoderProcess> m_decoder;
    QImage m_waiting;
    bool m_isBusy = false;
};

} // namespace vz
