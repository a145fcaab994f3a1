// The text editors' open and save dialogs: their filter, the folder they start
// in, the name last chosen and, for the open dialog, its read-only box.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

class TextFileDialog : public QObject {
    Q_OBJECT
public:
    enum class Kind { Open, Save };
    TextFileDialog(Kind kind, QObject* owner) : QObject(owner), kind_(kind) {}

    QString InitialDir;
    QString Filter = QStringLiteral("Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT");
    QString FileName; // the name last chosen
    bool ReadOnly = false; // the open dialog's read-only box as it was left

    // True when a name was chosen; it is then in FileName.
    bool Execute(QWidget* parent);

private:
    Kind kind_;
};
