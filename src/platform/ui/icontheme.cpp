#include "platform/ui/icontheme.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QStandardPaths>
#include <QStringList>

#include <optional>
#include <utility>

namespace platform::ui {

namespace {

class IconWhenUsed final : public QIconEngine {
public:
    explicit IconWhenUsed(QString name) : name_(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return name_; }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("quill-icon-when-used"); }
    QIconEngine* clone() const override
    {
        auto* copy = new IconWhenUsed(name_);
        copy->found_ = found_;
        return copy;
    }

private:
    const QIcon& icon()
    {
        if (!found_)
            found_ = QIcon::fromTheme(name_);
        return *found_;
    }

    QString name_;
    std::optional<QIcon> found_;
};

} // namespace

QIcon themeIconWhenUsed(const QString& name)
{
    return QIcon(new IconWhenUsed(name));
}

void setUpIconTheme(const QString& ownIconFolder)
{
    // The desktop's own choice of theme is not ours: the pictures were chosen
    // from this one, and a look-up that misses it ends in the program's own.
    QIcon::setThemeSearchPaths(QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                         QStringLiteral("icons"),
                                                         QStandardPaths::LocateDirectory));
    QIcon::setThemeName(QStringLiteral("breeze"));
    QIcon::setFallbackSearchPaths({ownIconFolder});
}

} // namespace platform::ui
