/*
 * Builds the scrambler's window and ties its buttons, menus and pictures to the commands of
 * ScramblerWindow. The constructor first creates the controls, then the menu, then the button
 * connections. That order matters because the menu captures the radio buttons and the connection
 * table copies button pointers, which are null until the controls exist. The button table also
 * fills commandWidgets_, the list that a scramble disables while it runs. Clicks on the three
 * pictures do not go through that table: they reach eventFilter, which opens the clicked picture
 * larger.
 */
#include "scrambler/scrambler_window.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/help_documents.h"
#include "platform/keeponscreen.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/named.h"
#include "scrambler/scramblerpictures.h"

using platform::ui::named;

namespace {

// Word wrap is on for each label made here, so a long piece of advice grows downwards instead of
// forcing its column wider. The call to named() hands back the widget it was given with its own
// type, which is why it can wrap the new expression.
QLabel* textLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = named(new QLabel(text, parent), QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QPushButton(caption, parent), QLatin1String(name));
}

// The caption is set after construction because QToolButton, unlike QPushButton, has no
// constructor that takes a text.
QToolButton* toolButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* button = named(new QToolButton(parent), QLatin1String(name));
    button->setText(caption);
    button->setToolTip(hint);
    return button;
}

// The bar creates the menu and owns it, so the returned pointer is only for adding items and must
// not be deleted.
QMenu* menu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* added = bar->addMenu(caption);
    added->setObjectName(QLatin1String(name));
    return added;
}

} // namespace

// The browser, preview, information and quality dialogs arrive as references to pointers, and the
// members keep those references. Each use therefore reads the caller's pointer as it is at that
// moment, so a dialog may be created after this window but must exist before a command needs it.
// The pointer variables themselves have to outlive the window; passing a temporary would leave a
// dangling reference.
ScramblerWindow::ScramblerWindow(ImagePage& page, MainFrame& frame, ImageBrowser* const& browser,
                                 PreviewWindow* const& preview, InformationDialog* const& information,
                                 JpegQualityDialog* const& jpegQuality, QWidget* parent)
    : QWidget(parent), page_(page), frame_(frame), imageBrowser_(browser), previewWindow_(preview),
      informationDialog_(information), jpegQualityDialog_(jpegQuality)
{
    setObjectName(QStringLiteral("scramblerWindow"));
    setWindowTitle(QStringLiteral("Tessaloom image scrambler"));
    buildControls();
    buildMenu();
    connectCommands();
    // The size is set before the two calls below, since both fitting and centring depend on how
    // large the window is.
    resize(940, 700);
    // Below the main window's tool bar on a small screen it scrolls rather
    // than covering the main window's menus.
    platform::scrollWhenTooTall(this);
    platform::centreOnScreen(this);
}

