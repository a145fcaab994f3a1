// TLabelStyle: the angle and 3D look of a TMyLabelRotate, reporting every
// change that alters what the label shows.
#pragma once

#include <QColor>
#include <QObject>

enum T3DEffectShort { A3dNormal, A3dResit, A3dRaised, A3dShadowed };

class TLabelStyle : public QObject {
    Q_OBJECT
public:
    explicit TLabelStyle(QObject* parent = nullptr);

    // Degrees 0..359; anything else becomes 0.
    int Angle() const { return angle_; }
    void setAngle(int v);
    T3DEffectShort AStyle3D() const { return style_; }
    void setAStyle3D(T3DEffectShort v);
    QColor AShadeRightBottom() const { return shadeRightBottom_; }
    void setAShadeRightBottom(const QColor& v);
    QColor AShadeLeftTop() const { return shadeLeftTop_; }
    // Ignored while AShadeLTSet holds.
    void setAShadeLeftTop(const QColor& v);
    // Set: the left-top shade is put aside and white is used; cleared: the
    // shade put aside comes back.
    bool AShadeLTSet() const { return shadeLTSet_; }
    void setAShadeLTSet(bool v);
    int AHShadeOffSet() const { return hOffset_; }
    void setAHShadeOffSet(int v);
    int AVShadeOffSet() const { return vOffset_; }
    void setAVShadeOffSet(int v);

    // Takes every value of `other` through the setters.
    void Assign(const TLabelStyle& other);

signals:
    void OnChange();

protected:
    void Changed();

private:
    int angle_ = 0;
    T3DEffectShort style_ = A3dRaised;
    QColor shadeRightBottom_ = QColor(0x80, 0x80, 0x80);
    QColor shadeLeftTop_ = Qt::white;
    QColor savedShadeLeftTop_ = Qt::white;
    bool shadeLTSet_ = false;
    int hOffset_ = 5;
    int vOffset_ = -5;
};
