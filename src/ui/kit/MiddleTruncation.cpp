/*
 * Shortens a text to a width by replacing its middle with "...". The caller supplies the measuring
 * function, so the search works without a real font; MiddleTruncation passes in the metrics of
 * one. The tail is fitted first, to about half of the room, and the head then fills what is left.
 */
#include "ui/kit/MiddleTruncation.h"

#include "platform/Literals.h"

#include <QFontMetricsF>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace vz {
namespace {

const QString ellipsis = u"..."_s;
constexpr double narrowestWidth = 10;
constexpr double slack = 0.5;

/// Searches for the two cuts from an estimate. It counts in code points, so no cut splits a surrogate pair.
class Cutter {
public:
    Cutter(const QString& text, const TextWidth& widthOf) : m_characters(text.toStdU32String()), m_widthOf(widthOf) {}

    int length() const { return static_cast<int>(m_characters.size()); }

    QString cut(double fullWidth, double width) const
    {
        const double half = (width - m_widthOf(ellipsis)) / 2;
        const double averageWidth = std::max(m_widthOf(u"s"_s), 1.0);
        // Estimates how many characters each half must lose, plus two, so that the search mostly
        // starts short and grows. If every character is 10 wide, 30 characters in a width of 130
        // give half = 50 and surplus = 12. The tail starts at 28 and grows back to 26, which is 4
        // characters; the head grows from 3 to 5. The result is 120 wide.
        const int surplus = static_cast<int>(std::floor((fullWidth / 2 - half) / averageWidth + 0.5)) + 2;
        const int tailStart = fitTail(std::clamp(length() / 2 + surplus + 1, 1, length() - 1), half - slack);
        const QString ending = ellipsis + part(tailStart, length());
        return part(0, fitHead(std::max(length() / 2 - surplus, 1), ending, width - slack)) + ending;
    }

private:
    QString part(int from, int to) const { return QString::fromUcs4(m_characters.data() + from, to - from); }
    double widthAt(int index) const { return m_widthOf(part(index, index + 1)); }

    // Adds up single characters, which ignores kerning. That is enough here, because fitHead()
    // measures the joined string.
    int fitTail(int start, double budget) const
    {
        double width = m_widthOf(part(start, length()));
        if (width > budget) {
            while (width > budget && start < length() - 1)
                width -= widthAt(start++);
        } else {
            while (start > 1 && (width += widthAt(start - 1)) <= budget)
                --start;
        }
        return start;
    }

    int fitHead(int count, const QString& ending, double budget) const
    {
        const auto fits = [&](int head) { return m_widthOf(part(0, head) + ending) <= budget; };
        if (fits(count)) {
            while (count < length() - 2 && fits(count + 1))
                ++count;
        } else {
            // The decrement is part of the condition: it stops at the first head that fits, or at
            // one character even if that is still too wide.
            while (count > 1 && !fits(--count)) {
            }
        }
        return count;
    }

    std::u32string m_characters;
    // Only a reference, so the function must outlive the Cutter.
    const TextWidth& m_widthOf;
};

/// Qt Quick lays text out in design metrics, unhinted, with the font as it is. An unhinted copy of the font would give
/// the same widths, but it is a font of its own for the system to set up.
const QTextOption& asDrawn()
{
    static const QTextOption option = [] {
        QTextOption designMetrics;
        designMetrics.setUseDesignMetrics(true);
        return designMetrics;
    }();
    return option;
}

} // namespace

QString truncateTextMiddle(const QString& text, double width, const TextWidth& widthOf, std::optional<double> fullWidth)
{
    if (width < narrowestWidth)
        return text;
    if (!fullWidth)
        fullWidth = widthOf(text);
    if (*fullWidth <= width)
        return text;
    const Cutter cutter(text, widthOf);
    // With a single character the upper bound of the clamp in cut() would fall below its lower
    // one, which std::clamp does not allow.
    return cutter.length() < 3 ? text : cutter.cut(*fullWidth, width);
}

double MiddleTruncation::widthOf(const QString& text, const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(text, asDrawn());
}

QString MiddleTruncation::cut(const QString& text, const QFont& font, double width, double fullWidth)
{
    // Returns before any font metrics are set up.
    if (fullWidth <= width)
        return text;
    const QFontMetricsF metrics(font);
    return truncateTextMiddle(
        text, width, [&](const QString& part) { return metrics.horizontalAdvance(part, asDrawn()); }, fullWidth);
}

} // namespace vz
