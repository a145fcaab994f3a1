// The main window's creation, page reset, first show and opening animation.
#include "app/pbook1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QShowEvent>

#include "animation/animcap1.h"
#include "app/buttonicons.h"
#include "app/mainwindowplacement.h"
#include "app/preference.h"
#include "app/windows.h"
#include "browser/picform1.h"
#include "browser/startpage.h"
#include "paint/aboutform.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/radiogroup.h"
#include "platform/richtext/richedit.h"
#include "platform/screenplace.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/webview.h"

TPbook1::TPbook1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Pbook1"));
    buildFrame();
    applyIcons(this);
    // The tool panes' hints show while the Tools window has the focus too.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    connectPageCommands();
    connectClipCommands();
    // closeEvent asks these in the order they are added and stops at the first that returns false,
    // so a refusal here leaves the later questions unasked.
    addCloseQuery([this] { return CheckFileSave(); });
    addCloseQuery([this] { return CheckHTMLSave(); });
    addCloseQuery([this] { return checktosave(); });
    FormCreate();
}

TPbook1::~TPbook1() = default;

// Runs once from the constructor. Anything that needs the other windows waits for
// firstShowSequence, which firstshow requests.
void TPbook1::FormCreate()
{
    resize(600, 590);
    platform::centreOnScreen(this);
    pathname1->setText(platform::programFolder());
    // Copied from pathname1, so that text has to be set first. The JPEG shrink of a page puts its
    // temporary file in clpcache below this folder, which is why the folder is made here.
    tempdir1->setText(pathname1->text());
    QDir().mkpath(platform::programFolder() + QStringLiteral("clpcache"));
    dostart();
    loadcolors();
    setupRichTextPane();
    firstshow = true;
}

void TPbook1::dostart()
{
    pagemodified = false;
    clpnumber = 1;
    // If the controls need 900 by 700 on a screen of 800 by 600, that minimum is first cut to the
    // screen, so a start size of 600 by 590 becomes 800 by 600.
    const QRect start = mainWindowStartRect(platform::screenSize());
    move(start.topLeft());
    // Never smaller than the controls need, as far as the screen allows.
    resize(start.size().expandedTo(contentMinimum().boundedTo(platform::screenSize())));
    setWindowTitle(QStringLiteral("TEMP.BMP"));
    pagesready = true;
    PageControl1->setCurrentWidget(TabSheet5);
    initpages();
}

void TPbook1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and need no set-up.
    if (!event->spontaneous())
        FormShow();
}

void TPbook1::FormShow()
{
    setAcceptDrops(true);
    if (firstshow)
        firstShowSequence();
}

// The part of the start that reaches into the other windows, so they have to exist by the time the
// main window is shown. Files missing from the bin folder are passed over, and firstshow is
// cleared at the end so that later shows skip all this.
void TPbook1::firstShowSequence()
{
    const QString bin = platform::programFolder() + QStringLiteral("bin/");
    startHtmlEditor();
    if (preference->chktexthint->isChecked()) {
        const QString hint = bin + QStringLiteral("texthint.rtf");
        if (QFileInfo::exists(hint))
            Editor->loadFromFile(hint);
        // Loading the hint is not the user's edit, so both modified states are reset and the hint
        // does not count as unsaved text.
        Editor->document()->setModified(false);
        SetModified(false);
    }
    if (preference->Checkcowboy->isChecked())
        doopeninganim();
    applyColourTheme();
    const QString logo = bin + QStringLiteral("stamplogo.bmp");
    if (QFileInfo::exists(logo)) {
        const QImage image(logo);
        if (!image.isNull())
            aboutform->Image1->setBitmap(image);
    }
    // This and startImageBrowser borrow the same list box of AnimCap1 as a line buffer. Each
    // clears it before and after use, so they must run one after the other, never nested.
    do_toolpalettes();
    fillHelpList();
    showUtilityGlyphs();
    startImageBrowser();
    firstshow = false;
}

// False when there is no splash file. The start ignores the result and simply goes on without the
// animation.
bool TPbook1::doopeninganim()
{
    const QString splash = platform::programFolder() + QStringLiteral("bin/splash.gif");
    if (!QFileInfo::exists(splash))
        return false;
    Image5->loadGif(splash);
    return true;
}

namespace {

void setPanelColour(QWidget* panel, const QColor& colour)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, colour);
    panel->setPalette(p);
    // Without this a child widget may leave its background unpainted and the new palette colour
    // would not show.
    panel->setAutoFillBackground(true);
}

} // namespace

// Gives the banner and the two browser panels the chosen theme. The panels get the plain button
// colour first, so they stay neutral when the theme has no banner or its picture is missing or
// unreadable; the tint is set only once the banner has loaded.
void TPbook1::applyColourTheme()
{
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    setPanelColour(picform1->Panel4, buttonFace);
    setPanelColour(picform1->Panel5, buttonFace);

    QString banner;
    QColor colour;
    switch (preference->RadioGroup2->itemIndex()) {
    case Tpreference::ThemeXp:
        banner = QStringLiteral("bin/paneltopblue.bmp");
        colour = QColor(166, 202, 240);
        break;
    case Tpreference::ThemeClassic:
        banner = QStringLiteral("bin/paneltopgreen.bmp");
        colour = QColor(192, 220, 192);
        break;
    // The remaining choice, Standard, ends with the button colour. Banners already on show are
    // removed by applyDesktopTheme, not here.
    default:
        return;
    }
    const QString path = platform::programFolder() + banner;
    if (!QFileInfo::exists(path))
        return;
    const QImage picture(path);
    if (picture.isNull())
        return;
    Image14->setBitmap(picture);
    picform1->Image2->setBitmap(picture);
    Image14->repaint();
    picform1->Image2->repaint();
    platform::ui::letRun();
    setPanelColour(picform1->Panel4, colour);
    setPanelColour(picform1->Panel5, colour);
    platform::ui::letRun();
}

// The start page comes from "bin/psttrt.fle"; without that file the default
// is used and written there, so the user has a file to edit.
void TPbook1::startImageBrowser()
{
    // Set before the file is looked at, so a failed load or an empty file still leaves an address
    // to start with.
    picform1->startpage = defaultStartAddress();
    const QString file = platform::programFolder() + QStringLiteral("bin/psttrt.fle");
    platform::LineListBox* buffer = AnimCap1->ListBox2;
    buffer->clear();
    if (QFileInfo::exists(file)) {
        if (buffer->loadFromFile(file) && buffer->count() >= 1)
            picform1->startpage = buffer->item(0)->text();
    } else {
        buffer->addLine(picform1->startpage);
        // A failed write is reported but does not stop the browser, which starts with the default
        // address.
        if (QString reason; !buffer->saveToFile(file, &reason))
            platform::ui::showCannotCreate(this, file, reason);
    }
    buffer->clear();
    picform1->startbrow();
}
