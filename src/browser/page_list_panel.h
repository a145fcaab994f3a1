// The image browser's page list: the pictures shown as pages, newest last,
// in a small panel over the window that can load and save them as a play list.
#pragma once

#include <QFrame>

class QAction;
class QListWidget;
class QMenu;
class QToolButton;

class PageListPanel : public QFrame {
    Q_OBJECT
public:
    explicit PageListPanel(QWidget* parent);

    QString chosenPage() const; // "" when none is chosen
    QStringList pages() const;
    void setPages(const QStringList& pages);
    // Drops the oldest page once the list holds more than a hundred.
    void makeRoom();
    void addPage(const QString& page);

signals:
    void pageChosen();
    void loadAsked(); // "Load File List"
    void saveAsked(); // "Save File List"

private:
    QToolButton* closePageListButton = nullptr; // its "X"
    QListWidget* pageList = nullptr;
    QMenu* pageListMenu = nullptr;
    QAction* loadFileListAction = nullptr;
    QAction* saveFileListAction = nullptr;
    QAction* clearFileListAction = nullptr;
};
