// The Text tab: the HTML editor with its templates, tag snippets and colour
// codes, and the hand-overs of both text editors to the rest of the program
// (text drawn onto the page, the document saved, opened, printed and shown in
// a browser, look-ups, the page sent on for e-mail).
#pragma once

#include <QWidget>
#include <functional>

#include "platform/raster/tcolor.h"

class ClipboardUnavailableDialog;
class FontTagsDialog;
class ImageBrowser;
class ImagePage;
class InformationDialog;
struct Settings;
class ScramblerWindow;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class TextFileDialog;

namespace platform {
class RichEdit;
class TextAttributes;
}

// The windows the tab opens or asks, each by its slot in the window table.
struct TextReach {
    ImageBrowser* const& browser; // pages to view, the "Images" tag, the look-ups
    ScramblerWindow* const& imageScrambler; // "Scramble"
    FontTagsDialog* const& fontTags; // the "FONT" tag
    InformationDialog* const& information;
    ClipboardUnavailableDialog* const& clipboardUnavailable;
};

class TextTab : public QWidget {
    Q_OBJECT
public:
    // paneEditor is the rich-text pane's editor, which the pop-up menu and the
    // pane's hand-over buttons work on; saveDialog asks for the name the
    // save question saves under; paintTabShown tells whether the pane is the
    // editor the user works in.
    TextTab(ImagePage& page, const Settings& settings, const TextReach& reach, platform::RichEdit* paneEditor,
            TextFileDialog* saveDialog, std::function<bool()> paintTabShown, QWidget* parent = nullptr);

    // The pane's hand-over buttons on its tool bar, and the text blending box
    // on the Paint tab's text strip.
    void addPaneButtons(QWidget* paneBar, QWidget* paintTextStrip);

    // The editor's text at the program's first show.
    void showStartText();
    // Asks about a changed document: true to go on, false when the caller must
    // stop (Cancel, or the save did not happen).
    bool askToSaveDocument();
    // Save As with the text editors' own dialog; true when the text was written.
    bool saveDocumentAs();
    // Save As in the web page folder, starting from name; true only when the
    // document was written.
    bool saveHtmlAs(const QString& name);
    void openHtmlFile();
    void printHtml();
    // Snippet file of the data folder, or the first user tag when empty.
    void showTag(const QString& name = QString());
    // A font tag just written: shown in the tag panel.
    void showFontTag(const QString& text);
    void openExampleMovieScript();
    void copySelectedText();
    void pasteClipboardText();
    void chooseFont();
    void chooseColor();
    void setWrap(bool on);
    bool wraps() const;
    // The rich-text pane as shown, pasted onto the page.
    void copyPaneToPaint();
    void setTextBlendingDisabled(bool disabled);

signals:
    void showTabRequested();
    void paintTabRequested();
    // The clipboard's picture, as a floating clip on the page.
    void pasteRequested();
    void textBlendChosen(bool on);
    void blendShadeChosen(platform::TColor shade);
    void htmlCopiedToPaint();
    // The pane's caret must not show in the copy a pane button makes.
    void paneFocusAwayRequested();
    void pageForWorkgroup(const QString& address);
    void fadeBackgroundRequested();
    void letterPageRequested();
    void paneSaveAsRequested();
    void hideViewRequested();
    void wrapChanged(bool on);
    void helpRequested(const QString& document);

private:
    void buildTemplateBar();
    void buildTagBar();
    void buildTagPanel();
    void buildColorCodePanel();
    void buildHandoverButtons();
    void buildEditorMenu();
    platform::TextAttributes currentAttributes();
    // True when the template was loaded; a failed load leaves the document.
    bool openTemplate(const QString& name);
    void showInCourier();
    void saveTemplate(const QString& name);
    void saveAsUserTemplate(int n);
    void newFile();
    bool loadTagFile(const QString& file);
    void setTagFile(const QString& file);
    void saveUserTagList();
    void personalizeTag();
    void saveNewTag();
    void testColorCodes();
    // Colours the page's tags, their values and colour codes.
    void colorizeMarkup();
    void copyHtmlToPaint();
    void pasteTextPicture(const QImage& bitmap);
    void viewInBrowser();
    void showInImageBrowser(const QString& address);
    platform::RichEdit* activeTextEditor() const;
    void spellCheckSelection();
    void lookUpSelection();
    void prepareEmailPicture();

    ImagePage& page_;
    const Settings& settings_;
    const TextReach reach_;
    platform::RichEdit* paneEditor_;
    TextFileDialog* saveDialog_;
    std::function<bool()> paintTabShown_;

    platform::RichEdit* htmlEditor = nullptr;
    QLabel* htmlFileName = nullptr;
    QWidget* templateBar = nullptr; // the template buttons, one above another
    QToolButton* newHtmlButton = nullptr;
    QToolButton* examplePage1Button = nullptr;
    QToolButton* examplePage2Button = nullptr;
    QToolButton* examplePage3Button = nullptr;
    QToolButton* movieScriptButton = nullptr;
    QToolButton* userTemplate1Button = nullptr;
    QToolButton* userTemplate2Button = nullptr;
    QToolButton* userTemplate3Button = nullptr;
    QToolButton* userTemplate4Button = nullptr;
    QFrame* tagBar = nullptr;
    QWidget* tabButtons = nullptr; // wraps onto more rows where the tab is narrow
    QToolButton* saveAsTemplateButton = nullptr;
    QMenu* templateMenu = nullptr;
    QToolButton* newHtmlFileButton = nullptr;
    QCheckBox* wrapBox = nullptr;
    QToolButton* fileBrowserButton = nullptr;
    QFrame* tagPanel = nullptr;
    QPlainTextEdit* tagText = nullptr;
    QLabel* tagFile = nullptr; // hidden: the snippet file shown
    QToolButton* personalizeButton = nullptr;
    QToolButton* saveTagButton = nullptr;
    QLineEdit* newTagName = nullptr;
    QComboBox* userTags = nullptr;
    QToolButton* colorLookupButton = nullptr;
    QToolButton* colorizeButton = nullptr;
    QFrame* colorCodePanel = nullptr;
    QLineEdit* backgroundCode = nullptr;
    QLineEdit* foregroundCode = nullptr;
    QGroupBox* backgroundSample = nullptr;
    QLabel* foregroundSample = nullptr;

    QToolButton* paneToPaintButton = nullptr;
    QToolButton* paneToPaintUnblendedButton = nullptr;
    QCheckBox* disableTextBlendingBox = nullptr;
    QToolButton* dictionaryButton = nullptr;
    QToolButton* spellCheckerButton = nullptr;
    QToolButton* scramblePageButton = nullptr;
    QToolButton* emailPictureButton = nullptr;
    QToolButton* fadeBackgroundButton = nullptr;
    QToolButton* letterPageButton = nullptr;
    QLineEdit* copiedWidth = nullptr;  // hidden: the width last copied to Paint
    QLineEdit* copiedHeight = nullptr; // hidden: its height
    QToolButton* htmlToPaintButton = nullptr;
    QToolButton* openHtmlButton = nullptr;
    QToolButton* saveHtmlAsButton = nullptr;
    QToolButton* viewHtmlButton = nullptr;
    QToolButton* printHtmlButton = nullptr;
    QMenu* editorMenu = nullptr; // on both editors: acts on the one in use
};
