// The font tags window of the HTML editor.
#pragma once

#include <QWidget>

class TFontfrm : public QWidget {
    Q_OBJECT
public:
    explicit TFontfrm(QWidget* parent = nullptr);
};