// Stacks four rows from top to bottom: key, work area, warnings, and progress bar with the closing
// buttons. Only the work row is added with a stretch, so it takes the spare height when the window
// grows. The widgets are children of the window or of a panel in it, so Qt deletes them and the
// members are plain non-owning pointers.
void ScramblerWindow::buildControls()
{
    // Passing this makes it the window's own layout, which buildMenu relies on when it calls
    // layout()->setMenuBar().
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);

    // The key: the advice on the left, the picture on the right.
    auto* keyRow = new QHBoxLayout;
    auto* advice = new QVBoxLayout;
    advice->addWidget(textLabel(this, "keySizeAdvice",
                                QStringLiteral("Key Image should be at least 300 x 300  it doesn't need to be too "
                                               "huge only a portion of it is used")));
    QLabel* firstKey = textLabel(this, "loadKeyFirstLabel", QStringLiteral("First Load an Image as a key ===>>"));
    // This copy of the label's font stays in scope on purpose: the resize warning near the bottom
    // of the window is set in the same bold font.
    QFont bold = firstKey->font();
    bold.setBold(true);
    firstKey->setFont(bold);
    advice->addWidget(firstKey);
    advice->addWidget(textLabel(this, "someoneElsesKeyAdvice",
                                QStringLiteral("You might need someone elses key image if they sent you the "
                                               "scrambled image")));
    advice->addWidget(textLabel(this, "famousKeyWarning",
                                QStringLiteral("A famous photograph used as a key can always be found again on "
                                               "the web - by you, and by anyone else who thinks of it.")));
    // Collects the spare height under the advice, so the labels stay together at the top instead
    // of spreading out over the row.
    advice->addStretch(1);
    keyRow->addLayout(advice, 1);
    // The boxed advice beside the key, so the window is low enough to open
    // below the main window's tool bar on a screen of 800 lines.
    auto* box = named(new QFrame(this), QStringLiteral("adviceBox"));
    box->setFrameShape(QFrame::Box);
    auto* boxLines = new QVBoxLayout(box);
    boxLines->setSpacing(0);
    const char* const lines[] = {"Really Paranoid?", "Run it through twice.", "To unscramble, ", "unscramble twice",
                                 "Really REALLY Paranoid?", "Keep Going and start with", "an odd source image size"};
    // Numbers the object names in step with the lines: the seven lines become Label12 to Label18.
    // Inserting a line shifts the names of those after it, which matters to anything that finds
    // these labels by name.
    int labelNumber = 12;
    for (const char* line : lines) {
        const QByteArray name = "Label" + QByteArray::number(labelNumber++);
        boxLines->addWidget(named(new QLabel(QString::fromLatin1(line), box), QString::fromLatin1(name)));
    }
    // Without the top alignment the frame would be stretched to the full height of the row,
    // leaving an empty box under its last line.
    keyRow->addWidget(box, 0, Qt::AlignTop);

    auto* keyColumn = new QVBoxLayout;
    auto* keyButtons = new QHBoxLayout;
    browseKeyButton = toolButton(this, "browseKeyButton", QStringLiteral("Browse"), QStringLiteral("Browse"));
    pasteKeyButton =
        toolButton(this, "pasteKeyButton", QStringLiteral("Paste"), QStringLiteral("Paste from clipboard"));
    keyButtons->addWidget(browseKeyButton);
    keyButtons->addWidget(pasteKeyButton);
    keyButtons->addStretch(1);
    keyColumn->addLayout(keyButtons);
    keyFileLabel = textLabel(this, "keyFileLabel", QStringLiteral("Load your scenery photograph to be used"));
    // A long key name must not widen the column and push the key picture
    // sideways: the name wraps within the column, and its hint shows it whole.
    keyFileLabel->setWordWrap(true);
    keyFileLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // With its width hint ignored the label could be squeezed to almost nothing, so it needs a
    // floor. 220 is also the minimum width given to the key picture below it.
    keyFileLabel->setMinimumWidth(220);
    keyColumn->addWidget(keyFileLabel);
    keyImage = named(new platform::ImageControl(this), QStringLiteral("keyImage"));
    keyColumn->addWidget(scrambler::picturePanel(this, QStringLiteral("keyPanel"), keyImage, {220, 150}));
    keyRow->addLayout(keyColumn);
    page->addLayout(keyRow);

    // Source (1), the commands, target (2).
    auto* work = new QHBoxLayout;
    auto* source = new QVBoxLayout;
    source->addWidget(textLabel(this, "placeSourceAdvice",
                                QStringLiteral("Place Image to be scrambled or unscrambled in area marked (1)")));
    source->addWidget(textLabel(this, "sourceImageLabel", QStringLiteral("(1)  Source Image")));
    sourceImage = named(new platform::ImageControl(this), QStringLiteral("sourceImage"));
    // The stretch goes to the panel, so extra height enlarges the picture while the labels and
    // buttons around it keep their size.
    source->addWidget(scrambler::picturePanel(this, QStringLiteral("sourcePanel"), sourceImage, {260, 190}), 1);
    auto* sourceButtons = new QHBoxLayout;
    sourceFromPaintButton = pushButton(this, "sourceFromPaintButton", QStringLiteral("Get Image from Paint"));
    sourceFromDiskButton = pushButton(this, "sourceFromDiskButton", QStringLiteral("Get Image from Disk"));
    pasteSourceButton = toolButton(this, "pasteSourceButton", QStringLiteral("Paste"),
                                   QStringLiteral("Only BMP or JPEG can be pasted"));
    sourceButtons->addWidget(sourceFromPaintButton);
    sourceButtons->addWidget(sourceFromDiskButton);
    sourceButtons->addWidget(pasteSourceButton);
    source->addLayout(sourceButtons);
    source->addWidget(textLabel(this, "noGifFromDiskLabel", QStringLiteral("Animated GIF cannot be done from disk")));
    // Source and target columns both get a stretch of 1 and the commands between them none, so the
    // two pictures share extra width equally.
    work->addLayout(source, 1);

    auto* commands = new QGridLayout;
    // Each row describes one full operation and its single pass. It holds the addresses of the
    // member pointers, not their values, because the members are still null here and the loop
    // fills them in.
    const struct {
        QPushButton** full;
        const char* fullName;
        const char* fullCaption;
        QPushButton** pass;
        const char* passName;
        const char* passCaption;
    } pairs[] = {
        {&scrambleButton, "scrambleButton", "Scramble Image in (1)", &scramblePassButton, "scramblePassButton",
         "Scramble Image"},
        {&testUnscrambleButton, "testUnscrambleButton", "Test Unscramble from (2)", &testUnscramblePassButton,
         "testUnscramblePassButton", "Test Un-Scramble from (2)"},
        {&unscrambleButton, "unscrambleButton", "Un-Scramble Image in (1)", &unscramblePassButton,
         "unscramblePassButton", "Un-Scramble an Image (1)"},
    };
    int row = 0;
    for (const auto& pair : pairs) {
        // The single pass lies under the full operation's button, in the same
        // place: only the keyboard focus reaches it.
        *pair.pass = pushButton(this, pair.passName, QString::fromLatin1(pair.passCaption));
        *pair.full = pushButton(this, pair.fullName, QString::fromLatin1(pair.fullCaption));
        // A grid cell may hold several widgets, which then cover each other. The pass is created
        // before its full button, so it also comes first in the tab order.
        commands->addWidget(*pair.pass, row, 0);
        commands->addWidget(*pair.full, row, 0);
        (*pair.full)->raise();
        ++row;
    }
    // The loop leaves row at 3, which becomes a 16 pixel gap. The prepare button then lands in row
    // 4 and the file types in row 5.
    commands->setRowMinimumHeight(row++, 16);
    prepareToSendButton = pushButton(this, "prepareToSendButton", QStringLiteral("Prepare to send it or store it"));
    commands->addWidget(prepareToSendButton, row++, 0);
    auto* types = new QHBoxLayout;
    // The three radio buttons share the window as their parent, which is what makes them
    // exclusive: checking one unchecks the others. Giving one a different parent would let two
    // types be checked at once.
    sendAsGifButton = named(new QRadioButton(QStringLiteral("GIF"), this), QStringLiteral("sendAsGifButton"));
    sendAsBmpButton = named(new QRadioButton(QStringLiteral("BMP"), this), QStringLiteral("sendAsBmpButton"));
    sendAsJpgButton = named(new QRadioButton(QStringLiteral("JPG"), this), QStringLiteral("sendAsJpgButton"));
    // A scrambled photograph survives only a lossless file: GIF's 256 colours
    // and JPEG's compression both change pixels, and it no longer unscrambles.
    sendAsBmpButton->setChecked(true);
    types->addWidget(sendAsGifButton);
    types->addWidget(sendAsBmpButton);
    types->addWidget(sendAsJpgButton);
    commands->addLayout(types, row++, 0);
    // By now row is 6, an empty row after the last one used. Giving it the stretch pushes the
    // commands up together.
    commands->setRowStretch(row, 1);
    auto* middle = new QVBoxLayout;
    middle->addSpacing(40);
    middle->addLayout(commands);
    work->addLayout(middle);

    auto* target = new QVBoxLayout;
    target->addWidget(textLabel(this, "targetAdvice", QStringLiteral("Scrambled or Un-scrambled image will appear in (2);")));
    target->addWidget(textLabel(this, "targetImageLabel", QStringLiteral("(2)  Target Image")));
    targetImage = named(new platform::ImageControl(this), QStringLiteral("targetImage"));
    // The minimum size and the stretch match those of the source panel, so a picture and its
    // result are shown side by side at a similar scale.
    target->addWidget(scrambler::picturePanel(this, QStringLiteral("targetPanel"), targetImage, {260, 190}), 1);
    auto* targetButtons = new QHBoxLayout;
    copyTargetButton =
        toolButton(this, "copyTargetButton", QStringLiteral("Copy"), QStringLiteral("Copy to clipboard"));
    targetButtons->addWidget(copyTargetButton);
    targetButtons->addStretch(1);
    target->addLayout(targetButtons);
    work->addLayout(target, 1);
    page->addLayout(work, 1);

    // Warnings.
    auto* notes = new QHBoxLayout;
    auto* warnings = new QVBoxLayout;
    // This local hides QWidget::resize() for the rest of the function, so a later call to resize()
    // in here would not compile.
    QLabel* resize = textLabel(this, "noResizeWarning",
                               QStringLiteral("IF YOU RESIZE AN IMAGE AFTER IT HAS BEEN SCRAMBLED, IT WILL NOT "
                                              "UNSCRAMBLE."));
    resize->setFont(bold);
    warnings->addWidget(resize);
    warnings->addWidget(textLabel(this, "jpegQualityWarning",
                                  QStringLiteral("JPEG images will loose color quality use gif or bmp wherever "
                                                 "possible for best results")));
    warnings->addStretch(1);
    notes->addLayout(warnings, 1);
    page->addLayout(notes);

    auto* bottom = new QHBoxLayout;
    progressBar = named(new QProgressBar(this), QStringLiteral("progressBar"));
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    // The bar stays hidden until a scramble starts; scrambler::runWithProgress shows it and hides
    // it again at the end.
    progressBar->hide();
    bottom->addWidget(progressBar, 3);
    // A hidden bar takes no room in the layout, so this stretch is what keeps the two buttons at
    // the right edge between scrambles.
    bottom->addStretch(1);
    finishedButton = pushButton(this, "finishedButton", QStringLiteral("Finished"));
    cancelButton = pushButton(this, "cancelButton", QStringLiteral("Cancel"));
    bottom->addWidget(finishedButton);
    bottom->addWidget(cancelButton);
    page->addLayout(bottom);

    // The window filters the events of its three pictures. eventFilter compares against the same
    // three, so another clickable picture has to be added in both places.
    for (platform::ImageControl* image : {keyImage, sourceImage, targetImage})
        image->installEventFilter(this);
}

