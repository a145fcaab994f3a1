// The "Resize All" row under the image browser's tool bar: the batch list of
// files gathered from pages and the address box, and the commands that move
// or resize all of them.
#pragma once

#include <QFrame>
#include <QStringList>

class QAction;
class QComboBox;
class QMenu;
class QToolButton;

class BatchPanel : public QFrame {
    Q_OBJECT
public:
    explicit BatchPanel(QWidget* parent);

    // The entry is listed last and chosen.
    void addEntry(const QString& path);
    QStringList entries() const;
    QString chosenEntry() const;
    // "Move FIles" and "Resize All" wait for the first file listed from a page.
    void enableCommands();

signals:
    void moveFilesAsked();
    void resizeAllAsked();
    void openEntryAsked(); // "Open File" on the list's menu

private:
    QComboBox* batchList = nullptr;
    QToolButton* moveFilesButton = nullptr; // "Move FIles =>>"
    QToolButton* resizeAllButton = nullptr; // "Resize All =>>"
    QToolButton* clearBatchButton = nullptr; // "<<= Clear": empties the batch list
    QMenu* batchListMenu = nullptr;
    QAction* removeFromBatchAction = nullptr;
    QAction* openBatchFileAction = nullptr;
};
