// The Script Writer.
#pragma once

#include <QWidget>

// A plain top-level or child widget whose constructor does all its setup.
class TScriptwriterfrm1 : public QWidget {
    Q_OBJECT
public:
    explicit TScriptwriterfrm1(QWidget* parent = nullptr);
};
