/*
 * Shows up to five lines of text and turns the button pressed into an answer code. Each button
 * closes the box through done() with its modal result, and mbox translates that after exec()
 * returns: 6 becomes 0, 7 becomes 2 and 2 becomes 3. One box can be used again and again, because
 * setMessage resets the lines and, for a known set, the buttons before each question.
 */
#include "app/information_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>

#include "platform/imagecontrol.h"
#include "platform/screenplace.h"

namespace {

// The modal results the buttons give.
enum { ResultCancel = 2, ResultYes = 6, ResultNo = 7 };

} // namespace

InformationDialog::InformationDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("informationDialog"));
    setWindowTitle(QStringLiteral("INFORMATION"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::setStayOnTop(this);
    setFixedSize(462, 167);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    // Made before the labels and buttons because later siblings lie on top; created last, it would
    // cover them.
    backgroundImage = new platform::ImageControl(this);
    backgroundImage->setObjectName(QStringLiteral("backgroundImage"));
    backgroundImage->setGeometry(0, 0, 462, 167);

    // Addresses of the members, so that the loop can store each new label in its own field.
    QLabel** labels[] = {&line1Label, &line2Label, &line3Label, &line4Label, &line5Label};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("line%1Label").arg(i + 1));
        // The tops run 16, 32, 48, 64, 80, one label height apart.
        label->setGeometry(62, 16 + 16 * i, 310, 16);
        label->setAttribute(Qt::WA_TranslucentBackground);
        *labels[i] = label;
    }

    const struct {
        QToolButton** button;
        const char* name;
        int top;
        int result;
    } buttons[] = {{&okYesButton, "okYesButton", 16, ResultYes},
                   {&noButton, "noButton", 44, ResultNo},
                   {&cancelButton, "cancelButton", 72, ResultCancel}};
    for (const auto& b : buttons) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(b.name));
        button->setGeometry(392, b.top, 56, 24);
        const int result = b.result;
        connect(button, &QToolButton::clicked, this, [this, result] { done(result); });
        *b.button = button;
    }
    platform::centreOnScreen(this);
}

void InformationDialog::setMessage(const QString& line1, const QString& line2, const QString& line3,
                       const QString& line4, const QString& line5, int buttons)
{
    const QString lines[] = {line1, line2, line3, line4, line5};
    QLabel* labels[] = {line1Label, line2Label, line3Label, line4Label, line5Label};
    for (int i = 0; i < 5; ++i) {
        labels[i]->setText(lines[i]);
        // The positions are fixed, so an empty line leaves a gap and the lines below do not move
        // up.
        labels[i]->setVisible(!lines[i].isEmpty());
    }
    switch (buttons) {
    case OkOnly:
        okYesButton->setText(QStringLiteral("OK"));
        noButton->hide();
        cancelButton->hide();
        break;
    case YesNo:
        okYesButton->setText(QStringLiteral("Yes"));
        noButton->setText(QStringLiteral("No"));
        noButton->show();
        cancelButton->hide();
        break;
    case YesNoCancel:
        okYesButton->setText(QStringLiteral("Yes"));
        noButton->setText(QStringLiteral("No"));
        cancelButton->setText(QStringLiteral("Cancel"));
        noButton->show();
        cancelButton->show();
        break;
    default:
        break;
    }
}

int InformationDialog::mbox(const QString& line1, const QString& line2, const QString& line3,
                     const QString& line4, const QString& line5, int buttons)
{
    setMessage(line1, line2, line3, line4, line5, buttons);
    // Tested after setMessage so that an open box already shows the new text; a second exec() on
    // it must not be started.
    if (isVisible())
        return -1;
    switch (exec()) {
    case ResultYes:
        return 0;
    case ResultNo:
        return 2;
    case ResultCancel:
        return 3;
    default:
        return -1;
    }
}

// QDialog's own reject would end with 0, which mbox would report as -1, the answer for a box
// already open. With OkOnly, too, closing the box this way gives 3.
void InformationDialog::reject()
{
    done(ResultCancel);
}

void InformationDialog::keyPressEvent(QKeyEvent* event)
{
    // The Enter key of the number pad arrives with KeypadModifier set, so that modifier has to
    // pass as well.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // Pressing the button by code takes the same path as a mouse click, so the result is
            // ResultYes in every button set.
            okYesButton->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void InformationDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        platform::centreOnScreen(this);
    QDialog::showEvent(event);
}
