// The page toolbar along the top of the main window.
#include "app/main_window.h"

#include <QGridLayout>
#include <QPushButton>

#include "animation/animation_manager.h"
#include "animation/media_player_window.h"
#include "animation/in_between_maker.h"
#include "app/framebuilding.h"
#include "browser/image_browser.h"
#include "paint/image_fader.h"

// Fills the button members from one table, lays them out in two rows and connects the clicks that
// are handled here. pageToolBar has to exist already and have no layout yet, since the grid
// installs itself on it. Code that uses one of the button members has to run after this.
void MainWindow::buildPageToolbar()
{
    const struct {
        // This is the address of the member, because the loop below creates the button and stores
        // it through this pointer.
        QToolButton** button;
        const char* name;
        // Text and hint are both read with fromLatin1, so characters outside Latin-1 would come
        // out wrong.
        const char* text;
        const char* hint;
    } buttons[] = {
        {&newPageButton, "newPageButton", "New", "New Page"},
        {&openImageButton, "openImageButton", "Open", "Open Image using folder dialog"},
        {&saveBitmapButton, "saveBitmapButton", "Save", "Save -  bitmap"},
        {&saveAsButton, "saveAsButton", "Save As", "Save As"},
        {&clipboardToPageButton, "clipboardToPageButton", "Clip Pg", "Make Clipbaord the Main Image"},
        {&pasteButton, "pasteButton", "Paste", "Paste from clipboard"},
        {&copyPageButton, "copyPageButton", "Copy", "Copy entire page to clipboard"},
        {&pasteToFileButton, "pasteToFileButton", "To File", "Paste to file"},
        {&pasteFromFileButton, "pasteFromFileButton", "Fr File", "Paste from file"},
        {&holdersButton, "holdersButton", "Holders", "20 Auxillary clipboard image holders"},
        {&printButton, "printButton", "Print", "Print and Fax Manager"},
        {&imageFaderButton, "imageFaderButton", "Fader", "Image Fader"},
        {&mediaPlayerButton, "mediaPlayerButton", "Movie", "Movie frame handler"},
        {&animationManagerButton, "animationManagerButton", "Anim", "Animation Manager"},
        {&imageBrowserButton, "imageBrowserButton", "Browse", "Browse Images"},
        {&resizeImageButton, "resizeImageButton", "Resize", "Resize image"},
        {&zoomAreaButton, "zoomAreaButton", "Zoom", "Zoom an area"},
        {&logoButton, "logoButton", "Logo", "Add your transparent logo to bottom corner of page"},
        {&size640Button, "size640Button", "640", "Size the window to 640 x 480"},
        {&fileManagerButton, "fileManagerButton", "Files", "Launch your file browser"},
        {&pasteWithOptionsButton, "pasteWithOptionsButton", "Paste+", "Paste from clipboard with options"},
        {&pasteTransparentButton, "pasteTransparentButton", "Transp", "Paste Tranparent Image"},
        {&createAnimationButton, "createAnimationButton", "Create", "Create Animation"},
        {&saveScrambledButton, "saveScrambledButton", "Scram", "Save as Scrambled Image"},
        {&openScrambledButton, "openScrambledButton", "Unscr", "Open Scrambled Image"},
    };
    // Two rows fit the 49-pixel band in front of the banner.
    auto* grid = new QGridLayout(pageToolBar);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(1);
    // A copy of the window's font, so the buttons keep its family and style and differ only in
    // size.
    QFont small = font();
    small.setPointSize(7);
    // Rounds up, so an odd count puts the extra button in the first row: 25 entries give (25 + 1)
    // / 2 = 13, which means 13 above and 12 below.
    const int perRow = (std::size(buttons) + 1) / 2;
    int index = 0;
    for (const auto& b : buttons) {
        *b.button = speedButton(pageToolBar, b.name, QString::fromLatin1(b.text), QString::fromLatin1(b.hint));
        (*b.button)->setFont(small);
        // Table order is screen order: index 12 lands in row 0, column 12, and index 13 starts row
        // 1 at column 0. Inserting an entry shifts every later button.
        grid->addWidget(*b.button, index / perRow, index % perRow);
        ++index;
    }
    // Hidden only after it was placed, so it keeps its cell. As index 10 it leaves row 0, column
    // 10 blank, and the buttons after it do not move up.
    printButton->hide();
    // This one is outside the table and the grid. Its parent, pageToolBar, owns it.
    inBetweenMakerButton =
        platform::ui::named(new QPushButton(QStringLiteral("Segmorph"), pageToolBar), "inBetweenMakerButton");
    inBetweenMakerButton->hide();

    connect(pasteToFileButton, &QToolButton::clicked, this, &MainWindow::pasteToFile);
    connect(printButton, &QToolButton::clicked, this, &MainWindow::showPrintPreview);
    // The windows_ members refer to pointers that can still be empty while the main window is
    // being made. Reading them inside the lambda takes the pointer as it is at the click; handing
    // the window itself to connect would use today's value.
    connect(imageFaderButton, &QToolButton::clicked, this, [this] { windows_.imageFader->show(); });
    connect(mediaPlayerButton, &QToolButton::clicked, this, [this] { windows_.mediaPlayerWindow->show(); });
    connect(animationManagerButton, &QToolButton::clicked, this, [this] { windows_.animationManager->show(); });
    connect(inBetweenMakerButton, &QPushButton::clicked, this, [this] { windows_.inBetweenMaker->show(); });
    connect(size640Button, &QToolButton::clicked, this, &MainWindow::sizeTo640x480);
    connect(createAnimationButton, &QToolButton::clicked, this, &MainWindow::createAnimation);
    connect(fileManagerButton, &QToolButton::clicked, this, [this] { windows_.imageBrowser->openFolderInFileManager(); });
}

// Uses the button pointer unchecked, so buildPageToolbar must have run first.
void MainWindow::enablePasteToFile()
{
    pasteToFileButton->setEnabled(true);
}
