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
    QAction* const items[] = {utility1Action, utility2Action, utility3Action, utility4Action};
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