// Menu items call the same methods as the buttons, so both routes behave alike. The single passes
// have no menu item, and the prepare items differ from the button in choosing the file type
// themselves.
void ScramblerWindow::buildMenu()
{
    mainMenu = named(new QMenuBar(this), QStringLiteral("mainMenu"));
    // The layout places the bar above its contents and reserves the height for it, so the bar is
    // not added as an ordinary row.
    layout()->setMenuBar(mainMenu);

    QMenu* key = menu(mainMenu, "KeyImage1", QStringLiteral("&Key Image"));
    connect(platform::ui::addNamedItem(key, "LoadFromDisk1", QStringLiteral("&Load From Disk")), &QAction::triggered, this,
            &ScramblerWindow::loadKeyFromFile);
    connect(platform::ui::addNamedItem(key, "LoadFromClipbaord1", QStringLiteral("Load From &Clipbaord")), &QAction::triggered, this,
            &ScramblerWindow::pasteKey);

    QMenu* original = menu(mainMenu, "Original1", QStringLiteral("&Original"));
    connect(platform::ui::addNamedItem(original, "LoadFromPaintWindow1", QStringLiteral("&Load From Paint Window")),
            &QAction::triggered, this, &ScramblerWindow::takeSourceFromPaint);
    connect(platform::ui::addNamedItem(original, "LoadFromDisk2", QStringLiteral("Load &From Disk")), &QAction::triggered, this,
            &ScramblerWindow::loadSourceFromFile);
    connect(platform::ui::addNamedItem(original, "LoadFromClipboard1", QStringLiteral("Load From &Clipboard")), &QAction::triggered,
            this, &ScramblerWindow::pasteSource);

    QMenu* target = menu(mainMenu, "TargetImage1", QStringLiteral("&Target Image"));
    connect(platform::ui::addNamedItem(target, "ScrambleImage1", QStringLiteral("&Scramble Image that is in (1)")),
            &QAction::triggered, this, &ScramblerWindow::scrambleSource);
    connect(platform::ui::addNamedItem(target, "TestUnscramble1", QStringLiteral("&Test Un-scramble scrambled image in (2)")),
            &QAction::triggered, this, &ScramblerWindow::testUnscrambleTarget);
    connect(platform::ui::addNamedItem(target, "UnscrambleOriginal1", QStringLiteral("Unscramble Scrambled &Original in (1)")),
            &QAction::triggered, this, &ScramblerWindow::unscrambleSource);
    target->addSeparator();
    // The radio button pointers are copied into this table when it is built, so buildControls must
    // already have run.
    const struct {
        const char* name;
        const char* caption;
        QRadioButton* type;
    } prepares[] = {
        {"PrepareGIF1", "Prepare to send or store as &GIF", sendAsGifButton},
        {"PrepareBMP1", "Prepare to send or store as &BMP", sendAsBmpButton},
        {"PrepareJPG1", "Prepare to send or store as &JPG", sendAsJpgButton},
    };
    for (const auto& prepare : prepares) {
        // The lambda outlives this function while the table does not, so the pointer is copied
        // into a local and captured by value. Capturing prepare by reference would leave it
        // dangling by the time the item is chosen.
        QRadioButton* type = prepare.type;
        connect(platform::ui::addNamedItem(target, prepare.name, QString::fromLatin1(prepare.caption)), &QAction::triggered, this,
                [this, type] { prepareToSendAs(type); });
    }
    target->addSeparator();
    connect(platform::ui::addNamedItem(target, "CopyContents1", QStringLiteral("&Copy Contents of (2) onto the clipboard")),
            &QAction::triggered, this, &ScramblerWindow::copyTarget);

    QMenu* finished = menu(mainMenu, "Finished1", QStringLiteral("&Finished"));
    connect(platform::ui::addNamedItem(finished, "ClearImages1", QStringLiteral("Clear images on this page and exit")),
            &QAction::triggered, this, &ScramblerWindow::clearAndClose);

    // Help is an action placed directly on the bar, without a menu, so choosing it opens the
    // document at once. The lambda is there because showHelpDocument needs the main frame as an
    // argument.
    QAction* help = mainMenu->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    connect(help, &QAction::triggered, this, [this] { showHelpDocument(frame_, QStringLiteral("Getting Started.RTF")); });
}

