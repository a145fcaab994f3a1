#include "app/information_dialog.h"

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

    Image1 = new platform::ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 462, 167);

    QLabel** labels[] = {&l1, &l2, &l3, &l4, &l5};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("l%1").arg(i + 1));
        label->setGeometry(62, 16 + 16 * i, 310, 16);
        label->setAttribute(Qt::WA_TranslucentBackground);
        *labels[i] = label;
    }

    const struct {
        QToolButton** button;
        const char* name;
        int top;
        int result;
    } buttons[] = {{&b1, "b1", 16, ResultYes}, {&b2, "b2", 44, ResultNo}, {&b3, "b3", 72, ResultCancel}};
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

void InformationDialog::messb(const QString& line1, const QString& line2, const QString& line3,
                       const QString& line4, const QString& line5, int buttons)
{
    const QString lines[] = {line1, line2, line3, line4, line5};
    QLabel* labels[] = {l1, l2, l3, l4, l5};
    for (int i = 0; i < 5; ++i) {
        labels[i]->setText(lines[i]);
        labels[i]->setVisible(!lines[i].isEmpty());
    }
    switch (buttons) {
    case OkOnly:
        b1->setText(QStringLiteral("OK"));
        b2->hide();
        b3->hide();
        break;
    case YesNo:
        b1->setText(QStringLiteral("Yes"));
        b2->setText(QStringLiteral("No"));
        b2->show();
        b3->hide();
        break;
    case YesNoCancel:
        b1->setText(QStringLiteral("Yes"));
        b2->setText(QStringLiteral("No"));
        b3->setText(QStringLiteral("Cancel"));
        b2->show();
        b3->show();
        break;
    default:
        break;
    }
}

int InformationDialog::mbox(const QString& line1, const QString& line2, const QString& line3,
                     const QString& line4, const QString& line5, int buttons)
{
    messb(line1, line2, line3, line4, line5, buttons);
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

void InformationDialog::reject()
{
    done(ResultCancel);
}

void InformationDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        platform::centreOnScreen(this);
    QDialog::showEvent(event);
}
