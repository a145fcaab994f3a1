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

#include "app/main_window.h"
#include "app/windows.h"
#include "platform/keeponscreen.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/named.h"
#include "scrambler/scramblerpictures.h"

using platform::ui::named;

namespace {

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

QToolButton* toolButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* button = named(new QToolButton(parent), QLatin1String(name));
    button->setText(caption);
    button->setToolTip(hint);
    return button;
}

QMenu* menu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* added = bar->addMenu(caption);
    added->setObjectName(QLatin1String(name));
    return added;
}

} // namespace

ScramblerWindow::ScramblerWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scramblerWindow"));
    setWindowTitle(QStringLiteral("Tessaloom image scrambler"));
    buildControls();
    buildMenu();
    connectCommands();
    resize(940, 700);
    // Below the main window's tool bar on a small screen it scrolls rather
    // than covering the main window's menus.
    platform::scrollWhenTooTall(this);
    platform::centreOnScreen(this);
}

void ScramblerWindow::buildControls()
{
    auto* page = new QVBoxLayout(this);

    // The key: the advice on the left, the picture on the right.
    auto* keyRow = new QHBoxLayout;
    auto* advice = new QVBoxLayout;
    advice->addWidget(textLabel(this, "Label1",
                                QStringLiteral("Key Image should be at least 300 x 300  it doesn't need to be too "
                                               "huge only a portion of it is used")));
    QLabel* firstKey = textLabel(this, "Label2", QStringLiteral("First Load an Image as a key ===>>"));
    QFont bold = firstKey->font();
    bold.setBold(true);
    firstKey->setFont(bold);
    advice->addWidget(firstKey);
    advice->addWidget(textLabel(this, "Label3",
                                QStringLiteral("You might need someone elses key image if they sent you the "
                                               "scrambled image")));
    advice->addWidget(textLabel(this, "Label4",
                                QStringLiteral("A famous photograph used as a key can always be found again on "
                                               "the web - by you, and by anyone else who thinks of it.")));
    advice->addStretch(1);
    keyRow->addLayout(advice, 1);

    auto* keyColumn = new QVBoxLayout;
    auto* keyButtons = new QHBoxLayout;
    SpeedButton67 = toolButton(this, "SpeedButton67", QStringLiteral("Browse"), QStringLiteral("Browse"));
    SpeedButton2 = toolButton(this, "SpeedButton2", QStringLiteral("Paste"), QStringLiteral("Paste from clipboard"));
    keyButtons->addWidget(SpeedButton67);
    keyButtons->addWidget(SpeedButton2);
    keyButtons->addStretch(1);
    keyColumn->addLayout(keyButtons);
    Label22 = textLabel(this, "Label22", QStringLiteral("Load your scenery photograph to be used"));
    Label22->setWordWrap(false);
    Label22->setMinimumWidth(220);
    keyColumn->addWidget(Label22);
    Image10 = named(new platform::ImageControl(this), QStringLiteral("Image10"));
    keyColumn->addWidget(scrambler::picturePanel(this, QStringLiteral("Panel1"), Image10, {220, 150}));
    keyRow->addLayout(keyColumn);
    page->addLayout(keyRow);

    // Source (1), the commands, target (2).
    auto* work = new QHBoxLayout;
    auto* source = new QVBoxLayout;
    source->addWidget(textLabel(this, "Label5",
                                QStringLiteral("Place Image to be scrambled or unscrambled in area marked (1)")));
    source->addWidget(textLabel(this, "Label6", QStringLiteral("(1)  Source Image")));
    Image5 = named(new platform::ImageControl(this), QStringLiteral("Image5"));
    source->addWidget(scrambler::picturePanel(this, QStringLiteral("Panel2"), Image5, {260, 200}), 1);
    auto* sourceButtons = new QHBoxLayout;
    BitBtn54 = pushButton(this, "BitBtn54", QStringLiteral("Get Image from Paint"));
    BitBtn61 = pushButton(this, "BitBtn61", QStringLiteral("Get Image from Disk"));
    SpeedButton3 = toolButton(this, "SpeedButton3", QStringLiteral("Paste"),
                              QStringLiteral("Only BMP or JPEG can be pasted"));
    sourceButtons->addWidget(BitBtn54);
    sourceButtons->addWidget(BitBtn61);
    sourceButtons->addWidget(SpeedButton3);
    source->addLayout(sourceButtons);
    source->addWidget(textLabel(this, "Label7", QStringLiteral("Animated GIF cannot be done from disk")));
    work->addLayout(source, 1);

    auto* commands = new QGridLayout;
    const struct {
        QPushButton** full;
        const char* fullName;
        const char* fullCaption;
        QPushButton** pass;
        const char* passName;
        const char* passCaption;
    } pairs[] = {
        {&Button4, "Button4", "Scramble Image in (1)", &BitBtn55, "BitBtn55", "Scramble Image"},
        {&Button5, "Button5", "Test Unscramble from (2)", &BitBtn59, "BitBtn59", "Test Un-Scramble from (2)"},
        {&Button6, "Button6", "Un-Scramble Image in (1)", &BitBtn1, "BitBtn1", "Un-Scramble an Image (1)"},
    };
    int row = 0;
    for (const auto& pair : pairs) {
        // The single pass lies under the full operation's button, in the same
        // place: only the keyboard focus reaches it.
        *pair.pass = pushButton(this, pair.passName, QString::fromLatin1(pair.passCaption));
        *pair.full = pushButton(this, pair.fullName, QString::fromLatin1(pair.fullCaption));
        commands->addWidget(*pair.pass, row, 0);
        commands->addWidget(*pair.full, row, 0);
        (*pair.full)->raise();
        ++row;
    }
    commands->setRowMinimumHeight(row++, 16);
    BitBtn58 = pushButton(this, "BitBtn58", QStringLiteral("Prepare to send it or store it"));
    commands->addWidget(BitBtn58, row++, 0);
    auto* types = new QHBoxLayout;
    RadioButton1 = named(new QRadioButton(QStringLiteral("GIF"), this), QStringLiteral("RadioButton1"));
    RadioButton2 = named(new QRadioButton(QStringLiteral("BMP"), this), QStringLiteral("RadioButton2"));
    RadioButton3 = named(new QRadioButton(QStringLiteral("JPG"), this), QStringLiteral("RadioButton3"));
    // A scrambled photograph survives only a lossless file: GIF's 256 colours
    // and JPEG's compression both change pixels, and it no longer unscrambles.
    RadioButton2->setChecked(true);
    types->addWidget(RadioButton1);
    types->addWidget(RadioButton2);
    types->addWidget(RadioButton3);
    commands->addLayout(types, row++, 0);
    commands->setRowStretch(row, 1);
    auto* middle = new QVBoxLayout;
    middle->addSpacing(40);
    middle->addLayout(commands);
    work->addLayout(middle);

    auto* target = new QVBoxLayout;
    target->addWidget(textLabel(this, "Label8", QStringLiteral("Scrambled or Un-scrambled image will appear in (2);")));
    target->addWidget(textLabel(this, "Label9", QStringLiteral("(2)  Target Image")));
    Image8 = named(new platform::ImageControl(this), QStringLiteral("Image8"));
    target->addWidget(scrambler::picturePanel(this, QStringLiteral("Panel3"), Image8, {260, 200}), 1);
    auto* targetButtons = new QHBoxLayout;
    SpeedButton1 = toolButton(this, "SpeedButton1", QStringLiteral("Copy"), QStringLiteral("Copy to clipboard"));
    targetButtons->addWidget(SpeedButton1);
    targetButtons->addStretch(1);
    target->addLayout(targetButtons);
    work->addLayout(target, 1);
    page->addLayout(work, 1);

    // Warnings, and the boxed advice.
    auto* notes = new QHBoxLayout;
    auto* warnings = new QVBoxLayout;
    QLabel* resize = textLabel(this, "Label10",
                               QStringLiteral("IF YOU RESIZE AN IMAGE AFTER IT HAS BEEN SCRAMBLED, IT WILL NOT "
                                              "UNSCRAMBLE."));
    resize->setFont(bold);
    warnings->addWidget(resize);
    warnings->addWidget(textLabel(this, "Label11",
                                  QStringLiteral("JPEG images will loose color quality use gif or bmp wherever "
                                                 "possible for best results")));
    warnings->addStretch(1);
    notes->addLayout(warnings, 1);
    auto* box = named(new QFrame(this), QStringLiteral("Panel4"));
    box->setFrameShape(QFrame::Box);
    auto* boxLines = new QVBoxLayout(box);
    boxLines->setSpacing(0);
    const char* const lines[] = {"Really Paranoid?", "Run it through twice.", "To unscramble, ", "unscramble twice",
                                 "Really REALLY Paranoid?", "Keep Going and start with", "an odd source image size"};
    int labelNumber = 12;
    for (const char* line : lines) {
        const QByteArray name = "Label" + QByteArray::number(labelNumber++);
        boxLines->addWidget(named(new QLabel(QString::fromLatin1(line), box), QString::fromLatin1(name)));
    }
    notes->addWidget(box);
    page->addLayout(notes);

    auto* bottom = new QHBoxLayout;
    bg1 = named(new QProgressBar(this), QStringLiteral("bg1"));
    bg1->setRange(0, 100);
    bg1->setValue(0);
    bg1->hide();
    bottom->addWidget(bg1, 3);
    bottom->addStretch(1);
    BitBtn60 = pushButton(this, "BitBtn60", QStringLiteral("Finished"));
    Button1 = pushButton(this, "Button1", QStringLiteral("Cancel"));
    bottom->addWidget(BitBtn60);
    bottom->addWidget(Button1);
    page->addLayout(bottom);

    for (platform::ImageControl* image : {Image10, Image5, Image8})
        image->installEventFilter(this);
}

