/*
 * Runs the clipboard notice through the global form pointer and its public controls: text is put
 * on the clipboard, one button empties it, and another closes the form.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include "app/clpform1.h"
#include "appfixture.h"

TEST_F(AppTest, ClipboardNoticeEmptiesTheClipboardAndCloses)
{
    EXPECT_EQ(clpform1->Label1->text(), "Clipboard in use or Clipboard Format Not availilable");
    QApplication::clipboard()->setText(QStringLiteral("held"));
    ASSERT_EQ(QApplication::clipboard()->text(), "held");

    clpform1->show();
    clpform1->freeButton->click();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    const QMimeData* left = QApplication::clipboard()->mimeData(); // none at all once emptied
    EXPECT_TRUE(!left || left->formats().isEmpty());
    // Emptying the clipboard must not close the form; that is left to closeButton below.
    EXPECT_TRUE(clpform1->isVisible());

    // The clipboard still works afterwards.
    QApplication::clipboard()->setText(QStringLiteral("again"));
    EXPECT_EQ(QApplication::clipboard()->text(), "again");

    clpform1->closeButton->click();
    EXPECT_FALSE(clpform1->isVisible());
}
