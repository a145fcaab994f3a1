/*
 * Translates between filter specs, where descriptions and patterns alternate between bars, and
 * Qt's name filters. Nothing is stored between calls: an index is found by building the name
 * filters again and comparing their text, so both directions agree only when they are given the
 * same spec.
 */
#include "platform/ui/filefilter.h"

#include <QRegularExpression>
#include <QSet>

namespace platform::ui {

namespace {

QStringList patternsOf(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

QSet<QString> lowerSet(const QStringList& patterns)
{
    QSet<QString> set;
    for (const QString& p : patterns)
        set.insert(p.toLower());
    return set;
}

QString nameFilter(const QString& description, const QString& patternText)
{
    const QStringList patterns = patternsOf(patternText);
    const QString joined = patterns.join(' ');
    // Qt reads the patterns from the last parenthesised group and splits them
    // at blanks only, so a description's own "(*.a;*.b)" is rewritten with
    // blanks rather than followed by a second group.
    static const QRegularExpression trailingGroup(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    const auto m = trailingGroup.match(description);
    if (m.hasMatch()) {
        // The two lists are compared without regard to order or case: "Bitmaps (*.bmp;*.dib)" with
        // the patterns "*.DIB;*.bmp" becomes "Bitmaps (*.bmp *.dib)".
        const QStringList own = patternsOf(m.captured(2));
        if (lowerSet(own) == lowerSet(patterns))
            return m.captured(1) + '(' + own.join(' ') + ')';
    }
    const QString head = description.trimmed().isEmpty() ? QString() : description + ' ';
    return head + '(' + joined + ')';
}

} // namespace

QStringList qtNameFilters(const QString& filterSpec)
{
    QStringList filters;
    if (filterSpec.isEmpty())
        return filters;
    const QStringList parts = filterSpec.split('|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << nameFilter(parts[i], parts[i + 1]);
    return filters;
}

int filterIndexOf(const QString& filterSpec, const QString& nameFilter)
{
    // indexOf gives -1 when nothing matches, which the added 1 turns into 0. Of two equal filters
    // the first is reported.
    return int(qtNameFilters(filterSpec).indexOf(nameFilter)) + 1;
}

QString nameFilterAt(const QString& filterSpec, int filterIndex)
{
    const QStringList filters = qtNameFilters(filterSpec);
    if (filters.isEmpty())
        return {};
    if (filterIndex < 1 || filterIndex > filters.size())
        filterIndex = 1;
    return filters[filterIndex - 1];
}

QString firstExtensionAt(const QString& filterSpec, int filterIndex)
{
    const QStringList parts = filterSpec.split('|');
    // The division drops an unpaired last part, which keeps the indexes in line with
    // qtNameFilters: "A|*.a|B" has three parts but one filter.
    const int filters = int(parts.size() / 2);
    if (filters == 0)
        return {};
    if (filterIndex < 1 || filterIndex > filters)
        filterIndex = 1;
    // Accepts "*.jpg" but not "*.*", "*.jp?" or "*.tar.gz", as no further dot or wildcard may
    // follow the first dot.
    static const QRegularExpression plain(QStringLiteral("^\\*\\.([^*?.]+)$"));
    for (const QString& pattern : patternsOf(parts[2 * (filterIndex - 1) + 1])) {
        const auto m = plain.match(pattern);
        if (m.hasMatch())
            return m.captured(1);
    }
    return {};
}

} // namespace platform::ui