void ScramblerWindow::buildMenu()
{
    MainMenu1 = named(new QMenuBar(this), QStringLiteral("MainMenu1"));
    layout()->setMenuBar(MainMenu1);

    QMenu* key = menu(MainMenu1, "KeyImage1", QStringLiteral("&Key Image"));
    connect(platform::ui::addNamedItem(key, "LoadFromDisk1", QStringLiteral("&Load From Disk")), &QAction::triggered, this,
            &ScramblerWindow::SpeedButton67Click);
    connect(platform::ui::addNamedItem(key, "LoadFromClipbaord1", QStringLiteral("Load From &Clipbaord")), &QAction::triggered, this,
            &ScramblerWindow::SpeedButton2Click);

    QMenu* original = menu(MainMenu1, "Original1", QStringLiteral("&Original"));
    connect(platform::ui::addNamedItem(original, "LoadFromPaintWindow1", QStringLiteral("&Load From Paint Window")),
            &QAction::triggered, this, &ScramblerWindow::BitBtn54Click);
    connect(platform::ui::addNamedItem(original, "LoadFromDisk2", QStringLiteral("Load &From Disk")), &QAction::triggered, this,
            &ScramblerWindow::BitBtn61Click);
    connect(platform::ui::addNamedItem(original, "LoadFromClipboard1", QStringLiteral("Load From &Clipboard")), &QAction::triggered,
            this, &ScramblerWindow::SpeedButton3Click);

    QMenu* target = menu(MainMenu1, "TargetImage1", QStringLiteral("&Target Image"));
    connect(platform::ui::addNamedItem(target, "ScrambleImage1", QStringLiteral("&Scramble Image that is in (1)")),
            &QAction::triggered, this, &ScramblerWindow::Button4Click);
    connect(platform::ui::addNamedItem(target, "TestUnscramble1", QStringLiteral("&Test Un-scramble scrambled image in (2)")),
            &QAction::triggered, this, &ScramblerWindow::Button5Click);
    connect(platform::ui::addNamedItem(target, "UnscrambleOriginal1", QStringLiteral("Unscramble Scrambled &Original in (1)")),
            &QAction::triggered, this, &ScramblerWindow::Button6Click);
    target->addSeparator();
    const struct {
        const char* name;
        const char* caption;
        QRadioButton* type;
    } prepares[] = {
        {"PrepareGIF1", "Prepare to send or store as &GIF", RadioButton1},
        {"PrepareBMP1", "Prepare to send or store as &BMP", RadioButton2},
        {"PrepareJPG1", "Prepare to send or store as &JPG", RadioButton3},
    };
    for (const auto& prepare : prepares) {
        QRadioButton* type = prepare.type;
        connect(platform::ui::addNamedItem(target, prepare.name, QString::fromLatin1(prepare.caption)), &QAction::triggered, this,
                [this, type] { prepareToSendAs(type); });
    }
    target->addSeparator();
    connect(platform::ui::addNamedItem(target, "CopyContents1", QStringLiteral("&Copy Contents of (2) onto the clipboard")),
            &QAction::triggered, this, &ScramblerWindow::SpeedButton1Click);

    QMenu* finished = menu(MainMenu1, "Finished1", QStringLiteral("&Finished"));
    connect(platform::ui::addNamedItem(finished, "ClearImages1", QStringLiteral("Clear images on this page and exit")),
            &QAction::triggered, this, &ScramblerWindow::clearAndClose);

    QAction* help = MainMenu1->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    connect(help, &QAction::triggered, this, [] { mainWindow->dohelp(QStringLiteral("Getting Started.RTF")); });
}

