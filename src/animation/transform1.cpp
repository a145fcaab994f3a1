/*
 * Builds a window with two picture pairs, each a hidden control and a stretched thumbnail in the
 * same place. The constructor creates all four controls before it calls FormCreate, which loads
 * one start picture into each pair and moves the window near the parent's or screen's top left
 * corner. Frame names come from the shared naming function.
 */
#include "animation/transform1.h"

#include <QFileInfo>

#include "animation/framename.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"

namespace {

// The parent owns the new control, so callers only keep the pointer.
platform::ImageControl* imageControl(QWidget* parent, const char* name, QRect geometry)
{
    auto* image = new platform::ImageControl(parent);
    image->setObjectName(QLatin1String(name));
    image->setGeometry(geometry);
    return image;
}

// Both controls show the start picture when the file is there; a missing or
// unreadable one leaves them empty.
void loadStartPicture(const QString& file, platform::ImageControl* a, platform::ImageControl* b)
{
    // The file name is appended directly, so the folder text must end with a separator.
    const QString path = platform::programFolder() + file;
    if (!QFileInfo::exists(path))
        return;
    const QImage picture(path);
    // A file that exists but cannot be decoded gives a null image; leaving here keeps it out of
    // both controls.
    if (picture.isNull())
        return;
    a->setBitmap(picture);
    b->setBitmap(picture);
}

} // namespace

TTransform1::TTransform1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Transform1"));
    setWindowTitle(QStringLiteral("Segmorph: Add Frames Between Two Segments"));
    resize(760, 560);
    Image1 = imageControl(this, "Image1", {10, 10, 160, 120});
    Image1->hide();
    Image3 = imageControl(this, "Image3", {330, 10, 160, 120});
    Image3->hide();
    Image4 = imageControl(this, "Image4", {10, 10, 160, 120});
    Image4->setStretch(true);
    Image6 = imageControl(this, "Image6", {330, 10, 160, 120});
    Image6->setStretch(true);
    // Must stay last, as it passes the four control pointers on to be filled.
    FormCreate();
}

void TTransform1::FormCreate()
{
    loadStartPicture(QStringLiteral("ps.bmp"), Image1, Image4);
    loadStartPicture(QStringLiteral("ps2.bmp"), Image3, Image6);
    move(5, 5);
}

QString TTransform1::getfname(int N) const
{
    return frameFileName(N);
}
