/*
 * Places the frame creator's controls at fixed positions, with the two text boxes in a row above
 * the picture. The window owns them as their parent, and they are public, so other code can read
 * and fill them directly. File names are put together on request from the series name box.
 */
#include "animation/toolfrm.h"

#include <QLabel>
#include <QLineEdit>

#include "animation/framename.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"

TToolfrm::TToolfrm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Toolfrm"));
    setWindowTitle(QStringLiteral("Use Cursor box or polygon to move parts of the image to make animation frames."));
    resize(760, 560);
    platform::setStayOnTop(this);

    targetdir = new QLineEdit(this);
    targetdir->setObjectName(QStringLiteral("targetdir"));
    // Lasts only until the text first changes; from then on the hint repeats the box's text.
    targetdir->setToolTip(QStringLiteral("Directory Path"));
    targetdir->setGeometry(10, 10, 440, 24);
    // The box is often too narrow for a deep folder; its hint shows it whole.
    connect(targetdir, &QLineEdit::textChanged, targetdir, &QLineEdit::setToolTip);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setToolTip(QStringLiteral("Image Frame Name"));
    Edit3->setGeometry(460, 10, 200, 24);
    Label6 = new QLabel(QStringLiteral("transfer name"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->hide();
    Image1 = new platform::ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(10, 44, 740, 506);
}

QString TToolfrm::getzmname(int N) const
{
    // Reads the box at each call, so an edit of the series name affects the next name asked for.
    return Edit3->text() + frameFileName(N);
}
