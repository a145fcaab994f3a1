// The options window of the polygon-area operations: what to do with the
// area a special capture just cut.
#pragma once

#include <QDialog>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

class PolygonOptionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit PolygonOptionsWindow(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QFrame* Panel4 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* radioItems = nullptr;
    QFrame* Panel5 = nullptr; // "Steps"
    QSpinBox* SpinEdit2 = nullptr;
    QPushButton* BitBtn1 = nullptr; // "Ok"
    QPushButton* BitBtn2 = nullptr; // "Cancel"
    QPushButton* BitBtn4 = nullptr; // "Paste Clip to File"
    QPushButton* BitBtn3 = nullptr; // hidden: the browser's selected file into the clip

    int itemIndex() const;
    void setItemIndex(int item);

    void BitBtn1Click();
    void BitBtn2Click();
    void RadioGroup1Click();
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent* event) override;
};
