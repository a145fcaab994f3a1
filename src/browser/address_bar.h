// The image browser's address row: the web view's steps and home, the address
// box, Go and Stop, the batch list's "+" and the favourites; and the drop-down
// of typed addresses that the down arrow opens under the address box.
#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QToolButton;

class AddressBar : public QWidget {
    Q_OBJECT
public:
    // parent lies in the window already: the drop-down is made over that window.
    explicit AddressBar(QWidget* parent);

    QString address() const;
    void setAddress(const QString& address);
    void enableWebSteps(); // "<" and ">"
    void enableFavouritesHelp(bool enabled); // "E"

signals:
    // Enter in the address box, once the address is on top of the history.
    void addressEntered(const QString& address);
    void addressEdited();
    void backAsked();
    void nextAsked();
    void refreshAsked();
    void homeAsked();
    void goAsked();
    void stopAsked();
    void setHomeAsked();
    void addToBatchAsked();
    void favouritesAsked();
    void addFavouriteAsked();
    void favouritesHelpAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* webBackButton = nullptr;
    QToolButton* webNextButton = nullptr;
    QToolButton* refreshPageButton = nullptr; // "Reload the contents of the browser page"
    QToolButton* homeButton = nullptr;
    QLineEdit* addressBox = nullptr;
    QToolButton* goButton = nullptr;
    QToolButton* stopButton = nullptr;
    QToolButton* setHomeButton = nullptr;
    QToolButton* addToBatchButton = nullptr; // adds the address box's picture to the batch list
    QToolButton* favouritesButton = nullptr;
    QToolButton* addFavouriteButton = nullptr; // "<<= Add to"
    QToolButton* editFavouritesButton = nullptr; // "E": how to edit the favourites
    // The drop-down of typed addresses under the address box (hidden); it lies
    // over the window, so it is the window's child, not the row's.
    QPlainTextEdit* addressHistory = nullptr;

    void focusAddress();
    // The address box's place in its window, for the drop-down under it.
    QRect addressArea() const;
    void enterAddress();
    bool saveToHistory(const QString& address); // false when the history could not be written
    void openAddressHistory(); // opens the drop-down
    void pickHistoryLine();
    void closeAddressHistory(bool clear);
    bool addressBoxEvent(QObject* watched, QEvent* event);
};
