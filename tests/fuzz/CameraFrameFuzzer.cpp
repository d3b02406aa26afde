// A camera frame, as the scanner hands it to the code reader: printed codes drawn at any size, angle and perspective,
// cut by the frame's edge, blurred, noisy and stained, and frames of raw pixels. The application must outlive every
// frame, and the reader answer each within its patience. Frames that ended the reader are kept, where the fuzzing
// script says (VZ_FUZZ_FINDINGS), as pictures to test with.
#include "FuzzTarget.h"
#include "platform/Literals.h"
#include "shell/scanning/DecoderProcess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <array>

namespace vz::fuzz {
namespace {

using ZXing::BarcodeFormat;

/// The input, a byte at a time, and zeros once it is used up.
class Bytes {
public:
    explicit Bytes(QByteArrayView input) : m_input(input) {}

    int next() { return m_read < m_input.size() ? uchar(m_input[m_read++]) : 0; }
    /// From `low` to `high`, in 256 steps.
    double between(double low, double high) { return low + (high - low) * next() / 255.0; }
    QByteArrayView rest() const { return m_input.sliced(std::min(m_read, m_input.size())); }
    /// The next `size` bytes, which this then has read.
    Bytes take(qsizetype size)
    {
        const QByteArrayView taken = rest().first(std::min(size, rest().size()));
        m_read += size;
        return Bytes(taken);
    }

private:
    QByteArrayView m_input;
    qsizetype m_read = 0;
};

/// What placeOf() and spoil() read.
constexpr qsizetype geometrySize = 33;

struct Symbology {
    BarcodeFormat format;
    /// What each character of its text is chosen from; none for a link.
    const char* alphabet;
};

// What we print, what could carry our codes, and what only a product carries.
constexpr std::array symbologies{
    Symbology{BarcodeFormat::QRCode, nullptr},
    Symbology{BarcodeFormat::Code128, "0123456789ABCDEFabcdef"},
    Symbology{BarcodeFormat::Code39, "0123456789ABCDEF"},
    Symbology{BarcodeFormat::Code93, "0123456789ABCDEF"},
    Symbology{BarcodeFormat::Codabar, "0123456789"},
    Symbology{BarcodeFormat::ITF, "0123456789"},
    Symbology{BarcodeFormat::EAN13, "0123456789"},
    Symbology{BarcodeFormat::UPCA, "0123456789"},
};

/// The input's last bytes, as characters of the symbology; a link to a section for a QR code.
std::string textFor(const Symbology& symbology, QByteArrayView characters)
{
    const bool isTradeNumber = symbology.format == BarcodeFormat::EAN13 || symbology.format == BarcodeFormat::UPCA;
    const qsizetype length = isTradeNumber ? (symbology.format == BarcodeFormat::EAN13 ? 12 : 11)
                                           : std::clamp<qsizetype>(characters.size(), 2, 24);
    const std::string_view alphabet = symbology.alphabet ? symbology.alphabet : "0123456789";
    std::string text = symbology.alphabet ? "" : "https://codes.example/?sectionHash=";
    for (qsizetype index = 0; index < length; ++index)
        text += alphabet[index < characters.size() ? size_t(uchar(characters[index])) % alphabet.size() : 0];
    if (symbology.format == BarcodeFormat::ITF && text.size() % 2)
        text += '0';
    return text;
}

/// Black on white, one pixel for each module; null for a text that the symbology cannot hold.
QImage symbolFor(const Symbology& symbology, Bytes& bytes)
{
    const int margin = bytes.next() % 5;
    const int errorCorrection = bytes.next() % 9;
    const int barHeight = 1 + bytes.next() % 48;
    const std::string text = textFor(symbology, bytes.rest());
    try {
        ZXing::MultiFormatWriter writer(symbology.format);
        writer.setMargin(margin);
        if (symbology.format == BarcodeFormat::QRCode)
            writer.setEccLevel(errorCorrection);
        const auto modules = ZXing::ToMatrix<uchar>(writer.encode(text, 1, barHeight));
        return QImage(modules.data(), modules.width(), modules.height(), modules.width(), QImage::Format_Grayscale8)
            .copy();
    } catch (const std::exception&) {
        return {};
    }
}

/// The symbol's corners, each moved by up to `skew` of its size, around a centre that may lie outside the frame.
QPolygonF placeOf(QSizeF symbol, QSize frame, Bytes& bytes)
{
    const QSizeF size = symbol * bytes.between(0.5, 4.5);
    const double skew = bytes.between(0, 0.4);
    QPolygonF corners;
    for (const auto& [x, y] : {std::pair{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}) {
        const double dx = bytes.between(-skew, skew);
        corners << QPointF((x + dx) * size.width(), (y + bytes.between(-skew, skew)) * size.height());
    }
    QTransform turn;
    turn.rotate(bytes.between(0, 360));
    corners = turn.map(corners);
    const double across = bytes.between(-0.2, 1.2);
    corners.translate(across * frame.width(), bytes.between(-0.2, 1.2) * frame.height());
    return corners;
}

void spoil(QImage& frame, Bytes& bytes)
{
    QPainter painter(&frame);
    const int stains = bytes.next() % 4;
    for (int stain = 0; stain < 3; ++stain) {
        const double x = bytes.between(0, frame.width());
        const double y = bytes.between(0, frame.height());
        const double width = bytes.between(0, frame.width() / 4.0);
        const QRectF area(x, y, width, bytes.between(0, frame.height() / 4.0));
        if (stain < stains)
            painter.fillRect(area, QColor::fromHsv(0, 0, bytes.next()));
        else
            bytes.next();
    }
    painter.end();

    const int noise = bytes.next() % 64;
    QRandomGenerator random(bytes.next());
    for (int row = 0; row < frame.height() && noise > 0; ++row) {
        uchar* pixel = frame.scanLine(row);
        for (int column = 0; column < frame.width(); ++column)
            pixel[column] = uchar(std::clamp(pixel[column] + random.bounded(-noise, noise + 1), 0, 255));
    }
    if (const double sharpness = bytes.between(0, 1); sharpness < 0.5) {
        const QSize size = frame.size();
        const QSize blurred = (QSizeF(size) * (0.2 + sharpness)).toSize().expandedTo({1, 1});
        frame = frame.scaled(blurred, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (bytes.next() % 5 == 0)
        frame.invertPixels();
}

/// A fixed number of bytes say how it is drawn and spoilt, and the rest is its text.
QImage frameOfCode(Bytes& bytes)
{
    const Symbology& symbology = symbologies[size_t(bytes.next()) % symbologies.size()];
    const int width = 40 + bytes.next() * 2;
    QImage frame(width, 40 + bytes.next() * 2, QImage::Format_Grayscale8);
    frame.fill(bytes.next());
    const int smooth = bytes.next() % 2;
    // A second copy on its side, as on a sheet that shows a code twice.
    const bool twice = bytes.next() % 2;
    Bytes drawing = bytes.take(geometrySize);
    const QImage symbol = symbolFor(symbology, bytes);
    if (symbol.isNull())
        return frame;

    QTransform placing;
    const QRectF area(symbol.rect());
    const QPolygonF corners{area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()};
    if (QTransform::quadToQuad(corners, placeOf(symbol.size(), frame.size(), drawing), placing)) {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        painter.setTransform(placing);
        painter.drawImage(0, 0, symbol);
        if (twice) {
            const QPointF middle = QRectF(frame.rect()).center();
            painter.setTransform(
                placing
                * QTransform().translate(middle.x(), middle.y()).rotate(90).translate(-middle.x(), -middle.y()));
            painter.drawImage(0, 0, symbol);
        }
    }
    spoil(frame, drawing);
    return frame;
}

/// Any pixels at all, repeated to fill the frame.
QImage frameOfPixels(Bytes& bytes)
{
    const int width = 1 + bytes.next();
    QImage frame(width, 1 + bytes.next(), QImage::Format_Grayscale8);
    const QByteArrayView pixels = bytes.rest();
    for (int row = 0; row < frame.height(); ++row) {
        uchar* line = frame.scanLine(row);
        for (int column = 0; column < frame.width(); ++column) {
            const qsizetype at = qsizetype(row) * frame.width() + column;
            line[column] = pixels.isEmpty() ? 0 : uchar(pixels[at % pixels.size()]);
        }
    }
    return frame;
}

decoder::GreyFrame greyFrameOf(const QImage& frame)
{
    decoder::GreyFrame grey{frame.width(), frame.height(), {}};
    for (int row = 0; row < frame.height(); ++row)
        grey.pixels.append(reinterpret_cast<const char*>(frame.constScanLine(row)), frame.width());
    return grey;
}

void keep(const QImage& frame)
{
    const QString folder = qEnvironmentVariable("VZ_FUZZ_FINDINGS");
    if (folder.isEmpty())
        return;
    const QByteArray digest =
        QCryptographicHash::hash(greyFrameOf(frame).pixels, QCryptographicHash::Sha1).toHex().left(16);
    frame.save(QDir(folder).filePath(u"reader-ended-%1.png"_s.arg(QString::fromLatin1(digest))));
}

} // namespace

std::vector<QByteArray> seeds()
{
    // Drawn (odd first byte), a frame of 240 x 240 on white, once, a QR code of two pixels for each module turned by
    // 22 degrees in the middle, unspoilt; then its margin, error correction and bar height, and its text.
    const QByteArray drawing = QByteArray::fromHex("01"
                                                   "64"
                                                   "64"
                                                   "ff"
                                                   "01"
                                                   "00")
                               + QByteArray::fromHex("60"
                                                     "00"
                                                     "8080808080808080"
                                                     "10"
                                                     "8080")
                               + QByteArray(18, '\0') + QByteArray::fromHex("ff01");
    std::vector<QByteArray> seeds;
    for (char symbology = 0; symbology < char(symbologies.size()); ++symbology) {
        QByteArray seed = drawing;
        seed.insert(1, symbology);
        if (symbology > 0)
            seed[7] = '\x30'; // A pixel and a bit for each module of a one-dimensional code.
        seeds.push_back(seed
                        + QByteArray::fromHex("02"
                                              "04"
                                              "28")
                        + "1000123");
    }
    QByteArray twice = seeds[1];
    twice[6] = '\x01';
    seeds.push_back(twice);
    seeds.push_back(QByteArray::fromHex("00"
                                        "20"
                                        "20"
                                        "00ff00ff"));
    return seeds;
}

void run(QByteArrayView input)
{
    static DecoderProcess reader;
    Bytes bytes(input);
    const QImage frame = bytes.next() % 2 ? frameOfCode(bytes) : frameOfPixels(bytes);
    const int before = reader.pid();
    const QString text = reader.textOfCodeIn(greyFrameOf(frame));
    check(text.size() <= decoder::longestText, "an answer is no longer than its bound");
    if (text.isNull() && before > 0 && reader.pid() == -1)
        keep(frame);
}

} // namespace vz::fuzz
