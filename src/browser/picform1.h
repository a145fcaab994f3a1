// The image browser window. It stays hidden until asked for, but its web view
// is sent to the start page at the first show of the main window.
#pragma once

#include <QWidget>

class QFrame;

namespace platform {
class ImageControl;
class WebView;
}

class Tpicform1 : public QWidget {
    Q_OBJECT
public:
    explicit Tpicform1(QWidget* parent = nullptr);

    QFrame* Panel4 = nullptr;
    QFrame* Panel5 = nullptr;
    platform::ImageControl* Image2 = nullptr; // banner
    platform::ImageControl* Image1 = nullptr; // the program's picture buffer
    QFrame* Panel11 = nullptr;
    platform::WebView* WebBrowser1 = nullptr;

    QString startpage;

    // Navigates the web view; callers show Panel11 and the window themselves.
    void gobrowser(const QString& address);
    void startbrow();
};
