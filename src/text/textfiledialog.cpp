/*
 * Runs the open or save dialog that the constructor's kind selects and keeps the chosen name; a
 * cancelled dialog returns false and leaves the earlier FileName untouched.
 */
#include "text/textfiledialog.h"

#include "platform/ui/filedialog.h"

bool TextFileDialog::Execute(QWidget* parent)
{
    platform::ui::FileDialogOptions options;
    QString name;
    if (kind_ == Kind::Open) {
        options.readOnly = &ReadOnly;
        name = platform::ui::getOpenFileName(parent, QString(), InitialDir, Filter, nullptr, options);
    } else {
        name = platform::ui::getSaveFileName(parent, QString(), InitialDir, Filter, nullptr, options);
    }
    if (name.isEmpty())
        return false;
    FileName = name;
    return true;
}
