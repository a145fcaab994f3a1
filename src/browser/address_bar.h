// The image browser's address row: the web view's steps and home, the address
// box, Go and Stop, the batch list's "+" and the favourites.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class AddressBar : public QWidget {
    Q_OBJECT
public:
    explicit AddressBar(QWidget* parent);

    QString address() const;
    void setAddress(const QString& address);
    void focusAddress();
    // The address box's place in its window, for the drop-down under it.
    QRect addressArea() const;
    void enableWebSteps(); // "<" and ">"
    void enableFavouritesHelp(bool enabled); // "E"

signals:
    void addressEntered(); // Enter in the address box
    void addressEdited();
    void historyAsked(); // the down arrow in the address box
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
};
