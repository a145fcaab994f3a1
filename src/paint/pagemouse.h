// Routes the page control's mouse events to the main window's page handlers.
#pragma once

class QWidget;
class TPbook1;

void installPageMouse(TPbook1* window, QWidget* page);
