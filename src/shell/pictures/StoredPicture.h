#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

namespace vz {

/// Shows a picture, decoded at the size shown. Give it a size, and one of `path`, `file` and `bytes`. It draws nothing
/// for a picture that is missing or damaged.
///
///     StoredPicture { width: 48; height: 48; path: row.imageURL; cropped: true; radius: Theme.radiusSmall }
class StoredPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// A stored path, as records hold it.
    Q_PROPERTY(QString path MEMBER m_path NOTIFY sourceChanged)
    /// A local file that the user chose. Never bind it to what a server sent.
    Q_PROPERTY(QUrl file MEMBER m_file NOTIFY sourceChanged)
    Q_PROPERTY(QByteArray bytes MEMBER m_bytes NOTIFY sourceChanged)
    /// Whether it fills the item and loses its edges, rather than fitting inside.
    Q_PROPERTY(bool cropped MEMBER m_cropped NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY hasPictureChanged)
    /// The picture's own size, upright; 0 by 0 without one.
    Q_PROPERTY(QSize pictureSize MEMBER m_pictureSize NOTIFY pictureSizeChanged)
public:
    explicit StoredPicture(QQuickItem* parent = nullptr);

    bool hasPicture() const { return m_hasPicture; }
    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void lookChanged();
    void hasPictureChanged();
    void pictureSizeChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    Qt::AspectRatioMode aspectRatioMode() const
    {
        return m_cropped ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    }
    std::unique_ptr<QIODevice> openSource() const;
    void checkSource();
    void setHasPicture(bool hasPicture);

    QString m_path;
    QUrl m_file;
    QByteArray m_bytes;
    QImage m_image;
    QSize m_pictureSize{0, 0};
    double m_radius = 0;
    bool m_cropped = false;
    bool m_hasPicture = false;
};

} // namespace vz
