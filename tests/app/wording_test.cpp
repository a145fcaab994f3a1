// Texts name what is true on this desktop, not the programs of another
// platform.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

#include "appfixture.h"
#include "browser/generatedpages.h"

namespace {

// Case is ignored, so the word boundaries around XP are needed: without them the "xp" in a word
// like "Export" would count as a hit.
const QRegularExpression foreign(QStringLiteral("Explorer|Communicator|to Windows|Windows program|Prt Scr|"
                                                "Windows will|\\bXP\\b"),
                                 QRegularExpression::CaseInsensitiveOption);

} // namespace

TEST_F(AppTest, NoWindowNamesAnotherPlatformsPrograms)
{
    // Hits are gathered with the name of their window and reported together, so one run shows them
    // all instead of stopping at the first.
    QStringList found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QStringList texts;
        for (const QLabel* label : window->findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            texts << button->text() << button->toolTip();
        // Actions are searched apart from buttons and labels, as menu texts belong to neither.
        for (const QAction* action : window->findChildren<QAction*>())
            texts << action->text() << action->toolTip();
        for (const QString& text : texts)
            if (text.contains(foreign))
                found << window->objectName() + ": " + text;
    }
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

TEST_F(AppTest, GeneratedPagesNameTheDesktopsScreenshotKey)
{
    const QString line = instructionsLine();
    // The generated line is built as text and sits in no widget, so the search through the windows
    // cannot reach it.
    EXPECT_FALSE(line.contains(foreign)) << line.toStdString();
    EXPECT_TRUE(line.contains("screenshot key"));
    EXPECT_TRUE(line.contains("file manager"));
}
