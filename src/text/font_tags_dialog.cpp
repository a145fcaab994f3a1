/*
 * Builds a window that collects font and heading markup in a memo and stores it as the FONT tag. A
 * table of snippets drives the buttons: each press sends its three texts to addSnippet, which
 * appends them to the memo, where they can be edited. OK runs storeFontTag, which writes the memo
 * to a file first and then passes the same text to the main frame. Cancel only closes the window,
 * and the memo is emptied at the next real show.
 */
#include "text/font_tags_dialog.h"

#include <QDir>
#include <QShowEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/buttonicons.h"
#include "app/information_dialog.h"
#include "app/main_frame.h"
#include "platform/programfolder.h"
#include "platform/screenplace.h"
#include "platform/textfile.h"
#include "platform/ui/named.h"
#include "text/usertags.h"

using platform::ui::named;

namespace {

// Markup in these texts is shown as written, never rendered.
QLabel* plainLabel(QWidget* parent, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QIcon swatch(const QColor& color)
{
    QPixmap square(16, 16);
    square.fill(color);
    QPainter frame(&square);
    // An outline drawn with a one-pixel pen reaches one pixel past the given width and height, so
    // 15 puts the right and bottom edges on the last pixels of the 16 x 16 square.
    frame.drawRect(0, 0, 15, 15);
    return QIcon(square);
}

// One button and what it inserts: name becomes the object name and caption the button's text,
// while the last three fields go to addSnippet in this order.
struct Snippet {
    const char* name;
    const char* caption;
    const char* opening;
    const char* placeholder;
    const char* closing;
};

// The order matters: the constructor gives the first entry a colour swatch and a hint in place of
// a caption, and lays out the others four to a row. A new entry belongs after the first.
const Snippet kSnippets[] = {
    {"ColorTag", "", "<FONT COLOR=#00FF00>", "Insert your text here, it will appear green on your web page.",
     "</FONT>"},
    {"SizeTag", "<Font Size=+1>", "<FONT SIZE=+1>", "Your Enlarged Text Here", "</FONT>"},
    {"ItalicTag", " <I> ", "<I>", "Your Italic Text Here", "</I>"},
    {"StrongTag", "<Strong>", "<STRONG>", "Your Bold Text Here", "</STRONG>"},
    {"SmallTag", "<small>", "<small><small>", "Your Smaller Text Here. You can add more smalls.",
     "</small></small>"},
    {"H1Tag", "<H1>", "<H1>", "Your Main Heading Here", "</H1>"},
    {"H2Tag", "<H2>", "<H2>", "Your Secondary Heading Here", "</H2>"},
    {"H3Tag", "<H3>", "<H3>", "Your Subheading Here", "</H3>"},
    {"H4Tag", "<H4>", "<H4>", "Your subheading here", "</H4>"},
};

} // namespace

// The information dialog is held as a reference to a pointer, so the pointer may be filled in
// after this window is built, but its slot must outlive the window.
FontTagsDialog::FontTagsDialog(MainFrame& frame, InformationDialog* const& information, QWidget* parent)
    : QWidget(parent), frame_(frame), informationDialog_(information)
{
    setObjectName(QStringLiteral("fontTagsDialog"));
    setWindowTitle(tr("Add Font Tags"));
    auto* column = new QVBoxLayout(this);

    column->addWidget(plainLabel(this, "Each color is within the range of:   0123456789abcdef"));
    auto* channels = new QGridLayout;
    // Spans the three columns that hold Red, Green and Blue in the next row.
    channels->addWidget(plainLabel(this, "0 to F     0 to F     0 to F  "), 0, 0, 1, 3);
    int at = 0;
    for (const char* channel : {"Red", "Green", "Blue"})
        channels->addWidget(plainLabel(this, channel), 1, at++);
    // The empty fourth column takes the spare width, which keeps the three channel names together
    // at the left.
    channels->setColumnStretch(3, 1);
    column->addLayout(channels);
    column->addWidget(plainLabel(this, "Which gives you a color tag that looks like  this"));
    auto* sample = new QHBoxLayout;
    // No gaps between the labels, so the tags and the coloured text read as one line of markup.
    sample->setSpacing(0);
    sample->addWidget(plainLabel(this, "<FONT COLOR = #00FF00>"));
    QLabel* someText = plainLabel(this, "Some Text");
    // Changing a copy of the label's own palette leaves its other colours as they were.
    QPalette green = someText->palette();
    green.setColor(QPalette::WindowText, QColor(0, 255, 0));
    someText->setPalette(green);
    sample->addWidget(someText);
    sample->addWidget(plainLabel(this, "</FONT>"));
    sample->addStretch();
    column->addLayout(sample);
    column->addWidget(plainLabel(this, "The above color tag has no red, pure green and no blue"));

    auto* buttons = new QGridLayout;
    int index = 0;
    for (const Snippet& snippet : kSnippets) {
        auto* button = named(new QPushButton(QString::fromLatin1(snippet.caption), this), snippet.name);
        const QString opening = QString::fromLatin1(snippet.opening);
        const QString placeholder = QString::fromLatin1(snippet.placeholder);
        const QString closing = QString::fromLatin1(snippet.closing);
        // The texts are captured by value because the button can be pressed long after the loop's
        // variables are gone.
        connect(button, &QPushButton::clicked, this,
                [this, opening, placeholder, closing] { addSnippet(opening, placeholder, closing); });
        if (index == 0) {
            button->setIcon(swatch(QColor(0, 255, 0)));
            auto* hint = new QVBoxLayout;
            hint->setSpacing(0);
            for (const char* line : {"Insert then", "change the", "numbers."})
                hint->addWidget(plainLabel(this, line));
            buttons->addWidget(button, 0, 0);
            buttons->addLayout(hint, 0, 1, 1, 3);
        } else {
            // The first button has row 0 to itself, so the rest count from index 1: index 4 goes
            // to row 1, column 3, and index 5 to row 2, column 0.
            buttons->addWidget(button, 1 + (index - 1) / 4, (index - 1) % 4);
        }
        ++index;
    }
    column->addLayout(buttons);

    tagMemo = named(new QPlainTextEdit(this), "tagMemo");
    // Each tag and placeholder stays on one visible line, so the lines seen are the lines that
    // will be stored.
    tagMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    tagMemo->setMinimumHeight(120);
    column->addWidget(tagMemo, 1);

    auto* ends = new QHBoxLayout;
    ends->addStretch();
    okButton = named(new QPushButton(tr("OK"), this), "okButton");
    cancelButton = named(new QPushButton(tr("Cancel"), this), "cancelButton");
    ends->addWidget(okButton);
    ends->addWidget(cancelButton);
    column->addLayout(ends);
    applyIcons(this);

    connect(okButton, &QPushButton::clicked, this, &FontTagsDialog::storeFontTag);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);

