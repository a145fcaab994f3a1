/*
 * Checks the notice shown when the clipboard cannot be used: one button empties the clipboard and
 * leaves the notice open, the other closes it. The system clipboard is shared state, so the test
 * puts its own text there first and reads it back.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include "testwindows.h"
#include "app/clipboard_unavailable_dialog.h"
#include "appfixture.h"
#include "windowcontrol.h"

TEST_F(AppTest, ClipboardNoticeEmptiesTheClipboardAndCloses)
{
    auto* messageLabel = control<QLabel>(windows().clipboardUnavailableDialog, "messageLabel");
    ASSERT_NE(messageLabel, nullptr);
    auto* freeButton = control<QPushButton>(windows().clipboardUnavailableDialog, "freeButton");
    ASSERT_NE(freeButton, nullptr);
    auto* closeButton = control<QPushButton>(windows().clipboardUnavailableDialog, "closeButton");
    ASSERT_NE(closeButton, nullptr);
    EXPECT_EQ(messageLabel->text(), "Clipboard in use or Clipboard Format Not availilable");
    // Without text known to be there, an empty clipboard after the click would prove nothing about
    // the button.
    QApplication::clipboard()->setText(QStringLiteral("held"));
    ASSERT_EQ(QApplication::clipboard()->text(), "held");

    windows().clipboardUnavailableDialog->show();
    freeButton->click();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    const QMimeData* left = QApplication::clipboard()->mimeData(); // none at all once emptied
    // Either no data object or one without formats counts as empty; the null check must come
    // first.
    EXPECT_TRUE(!left || left->formats().isEmpty());
    EXPECT_TRUE(windows().clipboardUnavailableDialog->isVisible());

    // The clipboard still works afterwards.
    QApplication::clipboard()->setText(QStringLiteral("again"));
    EXPECT_EQ(QApplication::clipboard()->text(), "again");

    closeButton->click();
    EXPECT_FALSE(windows().clipboardUnavailableDialog->isVisible());
}
