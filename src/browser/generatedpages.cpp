/*
 * Assembles HTML pages as lists of lines: a head, the picture as a link to its own file, and a
 * closing line that depends on the hint. picturePageLines makes its own head and adds the command
 * buttons, while the other two page builders continue a header handed to them. All three end by
 * passing every line, the header's included, through asciiHtml. Nothing is written to disk here;
 * the caller gets the text.
 */
#include "browser/generatedpages.h"

#include "browser/pagepaths.h"
#include "browser/picturefilenames.h"

namespace {

// Follows directly on the closing quote of a button's ONCLICK value, so the leading space keeps
// the attributes apart. It empties window.status when the pointer leaves the button, and it leaves
// the tag open for the button to close.
const QString kMouseOut = QStringLiteral(" ONMOUSEOUT='window.status=\"\";' VALUE=modify ACCESSKEY=M");

// Only opens the anchor; the caller has to add the closing tag after the content.
QString link(const QString& path)
{
    return QStringLiteral("<a href=\"file://") + linkPath(path) + QStringLiteral("\">");
}

// Starts with a space because it is appended straight after an attribute value such as the width.
QString source(const QString& path)
{
    return QStringLiteral(" src=\"file://") + linkPath(path) + QStringLiteral("\"");
}

// instructionsLine already ends with the closing body and HTML tags, so exactly one of the two
// texts is used and the page is closed once.
QString closingLine(PageHint hint)
{
    return hint.show ? instructionsLine() : QStringLiteral("</body></HTML>");
}

// Works on its own copy of the list. It has to come last in a page builder, since lines added
// afterwards would miss the conversion.
QStringList finished(QStringList lines)
{
    for (QString& line : lines)
        line = asciiHtml(line);
    return lines;
}

} // namespace

QString instructionsLine()
{
    return QStringLiteral(
        "<br><hr><font size=-1>INSTRUCTIONS:<br><li>To Load an Image into the Paint Program, right click on "
        "the image to copy,then click the \"Paste into Paint\" Button at the top of the window.<li>If the "
        "file is on your disk, then you can \"copy shortcut\" instead to preserve the file name. <li>Also you "
        "may drag files from your desktop or file manager onto this page such as HTML documents Word Docs or "
        "almost any file then copy the images into the paint program in this way. You can also drag folders "
        "onto this page, and they will be displayed as they are in your file manager, then right click for menu.<li> "
        "You can also press your desktop's screenshot key in any program to capture the current window and then paste "
        "it here or load the web page into the preview area and press the \"C\" button at the top of the "
        "window to clip the contents of the window.<br>(Remove this hint in Preferences in the main "
        "program.)</font> </body></HTML>");
}

// The BODY tag stays open across the attribute lines until the entry that holds the lone ">". Page
// content may only be added after the last entry; anything put in earlier could land inside the
// tag.
QStringList pageHeadLines()
{
    return {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD><META HTTP-EQUIV=\"Content-Script-Type\" CONTENT=\"text/javascript\">"),
        QStringLiteral("<TITLE>Quillmoor"),
        QString(),
        QString(),
        QStringLiteral("</TITLE>"),
        QString(),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY"),
        QString(13, QLatin1Char(' ')) + QStringLiteral("TEXT=\"#000000\""),
        QString(12, QLatin1Char(' ')) + QStringLiteral("BGCOLOR=\"#FFFFEF\""),
        QString(13, QLatin1Char(' ')) + QStringLiteral("LINK=\"#0000FF\""),
        QString(13, QLatin1Char(' ')) + QStringLiteral("VLINK=\"#800080\""),
        QString(13, QLatin1Char(' ')) + QStringLiteral("ALINK=\"#FF00FF\""),
        QString(4, QLatin1Char(' ')) + QStringLiteral("background=\"bin\\wb1bk.gif\""),
        QString(26, QLatin1Char(' ')) + QStringLiteral(">"),
        QString(),
    };
}