    // At least 460 each way: a hint of 500 x 400 becomes 500 x 460. The size is set before
    // centring, which depends on it.
    resize(sizeHint().expandedTo(QSize(460, 460)));
    platform::centreOnScreen(this);
}

void FontTagsDialog::addSnippet(const QString& opening, const QString& placeholder, const QString& closing)
{
    // Adds five lines at the end of the memo, wherever the cursor stands, so two presses in an
    // empty memo give ten lines. Tags are therefore placed one after another and are nested only
    // by editing.
    for (const QString& line : {opening, QStringLiteral(" "), placeholder, QStringLiteral(" "), closing})
        tagMemo->appendPlainText(line);
}

void FontTagsDialog::storeFontTag()
{
    const QString text = tagMemo->toPlainText();
    // Splitting an empty text would give one empty line; the test makes an empty memo a list of no
    // lines.
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(u'\n');
    const QString file = usertags::dataFolder(platform::programFolder()) + QStringLiteral("RFONT.FLE");
    // The file is written before the tag panel is touched, so a failed write
    // changes nothing there.
    if (!platform::writeLines(file, lines)) {
        // The return below skips close(), so the text stays in the memo and OK can be pressed
        // again.
        informationDialog_->mbox(tr("Unable to write to file"), QDir::toNativeSeparators(file), QString(), QString(),
                        QString(), InformationDialog::OkOnly);
        return;
    }
    // Joining with the separator used for the split restores the memo's text; an empty memo gives
    // an empty string.
    frame_.showFontTag(lines.join(u'\n'));
    close();
}

// Clearing at show time covers every way the window was closed before, by OK, by Cancel or from
// its frame.
void FontTagsDialog::showEvent(QShowEvent* event)
{
    // Only a real show starts afresh; coming back from the task bar is not one.
    if (!event->spontaneous())
        tagMemo->clear();
    QWidget::showEvent(event);
}
