// A button captioned with a code rather than words says what it does when
// the mouse rests on it.
#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QWidget>

#include "testwindows.h"
#include "animation/frame_creator.h"
#include "app/main_window.h"
#include "appfixture.h"
#include "browser/image_browser.h"
#include "paint/selected_colors_window.h"

TEST_F(AppTest, EveryCodeCaptionedButtonHasATooltip)
{
    // One or two letters ("M", "MR", "E"), or signs only ("=>>", "<<", "^").
    const QRegularExpression code(QStringLiteral("^([A-Za-z]{1,2}|[^A-Za-z0-9\\s]{1,4})$"));
    QStringList bare;
    int codes = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const QString caption = QString(button->text()).remove(QLatin1Char('&')).trimmed();
            if (QStringList{"OK", "UP", "GO", "NO", "ON"}.contains(caption.toUpper()) || !code.match(caption).hasMatch())
                continue;
            ++codes;
            if (button->toolTip().trimmed().isEmpty())
                bare << window->objectName() + "/" + button->objectName() + " \"" + caption + "\"";
        }
    EXPECT_GT(codes, 20);
    EXPECT_TRUE(bare.isEmpty()) << bare.join('\n').toStdString();
}

// Boxes that stand without a caption say what they hold, and the slide
// steps say which way they go.
TEST_F(AppTest, UncaptionedBoxesAndTheSlideStepsSayWhatTheyAre)
{
    const struct {
        QWidget* window;
        const char* control;
        const char* hint; // "" for any
    } rows[] = {
        {windows().imageBrowser, "nextSlideButton", "Next Slide"},
        {windows().imageBrowser, "previousSlideButton", "Previous Slide"},
        {windows().mainWindow, "size640Button", ""},
        {windows().mainWindow, "captureBoxWidthSpin", ""},
        {windows().mainWindow, "captureBoxHeightSpin", ""},
        {windows().mainWindow, "captureNumberSpin", ""},
        {windows().selectedColors, "colorCountSpin", ""},
        {windows().frameCreator, "slideDelayBox", ""},
        {windows().frameCreator, "slideDelayEdit", ""},
    };
    for (const auto& row : rows) {
        const QWidget* control = row.window->findChild<QWidget*>(QLatin1String(row.control));
        ASSERT_NE(control, nullptr) << row.control;
        if (*row.hint)
            EXPECT_EQ(control->toolTip(), row.hint) << row.control;
        else
            EXPECT_FALSE(control->toolTip().trimmed().isEmpty()) << row.control;
    }
}
