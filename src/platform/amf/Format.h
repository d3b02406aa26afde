#pragma once

#include "platform/Literals.h"

#include <QString>

#include <optional>
#include <stdexcept>

// The facts of the format that reading and writing share.
namespace vz::amf {

enum class Marker : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

enum class Amf0Marker : quint8 {
    Number = 0,
    Boolean = 1,
    String = 2,
    Object = 3,
    Null = 5,
    Undefined = 6,
    Reference = 7,
    AssociativeArray = 8,
    ObjectEnd = 9,
    StrictArray = 10,
    Date = 11,
    LongString = 12,
    Unsupported = 13,
    XmlDocument = 15,
    TypedObject = 16,
    SwitchToAmf3 = 17,
};

/// The low bits of the number that opens a text or an object. The bits above them hold a count or an index.
enum HeaderBit : quint32 { Inline = 1, InlineTraits = 2, Externalizable = 4, Dynamic = 8 };

inline constexpr QLatin1StringView arrayCollectionAlias = "flex.messaging.io.ArrayCollection"_L1;
inline constexpr QLatin1StringView arrayListAlias = "flex.messaging.io.ArrayList"_L1;
inline constexpr QLatin1StringView objectProxyAlias = "flex.messaging.io.ObjectProxy"_L1;

/// Ends reading or writing. No public function lets it through.
struct FormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What `work` gives; nothing, and the reason in `error`, when it throws a FormatError.
template <typename Work>
auto attempt(Work work, QString* error = nullptr) -> std::optional<decltype(work())>
{
    try {
        return work();
    } catch (const FormatError& failure) {
        if (error)
            *error = QString::fromLatin1(failure.what());
        return std::nullopt;
    }
}

/// Far more than any real data needs, and little enough for recursive code to walk, convert and destroy.
inline constexpr int nestingLimit = 256;

/// Counts one level in `depth` while it lives.
class Nesting {
public:
    explicit Nesting(int& depth) : m_depth(depth) { check(++m_depth); }
    ~Nesting() { --m_depth; }

    static void check(int depth)
    {
        if (depth > nestingLimit)
            throw FormatError("values are nested too deeply");
    }

private:
    Q_DISABLE_COPY_MOVE(Nesting)

    int& m_depth;
};

} // namespace vz::amf
