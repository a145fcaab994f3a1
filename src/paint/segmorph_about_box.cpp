/*
 * Builds a small stay-on-top box with a picture on the left and a title, a line of text and an OK
 * button on the right. The picture starts without an image from here: the owner supplies it
 * through setLogo, and logo reads it back from the same control.
 */
#include "paint/segmorph_about_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"

SegmorphAboutBox::SegmorphAboutBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("segmorphAboutBox"));
    setWindowTitle(QStringLiteral("Segmorph"));
    platform::setStayOnTop(this);
    logoPicture = new platform::ImageControl(this);
    logoPicture->setObjectName(QStringLiteral("logoPicture"));
    logoPicture->setFixedSize(200, 200);

    auto* title = platform::ui::named(new QLabel(tr("Segmorph"), this), QStringLiteral("titleLabel"));
    QFont big = title->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    title->setFont(big);
    auto* purpose = platform::ui::named(new QLabel(tr("Add frames between two segments: the in-between frame "
                                                      "maker of Quillmoor."),
                                                   this),
                                        QStringLiteral("purposeLabel"));
    purpose->setWordWrap(true);
    purpose->setMinimumWidth(180);
    okButton = platform::ui::named(new QPushButton(tr("OK"), this), QStringLiteral("okButton"));
    okButton->setDefault(true);
    // Closing only hides the box, as delete-on-close is not set here, so it can be shown again.
    connect(okButton, &QPushButton::clicked, this, &QWidget::close);

    auto* grid = new QGridLayout(this);
    // The picture spans all three rows, leaving the second column to the title, text and button.
    grid->addWidget(logoPicture, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(title, 0, 1);
    grid->addWidget(purpose, 1, 1, Qt::AlignTop);
    grid->addWidget(okButton, 2, 1, Qt::AlignRight | Qt::AlignBottom);
    // The middle row and right column take the spare space, which keeps the button at the bottom.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    // At least 420 by 220, and larger when a longer translation needs it.
    resize(sizeHint().expandedTo(QSize(420, 220)));
}

const QImage& SegmorphAboutBox::logo() const
{
    return logoPicture->bitmap();
}

void SegmorphAboutBox::setLogo(const QImage& logo)
{
    logoPicture->setBitmap(logo);
}
