// What the editor shows of a document, as text a test can compare: one line a
// paragraph and one a run, with the default font filled in where a format
// leaves it unset.
#pragma once

#include <QFont>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

// Two documents that store the same look in different ways give the same string, so a round trip
// may change the storage but not the look.
inline QString describe(const QTextDocument& doc)
{
    QString out;
    const QFont base = doc.defaultFont();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        const QTextList* list = block.textList();
        // Qt can keep an indent as a margin, as block steps or in the list format. Adding them up
        // makes these equal: with the default step of 40, a list of indent 1 and no margin prints
        // li=40, as a plain margin of 40 does.
        const int steps = bf.indent() + (list ? list->format().indent() : 0);
        out += QString("P align=%1 fi=%2 li=%3 ri=%4 bullet=%5\n")
                   .arg(int(bf.alignment() & Qt::AlignHorizontal_Mask))
                   .arg(bf.textIndent())
                   .arg(bf.leftMargin() + steps * doc.indentWidth())
                   .arg(bf.rightMargin())
                   .arg(list && list->format().style() == QTextListFormat::ListDisc);
        // Reset for each paragraph, so its first run prints its attributes even if they match the
        // previous paragraph's last.
        QString lastAttrs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList families = f.fontFamilies().toStringList();
            // Weights collapse to one flag, B from DemiBold up.
            const QString attrs =
                QString("[%1 %2 %3%4%5%6 %7]")
                    .arg(families.isEmpty() ? base.family() : families.front())
                    .arg(f.fontPointSize() > 0 ? f.fontPointSize() : base.pointSizeF())
                    .arg(f.fontWeight() >= QFont::DemiBold ? 'B' : '-')
                    .arg(f.fontItalic() ? 'I' : '-')
                    .arg(f.fontUnderline() ? 'U' : '-')
                    .arg(f.fontStrikeOut() ? 'S' : '-')
                    .arg(f.foreground().style() == Qt::NoBrush ? QString("auto")
                                                               : f.foreground().color().name());
            // Neighbouring fragments whose printed attributes agree run together, so a split that
            // changes nothing visible does not count as a difference.
            if (attrs != lastAttrs)
                out += "\n  " + attrs + " ";
            out += it.fragment().text();
            lastAttrs = attrs;
        }
        out += '\n';
    }
    return out;
}
