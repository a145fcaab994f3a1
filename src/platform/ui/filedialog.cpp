/*
 * Asks the user for a file to open or save, through one function that both public calls share. It
 * first takes an answer from a process-wide queue when one waits there; otherwise it builds a Qt
 * dialog, runs it and reads back the file, the filter and the read-only box. Both ways end in the
 * same step, which returns an absolute path and may move the current folder. On Cancel the
 * caller's filter index and read-only flag stay as they were.
 */
#include "platform/ui/filedialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QQueue>

#include "platform/startfolder.h"
#include "platform/ui/filefilter.h"
#include "platform/localfiles.h"

namespace platform::ui {

namespace {

struct PrimedAnswer {
    QString path;
    // A value of 0 or less leaves the caller's index alone.
    int filterIndex;
    bool readOnly;
};

QQueue<PrimedAnswer>& primed()
{
    static QQueue<PrimedAnswer> answers;
    return answers;
}

QString bareSuffix(const QString& suffix)
{
    return suffix.startsWith('.') ? suffix.mid(1) : suffix;
}

QString withDefaultSuffix(const QString& path, const QString& suffix)
{
    const QString bare = bareSuffix(suffix);
    // Any dot in the file name counts as an extension: with "bmp", "pic" becomes "pic.bmp" while
    // "pic.v2" stays as it is. Dots in folder names do not count, as only the last part of the
    // path is looked at.
    if (bare.isEmpty() || QFileInfo(path).fileName().contains('.'))
        return path;
    return path + '.' + bare;
}

// Without its dot; filterIndex is the type the user has selected.
QString defaultSuffixFor(const QString& filterSpec, int filterIndex, const FileDialogOptions& options)
{
    // When the chosen type names no extension, as "*.*" does, the result is empty; defaultSuffix
    // is not tried in its place.
    return options.suffixOfChosenType ? firstExtensionAt(filterSpec, filterIndex)
                                      : bareSuffix(options.defaultSuffix);
}

QString accepted(const QString& path, const FileDialogOptions& options)
{
    const QFileInfo info(path);
    if (options.changeCurrentFolder)
        setCurrentLocalFolder(info.absolutePath());
    return info.absoluteFilePath();
}

void placeAt(QFileDialog& dialog, const QString& initialDirOrName)
{
    // A bare or relative name is taken from where the user works, not from a
    // folder the program happens to run in.
    const QString start = userStartFolder();
    if (initialDirOrName.isEmpty()) {
        dialog.setDirectory(start);
        return;
    }
    const QFileInfo given(initialDirOrName);
    // A relative name is joined to the start folder before it is tested: "out/pic.bmp" with a
    // start of "/home/u" opens "/home/u/out" and proposes "pic.bmp", unless that path is itself a
    // folder.
    const QFileInfo info = given.isRelative() ? QFileInfo(QDir(start), initialDirOrName) : given;
    if (info.isDir()) {
        dialog.setDirectory(info.absoluteFilePath());
        return;
    }
    dialog.setDirectory(info.absolutePath());
    const QString name = info.fileName();
    // A pattern such as "*.bmp" has done its work by choosing the folder; selected as a file, it
    // would be proposed as a literal name.
    if (!name.contains('*') && !name.contains('?'))
        dialog.selectFile(name);
}

QString run(bool save, QWidget* parent, const QString& title, const QString& initialDirOrName,
            const QString& filterSpec, int* filterIndex, const FileDialogOptions& options)
{
    if (!primed().isEmpty()) {
        // The answer is used up whatever it says, a Cancel included, so that answers and calls
        // stay in step.
        const PrimedAnswer answer = primed().dequeue();
        if (answer.path.isEmpty())
            return {};
        if (filterIndex && answer.filterIndex > 0)
            *filterIndex = answer.filterIndex;
        if (options.readOnly)
            *options.readOnly = answer.readOnly;
        // The suffix follows the answer's filter, then the caller's starting index, then 1. With
        // suffixOfChosenType, an answer of "pic" and filter 2 under "BMP|*.bmp|JPEG|*.jpg" gives
        // "pic.jpg".
        const int chosen = answer.filterIndex > 0 ? answer.filterIndex : filterIndex ? *filterIndex : 1;
        return accepted(withDefaultSuffix(answer.path, defaultSuffixFor(filterSpec, chosen, options)), options);
    }

    QFileDialog dialog(parent, title);
    // The read-only box below needs a layout it can be added to, which only Qt's own dialog
    // offers.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    dialog.setDefaultSuffix(defaultSuffixFor(filterSpec, filterIndex ? *filterIndex : 1, options));
    // The suffix set above belongs to the starting filter, so it is replaced whenever the user
    // picks another type. The lambda may hold references because the dialog ends with this call.
    if (options.suffixOfChosenType)
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, &filterSpec, &options](const QString& nameFilter) {
                             dialog.setDefaultSuffix(
                                 defaultSuffixFor(filterSpec, filterIndexOf(filterSpec, nameFilter), options));
                         });
    const QStringList filters = qtNameFilters(filterSpec);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(nameFilterAt(filterSpec, filterIndex ? *filterIndex : 1));
    }
    placeAt(dialog, initialDirOrName);
    QCheckBox* readOnlyBox = nullptr;
    if (options.readOnly && !save) {
        // Qt's own dialog lays its controls out in a grid: the box goes below.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            readOnlyBox = new QCheckBox(QObject::tr("Open as &read-only"), &dialog);
            readOnlyBox->setObjectName(QStringLiteral("readOnly"));
            grid->addWidget(readOnlyBox, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The box exists only when options.readOnly is set, so the pointer needs no second test here.
    if (readOnlyBox)
        *options.readOnly = readOnlyBox->isChecked();
    const QString path = dialog.selectedFiles().first();
    if (path.isEmpty())
        return {};
    if (filterIndex) {
        // The filter is found again by its text; 0 means no match, and the caller's index is then
        // kept.
        const int chosen = filterIndexOf(filterSpec, dialog.selectedNameFilter());
        if (chosen > 0)
            *filterIndex = chosen;
    }
    return accepted(path, options);
}

} // namespace

QString getOpenFileName(QWidget* parent, const QString& title, const QString& initialDirOrName,
                        const QString& filterSpec, int* filterIndex, const FileDialogOptions& options)
{
    return run(false, parent, title, initialDirOrName, filterSpec, filterIndex, options);
}

QString getSaveFileName(QWidget* parent, const QString& title, const QString& initialDirOrName,
                        const QString& filterSpec, int* filterIndex, const FileDialogOptions& options)
{
    return run(true, parent, title, initialDirOrName, filterSpec, filterIndex, options);
}

void primeFileDialog(const QString& path, int filterIndex, bool readOnly)
{
    primed().enqueue({path, filterIndex, readOnly});
}

int primedFileDialogCount()
{
    return int(primed().size());
}

void clearPrimedFileDialogs()
{
    primed().clear();
}

} // namespace platform::ui
