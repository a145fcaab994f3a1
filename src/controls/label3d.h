// TLabel3d: a label whose text is drawn raised, sunken or with a drop shadow.
#pragma once

#include <QColor>
#include <QString>

#include "controls/clickablecontrol.h"

enum T3DEffect { Normal3d, Resit3d, Raised3d, Shadowed3d };

class TLabel3d : public ClickableControl {
    Q_OBJECT
public:
    explicit TLabel3d(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& v);
    T3DEffect AStyle3D() const { return style_; }
    void setAStyle3D(T3DEffect v);
    QColor AShadeRightBottom() const { return shadeRightBottom_; }
    void setAShadeRightBottom(const QColor& v);
    QColor AShadeLeftTop() const { return shadeLeftTop_; }
    // Ignored while AShadeLTSet holds.
    void setAShadeLeftTop(const QColor& v);
    int AHShadeOffSet() const { return hOffset_; }
    void setAHShadeOffSet(int v);
    int AVShadeOffSet() const { return vOffset_; }
    void setAVShadeOffSet(int v);
    // Set: the left-top shade is put aside and white is used; cleared: the
    // shade put aside comes back.
    bool AShadeLTSet() const { return shadeLTSet_; }
    void setAShadeLTSet(bool v);
    // Clear: the control is filled with its palette's window colour first.
    bool Transparent() const { return transparent_; }
    void setTransparent(bool v);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename T>
    void assign(T& field, const T& v);

    QString caption_;
    T3DEffect style_ = Normal3d;
    QColor shadeRightBottom_ = QColor(0x80, 0x80, 0x80);
    QColor shadeLeftTop_ = Qt::white;
    QColor savedShadeLeftTop_ = Qt::white;
    int hOffset_ = 5;
    int vOffset_ = -5;
    bool shadeLTSet_ = false;
    bool transparent_ = true;
};
