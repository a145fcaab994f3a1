// A button captioned with a code rather than words says what it does when
// the mouse rests on it.
#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QWidget>

#include "appfixture.h"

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
