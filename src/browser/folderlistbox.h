// A folder list: the current folder's ancestors from the root down, indented,
// then its subfolders one step further in. A double click (or Enter) on an
// entry makes it the current folder.
#pragma once

#include <QListWidget>

class FolderListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FolderListBox(QWidget* parent = nullptr);

    // Absolute, without a trailing "/" (except the root itself).
    QString directory() const { return directory_; }
    // A folder that does not exist leaves the list as it was.
    void setDirectory(const QString& folder);
    // Reads the folder's entries again.
    void refresh();

signals:
    void directoryChanged(const QString& folder);

private:
    QString directory_;
};
