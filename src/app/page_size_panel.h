// The status bar's panel with the page's size: a view of the page, written
// in the long form when the status bar changes size or a new page is made,
// and in the short form when the page or the window takes a new size.
#pragma once

#include <QObject>

class QLabel;
class Page;

class PageSizePanel : public QObject {
    Q_OBJECT
public:
    PageSizePanel(const Page& page, QLabel* label, QObject* parent);

    void showLong(); // "Width:" + w + " Height:" + h
    void showShort(); // "   " + w + "x" + h

private:
    const Page& page_;
    QLabel* label_;
};
