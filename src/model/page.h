// The image page as a document: the picture being edited, its name, whether it
// changed since it was saved, and one level of undo and redo. Every command
// that changes the picture goes through change(), which puts a floating clip
// down first, keeps the page as it was for Undo, marks the page modified and
// tells the views. The page knows no window: its views listen to its signals.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

class Page : public QObject {
    Q_OBJECT
public:
    Page(const QImage& start, const QString& name, QObject* parent = nullptr);

    const QImage& picture() const { return picture_; }
    // The pixels themselves, for the view that shows them and for the tools
    // that draw in place during a stroke; a stroke announces itself through
    // change() with Undo::Keep.
    QImage& pixels() { return picture_; }

    const QString& name() const { return name_; }
    void setName(const QString& name);

    bool isModified() const { return modified_; }
    // The page as it is now was written to its file (or is a fresh page).
    void markSaved();

    // Where Undo goes back to, and what Redo brings back.
    const QImage& undoPicture() const { return undo_; }
    const QImage& redoPicture() const { return redo_; }

    // Which copy Undo goes back to after a change: the page before it, the
    // page after it (a new canvas that Undo should keep), or the copy kept
    // already (a stroke of the tool whose choice took it).
    enum class Undo { Before, After, Keep };
    // The one way a command changes the page: a floating clip is put down
    // first, the undo copy taken, the work done on the pixels, the page marked
    // modified and the views told (of a new size too).
    void change(Undo undo, const std::function<void(QImage&)>& work = {});
    // The same for the last step of an edit that began earlier (a zoom spot
    // opened, edited and closed): Undo goes back to where it began.
    void change(const QImage& undoPicture, const std::function<void(QImage&)>& work);

    // The page's pixels were replaced as a whole (a load, a new page) and its
    // views refitted: Undo gives them back as they are now; the modified flag
    // is the caller's to set. False when there was no memory for that copy.
    bool takeAsLoaded();

    void undo();
    void redo();

    // --- The floating clip, which lies over the page until it is put down ---
    // What puts the clip down in the windows (ends its drag, hides its panel);
    // the page calls it before every change while a clip floats.
    void setClipSettler(std::function<void()> settle);
    bool clipFloats() const { return clipFloats_; }
    // A clip starts floating over the page as it is now, which becomes the
    // page under the clip and where Undo goes back to.
    void floatClipOverPage();
    // The clip was laid anew on the pixels, from the page under it (the undo
    // picture): the page is modified and its views told; the clip floats on.
    void clipComposed();
    // The page under the clip given back as it was (an effect that laid a
    // second clip over its own imprint).
    void setPageUnderClip(const QImage& under);
    // The floating clip becomes part of the page where it lies.
    void putClipDown();

signals:
    // The pixels changed: the views repaint.
    void pictureChanged();
    // The page has a new size: the views refit.
    void sizeChanged(QSize size);
    void modifiedChanged(bool modified);
    void nameChanged(const QString& name);
    void undoAvailable(bool available);
    void redoAvailable(bool available);

private:
    void setModifiedFlag(bool modified);
    void announce(QSize before);

    QImage picture_;
    QImage undo_;
    QImage redo_;
    QString name_;
    bool modified_ = false;
    bool clipFloats_ = false;
    std::function<void()> settleClip_;
};
