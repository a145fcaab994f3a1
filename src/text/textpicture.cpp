/*
 * Measures every line first, then makes the picture and draws into it, so that an oversized text
 * is turned away before memory is taken for it.
 */
#include "text/textpicture.h"

#include <QFontMetrics>
#include <climits>
#include <QPainter>

#include <algorithm>

TextPicture textLinesPicture(const QStringList& lines, const QFont& font, const QColor& colour)
{
    TextPicture result;
    if (lines.isEmpty())
        return result;
    // Measured on the picture's own device so the sizes match what is drawn.
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(font, &probe);
    const int lineHeight = metrics.height();
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Summed in 64 bits so that very many lines cannot overflow; three lines of height 20 need 2 +
    // 60 + 4 = 66.
    const qint64 height = 2 + qint64(lineHeight) * lines.size() + 4;
    result.size = QSize(widest + 10, int(std::min<qint64>(height, INT_MAX)));
    if (result.size.width() > kMaxTextPictureSide || height > kMaxTextPictureSide) {
        result.tooLarge = true;
        return result;
    }
    result.bitmap = QImage(result.size, QImage::Format_RGB32);
    result.bitmap.fill(Qt::white);
    QPainter painter(&result.bitmap);
    painter.setFont(font);
    painter.setPen(colour);
    int y = 2;
    for (const QString& line : lines) {
        // drawText takes the baseline, hence the ascent added to the line's top.
        painter.drawText(5, y + metrics.ascent(), line);
        y += lineHeight;
    }
    return result;
}
