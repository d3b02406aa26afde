/*
 * Checks in four languages that three captions wrap at spaces alone, for label widths from just
 * over the widest word up to the whole caption. Each caption is laid out at each width, and the
 * character before every new line must be a space.
 */
#include "model/VZResourceManager.h"
#include "support/Fixture.h"
#include "ui/theme/Texts.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace vz::test {
namespace {

/// Where the lines of `text` begin when a label of that width wraps it.
QList<int> lineStarts(const QString& text, const QFont& font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    // This mode breaks inside a word when the word does not fit, so such a break shows up among
    // the starts.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<int> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width settles where this line ends and so where the next createLine() begins.
        line.setLineWidth(width);
        starts.append(line.textStart());
    }
    layout.endLayout();
    return starts;
}

using SummaryCaptions = Fixture;

TEST_F(SummaryCaptions, BreakBetweenWordsOnlyWhereverTheWordsFitAndNeverInsideAnAbbreviation)
{
    const QFont font;
    const QFontMetricsF metrics(font);
    for (const QString& language : {u"en-US"_s, u"es"_s, u"pt"_s, u"fr"_s}) {
        device.languageCode = language;
        VZResourceManager::updateLocale();
        for (const QString& key :
             {u"air.prompt.UnratedAsNA"_s, u"air.prompt.UnratedAsDefault"_s, u"air.prompt.OnlyRatedIncluded"_s}) {
            const QString caption = Texts::caption(key);
            qreal widest = 0;
            // Splitting at the plain space leaves parts joined by a no-break space together, so
            // they are measured as one word.
            for (const QString& word : caption.split(u' '))
                widest = std::max(widest, metrics.horizontalAdvance(word));
            for (qreal width = widest + 1; width < metrics.horizontalAdvance(caption) + 1; ++width) {
                // The first line starts at 0 and has no character before it, so it is skipped.
                for (const int start : lineStarts(caption, font, width).mid(1))
                    ASSERT_EQ(caption.at(start - 1), u' ') << caption.toStdString() << " at " << width;
            }
        }
    }
}

} // namespace
} // namespace vz::test