QStringList picturePageLines(const QString& path, bool withAlt, int previewWidth, PageHint hint)
{
    const QString width = QString::number(previewWidth);
    // The encoded form goes into the button commands only; link, source and altText are given the
    // plain path and do their own conversion.
    const QString encoded = urlitize(path);
    const QString ext = upperExtension(path);
    // Only the width is given, so the web view scales the height to match: at a preview width of
    // 300, an 800 by 600 picture shows as 300 by 225.
    QString picture = link(path) + QStringLiteral("<img width=") + width + source(path);
    picture += withAlt ? QStringLiteral(" alt=") + altText(path) + QStringLiteral("></a>") : QStringLiteral("></a>");

    QStringList lines = pageHeadLines();
    if (hint.show)
        lines << QStringLiteral("<font size=-1>right click on image to send it as an email</font><br>");
    // The half-size button depends on the type: JPEG files send the "Half" command and bitmaps
    // "HalfBG". Other types, such as GIF, get neither, and their first button is the one that
    // loads the paint area.
    if (ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG"))
        lines << QStringLiteral("<BUTTON height=20  NAME=submit ONCLICK='window.status=\"ZorbImageManagerHalf:") +
                     encoded + QStringLiteral("\";'") + kMouseOut +
                     QStringLiteral("><font color=#000088>1/2</font></BUTTON>");
    if (ext == QLatin1String(".BMP"))
        lines << QStringLiteral("<BUTTON height=20  NAME=submit  ONCLICK='window.status=\"ZorbImageManagerHalfBG:") +
                     encoded + QStringLiteral("\";'") + kMouseOut +
                     QStringLiteral(" ><font color=#000088>1/2</font></BUTTON>");
    // This button and the two after it are there for every type. The colon ends the command's
    // name, which keeps "ZorbImageManager:" distinct from "ZorbImageManagerShow:" although both
    // begin alike.
    lines << QStringLiteral("<BUTTON height=20 NAME=submit ONCLICK='window.status=\"ZorbImageManagerShow:") + encoded +
                 QStringLiteral("\";'") + kMouseOut +
                 QStringLiteral("><font color=#000088>Load image into Paint Area</font></BUTTON>");
    lines << QStringLiteral("<BUTTON height=20  NAME=submit ONCLICK='window.status=\"ZorbImageManagerCZ:") + encoded +
                 QStringLiteral("\";'") + kMouseOut + QStringLiteral("><font color=#000088>Crop and Zoom</font></BUTTON>");
    lines << QStringLiteral("<BUTTON height=20  NAME=submit ONCLICK='window.status=\"ZorbImageManager:") + encoded +
                 QStringLiteral("\";'") + kMouseOut +
                 QStringLiteral("><font color=#000088>Add to List</font></BUTTON><br>");
    lines << picture;
    lines << QStringLiteral("<br>") + link(path) + QStringLiteral("</a>");
    lines << closingLine(hint);
    return finished(lines);
}

QStringList enlargedPageLines(const QStringList& header, const QString& path, bool namedFile, int factor,
                              PageHint hint)
{
    // The quotes are part of the value because it is pasted into the tag as it stands, for the
    // width and, without a named file, for the height too.
    const QString zoom = factor == 0 ? QStringLiteral("\"200%\"") : QStringLiteral("\"400%\"");
    QStringList lines = header;
    if (namedFile)
        lines << link(path) + QStringLiteral("<img width=") + zoom + source(path) + QStringLiteral(" alt=") +
                     altText(path) + QStringLiteral("></a>");
    else
        lines << link(path) + QStringLiteral("<img width=") + zoom + QStringLiteral(" height=") + zoom +
                     source(path) + QStringLiteral("></a>");
    lines << closingLine(hint);
    return finished(lines);
}

QStringList onePicturePageLines(const QStringList& header, const QString& path, int previewWidth, PageHint hint)
{
    // Works on a copy, so the caller's header stays as it was and can open another page.
    QStringList lines = header;
    lines << link(path) + QStringLiteral("<img width =") + QString::number(previewWidth) + source(path) +
                 QStringLiteral("></a>");
    lines << closingLine(hint);
    return finished(lines);
}
