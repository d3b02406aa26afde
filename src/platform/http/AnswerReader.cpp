#include "platform/http/AnswerReader.h"

#include <algorithm>

namespace vz {

namespace {

/// Far more than any server's head or a chunk's size line, and little to hold.
constexpr qsizetype longestHead = 64 * 1024;
constexpr qsizetype longestLine = 4 * 1024;
constexpr qsizetype pieceSize = 256 * 1024;

bool hasToken(const QByteArray& list, QByteArrayView token)
{
    const QByteArrayList items = list.toLower().split(',');
    return std::ranges::any_of(items, [&](const QByteArray& item) { return item.trimmed() == token; });
}

/// Where the empty line that ends a head begins, and its length; lines end with CR LF or a bare LF.
std::pair<qsizetype, qsizetype> endOfHead(const QByteArray& bytes)
{
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n', end + 1)) {
        if (QByteArrayView(bytes).sliced(end + 1).startsWith('\n'))
            return {end, 2};
        if (QByteArrayView(bytes).sliced(end + 1).startsWith("\r\n"))
            return {end, 3};
    }
    return {-1, 0};
}

} // namespace

AnswerReader::State AnswerReader::take(const QByteArray& bytes)
{
    if (m_state != State::Reading)
        return m_state;
    if (m_pending.isEmpty())
        m_pending = bytes;
    else
        m_pending.append(bytes);
    bool goesOn = true;
    while (goesOn && m_state == State::Reading) {
        switch (m_part) {
        case Part::Head:
            goesOn = readHead();
            break;
        case Part::Body:
        case Part::ChunkData:
            goesOn = readBody();
            break;
        case Part::ChunkSize:
            goesOn = readChunkSize();
            break;
        case Part::ChunkEnd:
            goesOn = readChunkEnd();
            break;
        case Part::Trailer:
            goesOn = readTrailer();
            break;
        case Part::Rest:
            m_state = State::Whole;
            break;
        }
    }
    return m_state;
}

AnswerReader::State AnswerReader::takeEnd()
{
    if (m_state == State::Reading && m_part == Part::Body && m_remaining < 0)
        m_state = State::Whole;
    return m_state;
}

QByteArrayList AnswerReader::headers(QByteArrayView name) const
{
    QByteArrayList values;
    for (const auto& [key, value] : m_headers) {
        if (key == name)
            values.append(value);
    }
    return values;
}

bool AnswerReader::readHead()
{
    const auto [end, length] = endOfHead(m_pending);
    if (end < 0)
        return m_pending.size() > longestHead ? fail(State::Malformed) : false;
    if (end > longestHead)
        return fail(State::Malformed);

    QByteArrayList lines = m_pending.first(end).split('\n');
    m_pending.remove(0, end + length);
    const QByteArray statusLine = lines.takeFirst().trimmed();
    const QByteArrayList words = statusLine.split(' ');
    bool isNumber = false;
    m_status = words.value(1).toInt(&isNumber);
    if (!words[0].startsWith("HTTP/1.") || !isNumber || m_status < 100 || m_status > 999)
        return fail(State::Malformed);

    m_headers.clear();
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return fail(State::Malformed);
        m_headers.append({line.first(colon).trimmed().toLower(), line.sliced(colon + 1).trimmed()});
    }
    if (m_status < 200)
        return true; // An interim answer; the real one follows.
    const QByteArray connection = headers("connection").join(',');
    m_keepsConnection = words[0] == "HTTP/1.1" ? !hasToken(connection, "close") : hasToken(connection, "keep-alive");
    return beginBody();
}

bool AnswerReader::beginBody()
{
    if (m_status == 204 || m_status == 304) {
        m_part = Part::Rest;
        return true;
    }
    if (hasToken(headers("transfer-encoding").join(','), "chunked")) {
        m_part = Part::ChunkSize;
        return true;
    }
    m_part = Part::Body;
    const QByteArrayList lengths = headers("content-length");
    if (lengths.isEmpty()) {
        m_remaining = -1;
        m_keepsConnection = false;
        return true;
    }
    bool isNumber = false;
    m_remaining = lengths.constFirst().toLongLong(&isNumber);
    if (!isNumber || m_remaining < 0 || lengths.size() > 1)
        return fail(State::Malformed);
    if (m_remaining > m_largest)
        return fail(State::TooLarge);
    if (m_remaining == 0)
        m_part = Part::Rest;
    return true;
}

bool AnswerReader::readBody()
{
    const qsizetype count =
        m_remaining < 0 ? m_pending.size() : qsizetype(std::min<qint64>(m_remaining, m_pending.size()));
    appendBody(count);
    if (m_state != State::Reading)
        return false;
    if (m_remaining != 0)
        return false;
    m_part = m_part == Part::ChunkData ? Part::ChunkEnd : Part::Rest;
    return true;
}

void AnswerReader::appendBody(qsizetype count)
{
    if (m_bodySize + count > m_largest) {
        fail(State::TooLarge);
        return;
    }
    for (qsizetype taken = 0; taken < count;) {
        if (m_body.isEmpty() || m_body.constLast().size() == pieceSize) {
            m_body.append(QByteArray());
            m_body.last().reserve(pieceSize);
        }
        QByteArray& piece = m_body.last();
        const qsizetype part = std::min(count - taken, pieceSize - piece.size());
        piece.append(m_pending.constData() + taken, part);
        taken += part;
    }
    m_pending.remove(0, count);
    m_bodySize += count;
    if (m_remaining > 0)
        m_remaining -= count;
}

QByteArray AnswerReader::takeBody()
{
    QByteArray body(m_bodySize, Qt::Uninitialized);
    char* end = body.data();
    for (QByteArray& piece : m_body) {
        const QByteArray taken = std::exchange(piece, {}); // Freed as it is copied.
        end = std::copy_n(taken.constData(), taken.size(), end);
    }
    m_body.clear();
    m_bodySize = 0;
    return body;
}

bool AnswerReader::readChunkSize()
{
    QByteArray line;
    if (!takeLine(line))
        return false;
    bool isNumber = false;
    const qint64 size =
        line.first(line.indexOf(';') < 0 ? line.size() : line.indexOf(';')).trimmed().toLongLong(&isNumber, 16);
    if (!isNumber || size < 0)
        return fail(State::Malformed);
    if (size > m_largest - m_bodySize)
        return fail(State::TooLarge);
    m_remaining = size;
    m_part = size == 0 ? Part::Trailer : Part::ChunkData;
    return true;
}

bool AnswerReader::readChunkEnd()
{
    QByteArray line;
    if (!takeLine(line))
        return false;
    if (!line.isEmpty())
        return fail(State::Malformed);
    m_part = Part::ChunkSize;
    return true;
}

bool AnswerReader::readTrailer()
{
    QByteArray line;
    if (!takeLine(line))
        return false;
    if (line.isEmpty())
        m_part = Part::Rest;
    return true;
}

/// A line without its end, which is CR LF or a bare LF.
bool AnswerReader::takeLine(QByteArray& line)
{
    const qsizetype end = m_pending.indexOf('\n');
    if (end < 0)
        return m_pending.size() > longestLine ? fail(State::Malformed) : false;
    if (end > longestLine)
        return fail(State::Malformed);
    line = m_pending.first(end);
    if (line.endsWith('\r'))
        line.chop(1);
    m_pending.remove(0, end + 1);
    return true;
}

bool AnswerReader::fail(State state)
{
    m_state = state;
    m_body.clear();
    m_bodySize = 0;
    m_pending.clear();
    return false;
}

} // namespace vz
