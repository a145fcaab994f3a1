// A framed group of radio buttons read and set by the index of the chosen one.
#pragma once

#include <QGroupBox>
#include <QList>

class QRadioButton;

namespace platform {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // -1 when no item is chosen.
    int itemIndex() const;
    void setItemIndex(int index);

signals:
    // Another item was chosen, by the user or by setItemIndex.
    void itemChosen(int index);

private:
    QList<QRadioButton*> buttons_;
};

} // namespace platform
