// What the menus and the other windows ask of the Add ons tab.
#include "app/main_window.h"

#include <QAction>

#include "app/addons_tab.h"

void MainWindow::showUtilityPictures()
{
    addonsTab->showUtilityPictures();
}

void MainWindow::enableUtilityItem(int utility)
{
    QAction* const items[] = {utility1, utility2, utility3, utility4};
    items[utility - 1]->setEnabled(true);
}

void MainWindow::openContentsPage()
{
    addonsTab->openContentsPage();
}

void MainWindow::openMoviesPage()
{
    addonsTab->openMoviesPage();
}

void MainWindow::forgetManualLinks()
{
    addonsTab->forgetManualLinks();
}
