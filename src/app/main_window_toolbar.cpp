// The page toolbar along the top of the main window.
#include "app/main_window.h"

#include <QGridLayout>
#include <QPushButton>

#include "animation/animation_manager.h"
#include "animation/media_player_window.h"
#include "animation/in_between_maker.h"
#include "app/framebuilding.h"
#include "app/windows.h"
#include "paint/image_fader.h"

void MainWindow::buildPageToolbar()
{
    const struct {
        QToolButton** button;
        const char* name;
        const char* text;
        const char* hint;
    } buttons[] = {
        {&SpeedButton2, "SpeedButton2", "New", "New Page"},
        {&SpeedButton26, "SpeedButton26", "Open", "Open Image using folder dialog"},
        {&SpeedButton42, "SpeedButton42", "Save", "Save -  bitmap"},
        {&SpeedButton43, "SpeedButton43", "Save As", "Save As"},
        {&SpeedButton44, "SpeedButton44", "Clip Pg", "Make Clipbaord the Main Image"},
        {&butpaste, "butpaste", "Paste", "Paste from clipboard"},
        {&SpeedButton46, "SpeedButton46", "Copy", "Copy entire page to clipboard"},
        {&pbpastetobut1, "pbpastetobut1", "To File", "Paste to file"},
        {&SpeedButton48, "SpeedButton48", "Fr File", "Paste from file"},
        {&SpeedButton49, "SpeedButton49", "Holders", "20 Auxillary clipboard image holders"},
        {&SpeedButton50, "SpeedButton50", "Print", "Print and Fax Manager"},
        {&SpeedButton51, "SpeedButton51", "Fader", "Image Fader"},
        {&SpeedButton52, "SpeedButton52", "Movie", "Movie frame handler"},
        {&SpeedButton53, "SpeedButton53", "Anim", "Animation Manager"},
        {&SpeedButton55, "SpeedButton55", "Browse", "Browse Images"},
        {&SpeedButton54, "SpeedButton54", "Resize", "Resize image"},
        {&butzoomspot, "butzoomspot", "Zoom", "Zoom an area"},
        {&SpeedButton57, "SpeedButton57", "Logo", "Add your transparent logo to bottom corner of page"},
        {&SpeedButton58, "SpeedButton58", "640", ""},
        {&SpeedButton8, "SpeedButton8", "Files", "Launch your file browser"},
        {&SpeedButton39, "SpeedButton39", "Paste+", "Paste from clipboard with options"},
        {&SpeedButton40, "SpeedButton40", "Transp", "Paste Tranparent Image"},
        {&SpeedButton41, "SpeedButton41", "Create", "Create Animation"},
        {&SpeedButton67, "SpeedButton67", "Scram", "Save as Scrambled Image"},
        {&SpeedButton70, "SpeedButton70", "Unscr", "Open Scrambled Image"},
    };
    // Two rows fit the 49-pixel band in front of the banner.
    auto* grid = new QGridLayout(Panel3);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(1);
    QFont small = font();
    small.setPointSize(7);
    const int perRow = (std::size(buttons) + 1) / 2;
    int index = 0;
    for (const auto& b : buttons) {
        *b.button = speedButton(Panel3, b.name, QString::fromLatin1(b.text), QString::fromLatin1(b.hint));
        (*b.button)->setFont(small);
        grid->addWidget(*b.button, index / perRow, index % perRow);
        ++index;
    }
    SpeedButton50->hide();
    Button9 = platform::ui::named(new QPushButton(QStringLiteral("Segmorph"), Panel3), "Button9");
    Button9->hide();

    connect(pbpastetobut1, &QToolButton::clicked, this, &MainWindow::pbpastetobut1Click);
    connect(SpeedButton50, &QToolButton::clicked, this, &MainWindow::doprint);
    connect(SpeedButton51, &QToolButton::clicked, this, [] { imageFader->show(); });
    connect(SpeedButton52, &QToolButton::clicked, this, [] { mediaPlayerWindow->show(); });
    connect(SpeedButton53, &QToolButton::clicked, this, [] { animationManager->show(); });
    connect(Button9, &QPushButton::clicked, this, [] { inBetweenMaker->show(); });
    connect(SpeedButton58, &QToolButton::clicked, this, &MainWindow::SpeedButton58Click);
    connect(SpeedButton41, &QToolButton::clicked, this, &MainWindow::SpeedButton41Click);
}