// One table connects the buttons to their commands and registers them for disabling, so a button
// added here gets both. QAbstractButton is the common base that lets tool buttons and push buttons
// share it. Finished and Cancel both lead to clearAndClose, so Cancel drops the pictures as well.
// The file type radio buttons start nothing and are left out.
void ScramblerWindow::connectCommands()
{
    const struct {
        QAbstractButton* button;
        void (ScramblerWindow::*command)();
    } commands[] = {
        {browseKeyButton, &ScramblerWindow::loadKeyFromFile},
        {pasteKeyButton, &ScramblerWindow::pasteKey},
        {sourceFromPaintButton, &ScramblerWindow::takeSourceFromPaint},
        {sourceFromDiskButton, &ScramblerWindow::loadSourceFromFile},
        {pasteSourceButton, &ScramblerWindow::pasteSource},
        {scrambleButton, &ScramblerWindow::scrambleSource},
        {testUnscrambleButton, &ScramblerWindow::testUnscrambleTarget},
        {unscrambleButton, &ScramblerWindow::unscrambleSource},
        {scramblePassButton, &ScramblerWindow::scrambleSourceOnePass},
        {testUnscramblePassButton, &ScramblerWindow::testUnscrambleTargetOnePass},
        {unscramblePassButton, &ScramblerWindow::unscrambleSourceOnePass},
        {prepareToSendButton, &ScramblerWindow::prepareToSend},
        {copyTargetButton, &ScramblerWindow::copyTarget},
        {finishedButton, &ScramblerWindow::clearAndClose},
        {cancelButton, &ScramblerWindow::clearAndClose},
    };
    for (const auto& c : commands) {
        connect(c.button, &QAbstractButton::clicked, this, c.command);
        commandWidgets_.append(c.button);
    }
    // The bar is registered as a single widget, so a new menu item needs no entry of its own. It
    // must exist by now, because the list stores the pointer's current value and a null in it
    // would be dereferenced when a scramble begins.
    commandWidgets_.append(mainMenu);
}

void ScramblerWindow::setCommandsEnabled(bool on)
{
    for (QWidget* command : commandWidgets_)
        command->setEnabled(on);
}

// A left press on one of the three pictures opens it larger and goes no further, even when the
// picture is empty and showLarger has nothing to show. Other events and other mouse buttons
// continue to the base class.
bool ScramblerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt delivers the second press of a quick double click as MouseButtonDblClick and not as
    // MouseButtonPress, so both types are checked.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // The cast is valid only because press is tested first: events of other types are not
    // QMouseEvent objects.
    if (press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (platform::ImageControl* image : {keyImage, sourceImage, targetImage}) {
            if (watched == image) {
                showLarger(image);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
