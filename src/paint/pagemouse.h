// Routes the page control's mouse events to the image page's handlers.
#pragma once

class QWidget;
class PageArea;

void installPageMouse(PageArea* area, QWidget* page);
