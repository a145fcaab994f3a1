// The image page as the parts around it see it: the picture and its view,
// the copy Undo goes back to, the modified flag, the save question and the
// page's name. The parts of the main window reach the page only through this.
#pragma once

#include <QImage>
#include <QString>

namespace platform {
class ImageControl;
}
class Page;

class ImagePage {
public:
    // The page's view; the tools draw on its bitmap.
    virtual platform::ImageControl* pageView() const = 0;
    QImage picture() const;
    // The page itself: every change of its picture goes through it.
    virtual Page& page() const = 0;

    // The page's top-left corner in view.
    virtual void scrollToCorner() = 0;

    // Refits the page's companions after its bitmap was replaced or resized;
    // false before the page is ready or when out of resources.
    virtual bool refitPage() = 0;

    // The copy Undo goes back to.
    virtual QImage undoCopy() const = 0;

    virtual bool isModified() const = 0;

    // Asks about a modified page: true to go on (saved or not wanted), false
    // when the caller must stop (Cancel, or the save did not happen).
    virtual bool askToSaveChanges() = 0;
    // Save As: true only when the page was written.
    virtual bool saveAs() = 0;

    // The page's file name, shown as the main window's title.
    virtual QString pageName() const = 0;
    virtual void setPageName(const QString& name) = 0;

protected:
    ~ImagePage() = default;
};
