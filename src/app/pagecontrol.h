// A tab control whose tabs are buttons in rows: where one row is too narrow
// for every tab, the buttons wrap onto another, so no tab is ever out of reach.
#pragma once

#include <QWidget>

class QButtonGroup;
class QStackedWidget;

class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    void addTab(QWidget* page, const QString& caption);
    int count() const;
    QWidget* widget(int index) const;
    int indexOf(const QWidget* page) const;
    QString tabText(int index) const;
    QWidget* currentWidget() const;
    int currentIndex() const;
    void setCurrentWidget(QWidget* page);
    void setCurrentIndex(int index);
    // The least height at this width: the tab buttons in as many rows as the
    // width makes them wrap into, over the largest page's least height.
    int minimumHeightForWidth(int width) const;

signals:
    void currentChanged(int index);

private:
    QWidget* buttons_;
    QButtonGroup* group_;
    QStackedWidget* pages_;
};
