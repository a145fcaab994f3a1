// TMyLabelRotate: a label whose caption is turned by any angle around the
// control's centre, with the looks of TLabelStyle.
#pragma once

#include <QColor>
#include <QString>

#include "controls/clickablecontrol.h"
#include "controls/labelstyle.h"

class TMyLabelRotate : public ClickableControl {
    Q_OBJECT
public:
    explicit TMyLabelRotate(QWidget* parent = nullptr);

    // The label's own style; changing it repaints the label.
    TLabelStyle* LabelStyle() const { return labelStyle_; }
    void setLabelStyle(const TLabelStyle& s);
    // Clear: the turned text sits on a box of Color and is drawn without shades.
    bool MyTransparent() const { return myTransparent_; }
    void setMyTransparent(bool v);
    QString Caption() const { return caption_; }
    void setCaption(const QString& v);
    QColor Color() const { return color_; }
    void setColor(const QColor& v);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr double DegToRad = 0.017453292519943295;

    TLabelStyle* labelStyle_;
    bool myTransparent_ = true;
    QString caption_;
    QColor color_;
};
