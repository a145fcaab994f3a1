// The Add ons tab: the picture, the help clips of the manual folder and the
// user's four utilities.
#include "app/main_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "app/framecounter.h"
#include "app/linkholder.h"
#include "app/information_dialog.h"
#include "app/preferences_window.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "platform/clipplayer.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/gifpicture.h"
#include "platform/codecs/gifreader.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"

using platform::ui::named;

namespace {

QString manualFolder()
{
    return platform::programFolder() + QStringLiteral("User manual/");
}

QCheckBox* hiddenBox(QWidget* parent, const char* name)
{
    auto* box = named(new QCheckBox(parent), name);
    box->hide();
    return box;
}

} // namespace

void MainWindow::buildAddonsTab()
{
    // The picture across the top and the support line under it; below them
    // the utilities, the help clips, the clip player and the links, each in a
    // column of its own.
    auto* tab = new QVBoxLayout(TabSheet5);
    tab->setContentsMargins(4, 4, 4, 4);
    tab->setSpacing(6);
    // On a screen too low for the whole tab the picture gives up its bottom.
    Panel25 = panel(TabSheet5, "Panel25");
    Panel25->setFixedWidth(479);
    Panel25->setMinimumHeight(60);
    Panel25->setMaximumHeight(279);
    Image5 = named(new platform::ImageControl(Panel25), "Image5");
    Image5->setGeometry(2, 2, 475, 275);
    Image5->setCursor(Qt::PointingHandCursor);
    tab->addWidget(Panel25, 1);
    auto* support = new QHBoxLayout;
    SpeedButton65 = speedButton(TabSheet5, "SpeedButton65", QStringLiteral("?"));
    SpeedButton65->setToolTip(QStringLiteral("Open the manual"));
    support->addWidget(SpeedButton65);
    support->addWidget(new QLabel(QStringLiteral("<-Support. Also click below to watch mini help videos."), TabSheet5), 1);
    tab->addLayout(support);
    auto* below = new QHBoxLayout;
    tab->addLayout(below);

    auto* utilities = new QGridLayout;
    utilities->setSpacing(4);
    QToolButton** const utilityButtons[] = {&butpref1, &butpref2, &butpref3, &butpref4};
    for (int k = 1; k <= 4; ++k) {
        const QByteArray name = QByteArray("butpref") + QByteArray::number(k);
        QToolButton* button = speedButton(TabSheet5, name.constData(), QString(),
                                          QStringLiteral("User Defined Add on button"));
        button->setFixedSize(40, 40);
        button->setIconSize(QSize(32, 32));
        connect(button, &QToolButton::clicked, this, [this, k] { utilityClick(k); });
        *utilityButtons[k - 1] = button;
        utilities->addWidget(button, (k - 1) / 2, (k - 1) % 2);
    }
    utilities->setRowStretch(2, 1);
    below->addLayout(utilities);

    FileListBox1 = named(new QListWidget(TabSheet5), "FileListBox1");
    FileListBox1->setToolTip(QStringLiteral("Doubleclick to view film"));
    FileListBox1->setMinimumSize(100, 48);
    // The list takes the height its neighbours leave, whatever its length.
    FileListBox1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    below->addWidget(FileListBox1, 1);

    auto* clip = new QGridLayout;
    clip->setSpacing(2);
    Animate2 = named(new platform::ClipPlayer(TabSheet5), "Animate2");
    Animate2->setFixedSize(96, 72);
    clip->addWidget(Animate2, 0, 0, 4, 1, Qt::AlignTop);
    const struct {
        QToolButton* MainWindow::*button;
        const char* name;
        const char* text;
        const char* hint;
        void (MainWindow::*click)();
    } clipButtons[] = {
        {&MainWindow::butanim2play, "butanim2play", ">>", "Step through", &MainWindow::butanim2playClick},
        {&MainWindow::butanim2pause, "butanim2pause", "||", "Pause", &MainWindow::butanim2pauseClick},
        {&MainWindow::butanim2rewind, "butanim2rewind", "<<", "Rewind", &MainWindow::butanim2rewindClick},
        {&MainWindow::butanim2stop, "butanim2stop", "", "", &MainWindow::butanim2stopClick},
    };
    int row = 0;
    for (const auto& b : clipButtons) {
        QToolButton* button = speedButton(TabSheet5, b.name, QString::fromLatin1(b.text), QString::fromLatin1(b.hint));
        connect(button, &QToolButton::clicked, this, b.click);
        this->*b.button = button;
        clip->addWidget(button, row++, 1);
    }
    butanim2stop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    enableClipButtons(false);
    spanim2count = named(new QSpinBox(TabSheet5), "spanim2count");
    spanim2count->setRange(0, 1000000);
    spanim2count->hide();
    lframeco = named(new QLabel(TabSheet5), "lframeco");
    lframeco->hide();
    clip->addWidget(lframeco, 4, 0, 1, 2);
    clip->setRowStretch(5, 1);
    below->addLayout(clip);
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &MainWindow::FileListBox1DblClick);

    auto* links = new QVBoxLayout;
    SpeedButton77 = speedButton(TabSheet5, "SpeedButton77", QStringLiteral("Browse Image Files"));
    connect(SpeedButton77, &QToolButton::clicked, this, [] { imageBrowser->show(); });
    SpeedButton34 = speedButton(TabSheet5, "SpeedButton34", QStringLiteral("Preferences"));
    connect(SpeedButton34, &QToolButton::clicked, this, [] { preferencesWindow->show(); });
    BitBtn64 = speedButton(TabSheet5, "BitBtn64", QStringLiteral("Check For Update"),
                           QStringLiteral("See if there is an update available"));
    connect(BitBtn64, &QToolButton::clicked, this, [] {
        imageBrowser->webPanel->show();
        imageBrowser->slideTimer->stop();
        imageBrowser->checkForUpdate();
    });
    for (QToolButton* link : {SpeedButton77, SpeedButton34, BitBtn64}) {
        link->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        links->addWidget(link);
    }
    auto* product = new QLabel(QStringLiteral("Quillmoor"), TabSheet5);
    product->setObjectName(QStringLiteral("ProductLabel"));
    QFont big = product->font();
    big.setPointSize(16);
    big.setBold(true);
    product->setFont(big);
    links->addWidget(product, 0, Qt::AlignHCenter);
    links->addStretch(1);
    below->addLayout(links);

    chkmanual = hiddenBox(this, "chkmanual");
    chkmovies = hiddenBox(this, "chkmovies");
    chkanimation = hiddenBox(this, "chkanimation");
    OleContainer1 = new LinkHolder(QStringLiteral("OleContainer1"), this);
    OleContainer8 = new LinkHolder(QStringLiteral("OleContainer8"), this);
    OleContainer9 = new LinkHolder(QStringLiteral("OleContainer9"), this);
    connect(SpeedButton65, &QToolButton::clicked, this, &MainWindow::openContentsPage);
}

