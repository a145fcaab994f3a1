/*
 * Sets up the tool palette as a fixed-size window that stays on top, with its starting colours,
 * pen width and place.
 */
#include "paint/form3.h"

#include "app/pbook1.h"
#include "app/windows.h"
#include "platform/screenplace.h"

TForm3::TForm3(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Tools"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowStaysOnTopHint);
    setFixedSize(127, 388);
    FormCreate();
}

void TForm3::FormCreate()
{
    // The screen's right edge is the fallback place; it lasts only when there is no main window to
    // stand beside.
    move(platform::screenSize().width() - frameGeometry().width(), 10);
    backcolor = platform::colors::white;
    forecolor = platform::colors::black;
    penwidth = 1;
    // Beside the main window's right edge is where the palette stays.
    if (Pbook1)
        move(Pbook1->x() + Pbook1->frameGeometry().width() - 100, Pbook1->y());
}
