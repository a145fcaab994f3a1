// The font tags window of the HTML editor: snippets of font and heading
// markup are put together in a memo and handed to the tag panel as the FONT
// tag.
#pragma once

#include <QWidget>

class InformationDialog;
class MainFrame;
class QPlainTextEdit;
class QPushButton;

class FontTagsDialog : public QWidget {
    Q_OBJECT
public:
    // The tag stored goes to the frame's tag panel.
    FontTagsDialog(MainFrame& frame, InformationDialog* const& information, QWidget* parent = nullptr);

    // Appends a snippet: the opening tag, the placeholder and the closing tag
    // on lines of their own, with a line of one space between them.
    void addSnippet(const QString& opening, const QString& placeholder, const QString& closing);
    // Stores the memo as the FONT tag and opens it in the tag panel; a failed
    // write says so and keeps the window open.
    void storeFontTag();

protected:
    void showEvent(QShowEvent* event) override;

private:
    MainFrame& frame_;
    InformationDialog* const& informationDialog_;
    QPlainTextEdit* tagMemo = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
