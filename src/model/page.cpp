#include "model/page.h"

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
    if (work)
        work(picture_);
    if (undo == Undo::After)
        undo_ = picture_;
    setModifiedFlag(true);
    if (undo != Undo::Keep)
        emit undoAvailable(true);
    announce(before);
}

void Page::takeAsLoaded()
{
    clipFloats_ = false;
    undo_ = picture_;
    emit undoAvailable(true);
    emit redoAvailable(true);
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
}

void Page::composeClip(const std::function<void(QImage& page, const QImage& underClip)>& work)
{
    const QSize before = picture_.size();
    clipFloats_ = true;
    work(picture_, undo_);
    setModifiedFlag(true);
    announce(before);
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
