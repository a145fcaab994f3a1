#include "model/page.h"

#include "platform/raster/bitmap.h"

Page::Page(const QImage& start, const QString& name, QObject* parent)
    : QObject(parent), picture_(start), undo_(start), name_(name)
{
}

void Page::setName(const QString& name)
{
    if (name == name_)
        return;
    name_ = name;
    emit nameChanged(name_);
}

void Page::markSaved()
{
    setModifiedFlag(false);
}

void Page::setModifiedFlag(bool modified)
{
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modifiedChanged(modified_);
}

void Page::announce(QSize before)
{
    if (picture_.size() != before)
        emit sizeChanged(picture_.size());
    emit pictureChanged();
}

void Page::change(Undo undo, const std::function<void(QImage&)>& work)
{
    putClipDown();
    const QSize before = picture_.size();
    if (undo == Undo::Before)
        undo_ = picture_;
    if (work) {
        work(picture_);
        // The page is always 32-bit in memory, whatever the work left.
        picture_ = platform::toPageBitmap(picture_);
    }
    if (undo == Undo::After)
        undo_ = picture_;
    setModifiedFlag(true);
    if (undo != Undo::Keep)
        emit undoAvailable(true);
    announce(before);
}

void Page::change(const QImage& undoPicture, const std::function<void(QImage&)>& work)
{
    change(Undo::Keep, work);
    undo_ = undoPicture;
    emit undoAvailable(true);
}

bool Page::takeAsLoaded()
{
    // A clip floating over the page that went is let go in the windows.
    if (clipFloats_) {
        clipFloats_ = false;
        if (settleClip_)
            settleClip_();
    }
    // Copied now rather than shared, so that a page too large to copy is
    // found here and not at the first stroke.
    undo_ = picture_.copy();
    if (undo_.isNull() && !picture_.isNull())
        return false;
    emit undoAvailable(true);
    emit redoAvailable(true);
    return true;
}

// Undo keeps its copy, so a second Undo gives it again and makes it the redo
// copy too; Undo and Redo thus swap one level.
void Page::undo()
{
    const QSize before = picture_.size();
    emit redoAvailable(true);
    redo_ = picture_;
    picture_ = undo_;
    setModifiedFlag(true);
    announce(before);
}

void Page::redo()
{
    const QSize before = picture_.size();
    picture_ = redo_;
    emit redoAvailable(false);
    redo_ = picture_;
    setModifiedFlag(true);
    emit undoAvailable(true);
    announce(before);
}

void Page::setClipSettler(std::function<void()> settle)
{
    settleClip_ = std::move(settle);
}

void Page::floatClipOverPage()
{
    undo_ = picture_;
    clipFloats_ = true;
    setModifiedFlag(true);
    emit undoAvailable(true);
    emit redoAvailable(true);
}

void Page::clipComposed()
{
    clipFloats_ = true;
    setModifiedFlag(true);
    emit pictureChanged();
}

void Page::setPageUnderClip(const QImage& under)
{
    undo_ = under;
}

// Laid where it lies, the clip is part of the page Undo and every later
// composition start from, so no command's work is lost to a recomposition.
void Page::putClipDown()
{
    if (!clipFloats_)
        return;
    clipFloats_ = false;
    undo_ = picture_;
    if (settleClip_)
        settleClip_();
}
