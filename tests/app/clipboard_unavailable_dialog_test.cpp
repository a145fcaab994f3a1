#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include "app/clipboard_unavailable_dialog.h"
#include "appfixture.h"
#include "windowcontrol.h"

TEST_F(AppTest, ClipboardNoticeEmptiesTheClipboardAndCloses)
{
    EXPECT_EQ(control<QLabel>(clipboardUnavailableDialog, "messageLabel")->text(), "Clipboard in use or Clipboard Format Not availilable");
    QApplication::clipboard()->setText(QStringLiteral("held"));
    ASSERT_EQ(QApplication::clipboard()->text(), "held");

    clipboardUnavailableDialog->show();
    control<QPushButton>(clipboardUnavailableDialog, "freeButton")->click();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    const QMimeData* left = QApplication::clipboard()->mimeData(); // none at all once emptied
    EXPECT_TRUE(!left || left->formats().isEmpty());
    EXPECT_TRUE(clipboardUnavailableDialog->isVisible());

    // The clipboard still works afterwards.
    QApplication::clipboard()->setText(QStringLiteral("again"));
    EXPECT_EQ(QApplication::clipboard()->text(), "again");

    control<QPushButton>(clipboardUnavailableDialog, "closeButton")->click();
    EXPECT_FALSE(clipboardUnavailableDialog->isVisible());
}
