/*
 * Collects the HTML of one page at a time in lines_, one table cell for each add(). The 28th
 * picture closes the table, links to the next page, copies the lines to finished_ and opens that
 * next page. The caller must then call takePage() before another page fills, since finished_ holds
 * a single page. finish() closes whatever page is open and hands it out the same way.
 */
#include "browser/thumbnailpages.h"

#include <QFileInfo>

#include "browser/pagepaths.h"

namespace {

QString fileLink(const QString& path)
{
    return QStringLiteral("<a href=\"file://") + linkPath(path) + QStringLiteral("\">");
}

QString closingLine(PageHint hint)
{
    return hint.show ? instructionsLine() : QStringLiteral("</body></HTML>");
}

} // namespace

QString thumbnailPageName(int n)
{
    return QStringLiteral("thumbs") + QString::number(n) + QStringLiteral(".html");
}

// thumbwidth ends up as the height attribute of the pictures; no width is written, so the web view
// keeps their proportions.
ThumbnailPageBuilder::ThumbnailPageBuilder(QString pageFolder, QStringList header, int thumbwidth, PageHint hint)
    : folder_(std::move(pageFolder)), header_(std::move(header)), height_(QString::number(thumbwidth)), hint_(hint)
{
    // The first page has its own head; header_ opens the later ones.
    startPage(pageHeadLines());
}

void ThumbnailPageBuilder::startPage(const QStringList& head)
{
    lines_ = head;
    lines_ << QStringLiteral("<table>") << QStringLiteral("<tr>") << QStringLiteral("<td>");
    cell_ = 1;
}

QString ThumbnailPageBuilder::picture(const QString& path, bool withAlt) const
{
    QString line = fileLink(path) + QStringLiteral("<img height =") + height_ + QStringLiteral(" src=\"file://") +
                   linkPath(path) + QStringLiteral("\"");
    if (withAlt)
        line += QStringLiteral(" alt=") + altText(QFileInfo(path).fileName());
    return line + QStringLiteral("></a>");
}

bool ThumbnailPageBuilder::add(const QString& path, const QString& nextSelected)
{
    lines_ << picture(path, true);
    lines_ << QStringLiteral("<br><BUTTON NAME=submit ONCLICK='window.status=\"ZorbImageManager:") + urlitize(path) +
                  QStringLiteral("\";' ONMOUSEOUT='window.status=\"\";' VALUE=modify ACCESSKEY=M>Add to "
                                 "list</BUTTON><br>");
    lines_ << QStringLiteral("</td><td>");
    // cell_ is still this picture's number here, so a row ends after pictures 3, 6 and so on to
    // 27, and picture 28 stands alone in the tenth row.
    if (cell_ % 3 == 0)
        lines_ << QStringLiteral("</td></tr><tr><td>");
    if (++cell_ <= 28)
        return false;

    lines_ << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("<br>")
           << QStringLiteral("<hr><hr>");
    if (!nextSelected.isEmpty())
        lines_ << picture(nextSelected, false) + QStringLiteral("<br>");
    // Raised before the link is written: when page 1 fills, page_ becomes 2 and the link names
    // thumbs2.html.
    ++page_;
    lines_ << fileLink(folder_ + thumbnailPageName(page_)) + QStringLiteral("MORE on page ") +
                  QString::number(page_) + QStringLiteral("</a><br>");
    lines_ << closingLine(hint_);
    finished_ = lines_;
    startPage(header_);
    return true;
}

QStringList ThumbnailPageBuilder::takePage()
{
    QStringList page = std::move(finished_);
    finished_.clear();
    // Lines are converted once, on their way out; finish() gets this by returning through here.
    for (QString& line : page)
        line = asciiHtml(line);
    return page;
}

QStringList ThumbnailPageBuilder::finish()
{
    // After exactly 28 pictures this page has no picture, but page 1 already links to it.
    lines_ << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("</table>") << closingLine(hint_);
    finished_ = lines_;
    return takePage();
}
