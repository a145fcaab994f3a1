// The movie window of the media player: the movie's picture fills its panel.
// Closing it lets the picture go and stops the player.
#pragma once

#include <QWidget>

class MediaPlayerWindow;
class QFrame;

class MovieWindow : public QWidget {
    Q_OBJECT
public:
    // The media player is asked to refit its picture and told of the close.
    explicit MovieWindow(MediaPlayerWindow* const& player, QWidget* parent = nullptr);

    // Puts the player's picture into videoPanel, where a layout keeps it fitted.
    void placeVideo(QWidget* video);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askForRefit();
    void restoreNormalSize();

    MediaPlayerWindow* const& mediaPlayerWindow_;
    QFrame* videoPanel = nullptr;
};