void MainWindow::showUtilityGlyphs()
{
    QToolButton* const buttons[] = {butpref1, butpref2, butpref3, butpref4};
    for (int k = 1; k <= 4; ++k) {
        const QImage glyph = platform::readBmp(PreferencesWindow::tileFile(k));
        buttons[k - 1]->setIcon(glyph.isNull() ? QIcon() : QIcon(QPixmap::fromImage(glyph)));
    }
}

void MainWindow::utilityClick(int k)
{
    const QString linkFile = PreferencesWindow::linkFile(k);
    if (!QFileInfo::exists(linkFile)) {
        if (informationDialog->mbox(QStringLiteral("Quillmoor needs to know"), QStringLiteral("which file or utility to assign to"),
                            QStringLiteral("this button."), QStringLiteral("Continue?"), QString(),
                            InformationDialog::YesNo) == 0)
            preferencesWindow->show();
        return;
    }
    QCheckBox* const made[] = {preferencesWindow->utility1LinkMade, preferencesWindow->utility2LinkMade,
                               preferencesWindow->utility3LinkMade, preferencesWindow->utility4LinkMade};
    LinkHolder* const links[] = {preferencesWindow->utility1Link, preferencesWindow->utility2Link,
                                 preferencesWindow->utility3Link, preferencesWindow->utility4Link};
    made[k - 1]->setChecked(true);
    LinkHolder* link = links[k - 1];
    // The link file is the truth: the Preferences may have relinked it.
    if (!link->loadFromFile(linkFile) || !link->open())
        informationDialog->mbox(QStringLiteral("Unable to create link"), QStringLiteral("Clear all links in preferences"),
                        QStringLiteral("and reconfigure buttons"), QString(), QString(), InformationDialog::OkOnly);
}

void MainWindow::fillHelpList()
{
    FileListBox1->clear();
    const QStringList clips = QDir(manualFolder()).entryList({QStringLiteral("*.avi"), QStringLiteral("*.gif")},
                                                             QDir::Files, QDir::Name | QDir::IgnoreCase);
    FileListBox1->addItems(clips);
}

void MainWindow::enableClipButtons(bool on)
{
    for (QToolButton* button : {butanim2play, butanim2pause, butanim2rewind, butanim2stop})
        button->setEnabled(on);
}

void MainWindow::FileListBox1DblClick()
{
    const QListWidgetItem* item = FileListBox1->currentItem();
    if (!item)
        return;
    const QString file = manualFolder() + item->text();
    if (QFileInfo(file).suffix().toUpper() != QStringLiteral("AVI")) {
        const platform::GifPicture gif = platform::readGif(file);
        if (!gif.frames.isEmpty())
            Image5->setGif(gif);
        return;
    }
    if (!Animate2->open(file))
        return;
    enableClipButtons(true);
    Animate2->play();
    spanim2count->setValue(1);
}

void MainWindow::butanim2playClick()
{
    lframeco->clear();
    lframeco->show();
    const int frames = Animate2->frameCount();
    if (frames < 1)
        return;
    spanim2count->setValue(steppedFrame(spanim2count->value(), frames));
    Animate2->showFrame(spanim2count->value());
    lframeco->setText(frameLabel(spanim2count->value()));
}

void MainWindow::butanim2pauseClick()
{
    Animate2->stop();
    spanim2count->setValue(1);
    lframeco->setText(frameLabel(1));
}

void MainWindow::butanim2rewindClick()
{
    Animate2->showFrame(1);
    spanim2count->setValue(1);
    lframeco->setText(frameLabel(1));
}

void MainWindow::butanim2stopClick()
{
    Animate2->close();
    enableClipButtons(false);
    lframeco->hide();
}