void ScramblerWindow::connectCommands()
{
    const struct {
        QAbstractButton* button;
        void (ScramblerWindow::*command)();
    } commands[] = {
        {SpeedButton67, &ScramblerWindow::SpeedButton67Click}, {SpeedButton2, &ScramblerWindow::SpeedButton2Click},
        {BitBtn54, &ScramblerWindow::BitBtn54Click},           {BitBtn61, &ScramblerWindow::BitBtn61Click},
        {SpeedButton3, &ScramblerWindow::SpeedButton3Click},   {Button4, &ScramblerWindow::Button4Click},
        {Button5, &ScramblerWindow::Button5Click},             {Button6, &ScramblerWindow::Button6Click},
        {BitBtn55, &ScramblerWindow::BitBtn55Click},           {BitBtn59, &ScramblerWindow::BitBtn59Click},
        {BitBtn1, &ScramblerWindow::BitBtn1Click},             {BitBtn58, &ScramblerWindow::BitBtn58Click},
        {SpeedButton1, &ScramblerWindow::SpeedButton1Click},   {BitBtn60, &ScramblerWindow::clearAndClose},
        {Button1, &ScramblerWindow::clearAndClose},
    };
    for (const auto& c : commands) {
        connect(c.button, &QAbstractButton::clicked, this, c.command);
        commandWidgets_.append(c.button);
    }
    commandWidgets_.append(MainMenu1);
}

void ScramblerWindow::setCommandsEnabled(bool on)
{
    for (QWidget* command : commandWidgets_)
        command->setEnabled(on);
}

bool ScramblerWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (platform::ImageControl* image : {Image10, Image5, Image8}) {
            if (watched == image) {
                showLarger(image);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
