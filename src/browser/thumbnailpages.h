// The thumbnail pages: the selected pictures of a folder, 3 a row and 28 a
// page, each a link to the file with an "Add to list" button under it. Pages
// are built one at a time so the caller can write each as it is finished.
#pragma once

#include <QString>
#include <QStringList>

#include "browser/generatedpages.h"

// The name of thumbnail page n in the scratch folder ("thumbs3.html").
QString thumbnailPageName(int n);

class ThumbnailPageBuilder {
public:
    // pageFolder: the folder the pages are written to, with its trailing "/";
    // header: the lines that start every page after the first.
    ThumbnailPageBuilder(QString pageFolder, QStringList header, int thumbwidth, PageHint hint);

    // Adds the next picture. nextSelected is the path of the following entry
    // of the list when that entry is selected, else empty. True when this
    // picture filled its page: takePage() then gives the finished page,
    // whose number is pageNumber() - 1.
    bool add(const QString& path, const QString& nextSelected);
    QStringList takePage();
    // The last page, numbered pageNumber(); written even when empty.
    QStringList finish();
    int pageNumber() const { return page_; }

private:
    void startPage(const QStringList& head);
    QString picture(const QString& path, bool withAlt) const;

    QString folder_;
    QStringList header_;
    QString height_;
    PageHint hint_;
    QStringList lines_;
    QStringList finished_;
    int cell_ = 1;
    int page_ = 1;
};
