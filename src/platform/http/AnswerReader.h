#pragma once

#include <QByteArray>
#include <QList>

namespace vz {

/// Reads an HTTP/1.1 answer as its bytes arrive, and holds no more of it than its bound: a body of at most `largest`
/// bytes, and a head or a chunk's size line of a few kilobytes.
class AnswerReader {
public:
    enum class State { Reading, Whole, Malformed, TooLarge };

    explicit AnswerReader(qint64 largest) : m_largest(largest) {}

    State take(const QByteArray& bytes);
    /// The connection has closed: an answer without a length is whole now, any other is cut.
    State takeEnd();

    State state() const { return m_state; }
    int status() const { return m_status; }
    /// Of every header of that name, in lower case.
    QByteArrayList headers(QByteArrayView name) const;
    QByteArray takeBody();
    /// Whether the connection may carry another request once the answer is whole.
    bool keepsConnection() const { return m_keepsConnection && m_pending.isEmpty(); }

private:
    enum class Part { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Rest };

    /// Each takes what it can from the pending bytes, and is false when it needs more.
    bool readHead();
    bool readBody();
    bool readChunkSize();
    bool readChunkEnd();
    bool readTrailer();
    bool takeLine(QByteArray& line);
    bool beginBody();
    void appendBody(qsizetype count);
    bool fail(State state);

    const qint64 m_largest;
    State m_state = State::Reading;
    Part m_part = Part::Head;
    QByteArray m_pending; ///< Arrived and not yet read.
    int m_status = 0;
    QList<std::pair<QByteArray, QByteArray>> m_headers;
    /// The body in pieces of equal capacity, so that it never takes twice its size while it grows.
    QByteArrayList m_body;
    qint64 m_bodySize = 0;
    qint64 m_remaining = 0; ///< Of the body or of the current chunk; -1 until the connection closes.
    bool m_keepsConnection = false;
};

} // namespace vz
