// The image browser's slide show: the selected bitmaps and JPEGs of the file
// list shown one after the other in the picture view on a timer, with pause,
// play, steps and the delay. It drives the slide show panel over the banner,
// whose Stop button also serves the window's other long runs, and the
// delay panel that floats over the window's left edge.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QGridLayout;
class QColor;
class QListWidget;
class QMenu;
class QPoint;
class QTimer;
class QWidget;
class SlideDelayPanel;
class SlideShowPanel;

class SlideShow : public QObject {
    Q_OBJECT
public:
    // What the show asks of the window it runs in.
    struct Window {
        // The picture view alone, without a selection box, ready for slides.
        std::function<void()> clearView;
        std::function<void()> leaveWebView; // the picture view, if the web view is shown
        // Loads the picture and fits the view to it; false when it could not be loaded.
        std::function<bool(const QString&)> showPicture;
        std::function<void(const QString&)> showMessage; // in the status bar
        std::function<void()> stopProcess; // the window's stop, which ends the show as well
        // Unselects the file list's selected files that do not fit; true when there were some.
        std::function<bool(const std::function<bool(const QString&)>& fits)> unselectFilesUnless;
        std::function<QStringList()> selectedFiles; // the file list's: the slides
    };

    // The slide show panel lies over the whole of the band's one cell. The
    // delay panel shows under toolBar. stopping is the window's request to end
    // its runs, which starting or playing the show takes back.
    SlideShow(QWidget* parent, QGridLayout* band, const QWidget* toolBar, unsigned char& stopping, Window hooks);

    void start();
    void showNextSlide(); // the timer's tick
    void pause();
    void play();
    void next(); // ">>"
    void previous(); // "<<"
    void close();
    void showDelayPanel(); // "  Frame Delay"
    void stopTimer();
    // The show is over: no timer, no slides, no step to take, the delay free.
    void end();

    bool isPlaying() const; // the timer runs
    bool isShowing() const; // started or played, and not ended since
    QString shownSlide() const; // the slide last loaded by the show
    int slideIndex() const; // the slide the next tick shows

    // The Stop button also stops thumbnail runs and pages loading.
    void enableStop(bool enabled);
    // Another run shows the panel for its Stop button; true when the panel was
    // shown already, to be given back to giveBackStop.
    bool lendStop();
    void giveBackStop(bool panelShown);
    void popUpMenu(QPoint at); // the panel shown too; at: in global coordinates
    void addStartItem(QMenu* menu); // "Slides" at the end of menu
    void setPanelColour(const QColor& colour);

signals:
    void stopAsked(); // the panel's Stop button or menu item

private:
    void step(); // what every slide command does first
    void showSlide();

    SlideShowPanel* slideShowPanel = nullptr; // the slide show's controls (hidden until used)
    SlideDelayPanel* slideDelayPanel = nullptr; // the slide delay (hidden until used)
    QListWidget* slideList = nullptr; // hidden
    QTimer* slideTimer = nullptr;
    const QWidget* toolBar;
    unsigned char& stopping;
    Window window;
    QString slideOnShow_; // the slide last loaded by the show
    int slideIndex_ = 0;
    bool slideShowing = false;
    bool stepBack = false;
};
