// Every command that hands a file or folder to the desktop says so when the
// desktop has no program to open it with, naming what it could not open.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>

#include "testwindows.h"
#include "animation/animation_manager.h"
#include "app/help_documents.h"
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "appfixture.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "framecontrol.h"
#include "modalanswers.h"
#include "openedfiles.h"
#include "platform/textfile.h"
#include "windowcontrol.h"

namespace {

// The first line of each message that opens, each answered with its first button.
class Messages {
public:
    // The handler returns true for a window it has dealt with and false for others, which leaves
    // those to an answer primed elsewhere. The text is read before the button is clicked, since
    // the click closes the message.
    Messages()
        : watch_([this](QWidget* modal) {
              if (modal == windows().informationDialog) {
                  said << control<QLabel>(windows().informationDialog, "line1Label")->text() + ' '
                              + control<QLabel>(windows().informationDialog, "line3Label")->text();
                  control<QToolButton>(windows().informationDialog, "okYesButton")->click();
                  return true;
              }
              if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                  said << box->text();
                  box->buttons().constFirst()->click();
                  return true;
              }
              return false;
          })
    {
    }
    // Declared before watch_, so it is constructed earlier and destroyed later than the watch
    // whose handler appends to it.
    QStringList said;

private:
    testenv::ModalWatch watch_;
};

} // namespace

TEST_F(AppTest, EveryCommandThatOpensWithTheDesktopSaysWhenTheDesktopCannot)
{
    QTemporaryDir browsed;
    const QString browsedFolder = QDir(browsed.path()).absolutePath();
    // The image browser's folder list decides which folder the first four commands hand over,
    // although two of them are started from other windows. Setting it here gives them all one
    // known path.
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(browsedFolder);
    const QString tool = folder.file("tool.txt");
    ASSERT_TRUE(platform::writeLines(tool, {"x"}));
    // Links utility 2 to the file, so its button opens the file instead of offering the
    // preferences.
    ASSERT_TRUE(platform::writeLines(PreferencesWindow::linkFile(2), {tool}));

    // Each row pairs a command with the exact path it must hand over and a part of the message it
    // must raise. The commands are kept as functions because the windows are reached in different
    // ways.
    const struct {
        const char* command;
        std::function<void()> run;
        QString handed; // what the desktop is given
        QString said;   // in the message
    } cases[] = {
        {"Launch your file browser", [] { frameControl<QToolButton>("fileManagerButton")->click(); }, browsedFolder,
         "could not open the folder \"" + browsedFolder + "\""},
        {"Animation Manager's File Manager", [] { control<QAction>(windows().animationManager, "fileManagerAction")->trigger(); },
         browsedFolder, "could not open the folder \"" + browsedFolder + "\""},
        {"image browser's File Manager", [] { control<QAction>(windows().imageBrowser, "fileManagerAction")->trigger(); },
         browsedFolder, "could not open the folder \"" + browsedFolder + "\""},
        {"image browser's Folders", [] { control<QToolButton>(windows().imageBrowser, "foldersButton")->click(); },
         browsedFolder, "could not open the folder \"" + browsedFolder + "\""},
        {"HTML editor's File Browser", [] { frameControl<QToolButton>("fileBrowserButton")->click(); },
         folder.file("Web Pages"), "could not open the folder \"" + folder.file("Web Pages") + "\""},
        {"Help Text", [] { showHelpDocument(*windows().mainFrame); }, folder.file("User manual/Contents.html"),
         "\"Contents.html\" is in the manual folder, but no program on this desktop could show it"},
        {"On-line Manual",
         [] {
             // Messages passes over this notice, as it is neither the information dialog nor a
             // QMessageBox, so its answer is primed separately.
             testenv::answerNextModal(QStringLiteral("okButton")); // the notice
             frameControl<QToolButton>("manualButton")->click();
         },
         folder.file("User manual/Contents.html"), "Unable to complete request Contents.html in your manual folder"},
        {"utility button", [] { frameControl<QToolButton>("utility2Button")->click(); }, tool,
         "could not open \"" + tool + "\""},
    };
    for (const auto& c : cases) {
        // Both objects are made anew for each command, so recorded() and said hold nothing from
        // the previous one. They must exist before run(), which may raise the message at once.
        const DesktopOpener noProgram(3);
        Messages messages;
        c.run();
        // The message can also arrive after the command has returned, so the test waits for it.
        // The assertion guards the first() calls below, which need a list that is not empty.
        ASSERT_TRUE(testenv::waitUntil([&] { return !messages.said.isEmpty(); })) << c.command;
        EXPECT_TRUE(messages.said.first().contains(c.said)) << c.command << ": " << messages.said.first().toStdString();
        // Comparing with a list of one also fails if the command tries to open something twice.
        EXPECT_EQ(noProgram.recorded(), QStringList{c.handed}) << c.command;
    }
    // A manual page the desktop could not show is not taken as linked.
    EXPECT_FALSE(frameControl<QCheckBox>("contentsLinkMade")->isChecked());
}

TEST_F(AppTest, DesktopWithoutAnOpenerIsSaidToo)
{
    const QByteArray path = qgetenv("PATH");
    // With a PATH that leads nowhere, the program that would do the opening cannot be found. This
    // differs from the test above, where an opener runs but reports failure.
    qputenv("PATH", "/nonexistent");
    Messages messages;
    frameControl<QToolButton>("fileManagerButton")->click();
    const bool said = testenv::waitUntil([&] { return !messages.said.isEmpty(); });
    // PATH is restored before the assertion, because a failed ASSERT leaves the function at once
    // and later tests in this process would inherit the broken value.
    qputenv("PATH", path);
    ASSERT_TRUE(said);
    EXPECT_TRUE(messages.said.first().contains("could not open the folder")) << messages.said.first().toStdString();
}
