// Routes the page control's mouse events to the main window's page handlers.
#pragma once

class QWidget;
class MainWindow;

void installPageMouse(MainWindow* window, QWidget* page);
