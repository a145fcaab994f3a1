// The image browser window. It stays hidden until asked for, but its web view
// is sent to the start page at the first show of the main window.
#pragma once

#include <QWidget>
#include <optional>

#include "browser/jpegpicture.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QListWidget;
class QToolButton;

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

    // Files of the browser's folder that the service can read.
    QListWidget* FileListBox1 = nullptr;
    QToolButton* SpeedButton3 = nullptr; // stop the thumbnail or slide show process

    // Decode options of a loaded JPEG (hidden).
    QComboBox* PixelFormat = nullptr;
    QComboBox* Scale = nullptr;
    QComboBox* ColorSpace = nullptr;
    QComboBox* Performance = nullptr;
    QCheckBox* ProgressiveDisplay = nullptr;
    QCheckBox* IncrementalDisplay = nullptr;

    // The name of the picture last loaded, as its bitmap would be saved.
    QString curfile = QStringLiteral("TEMP.BMP");

    // Lists the readable pictures of folder in FileListBox1.
    void setFileListFolder(const QString& folder);
    // The selected file of FileListBox1 with its folder; "" when none.
    QString selectedFileListFile() const;

    // --- Picture file service: loads into and saves from Image1 ---
    // An empty FileName loads the file selected in FileListBox1. True when
    // Image1 then holds a picture: a bitmap, or for a GIF the GIF itself.
    bool openthefile(const QString& FileName);
    // Whatever Image1 holds becomes a plain bitmap of the same size.
    void cnvtbit();
    void SetJPEGOptions();
    // Each is true when the file was written; a failure has been shown.
    bool saveasjpg(const QString& FileName); // asks for the quality first
    bool savejpg(const QString& FileName);   // quality 100
    bool saveasgif(const QString& FileName);

    // Navigates the web view; callers show Panel11 and the window themselves.
    void gobrowser(const QString& address);
    void startbrow();

private:
    void buildDecodeOptions();
    void showFileError(const QString& action, const QString& fileName, const QString& reason);

    QString fileListFolder_;
    // A JPEG read into the buffer waits here, undecoded, until cnvtbit draws
    // it with the decode options of the moment.
    std::optional<JpegPicture> bufferJpeg_;
};
