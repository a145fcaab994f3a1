#include "platform/ui/icontheme.h"
#include "platform/localfiles.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace platform::ui {

namespace {

// Whether the theme is installed where the look-up searches now. Asked for
// every button as windows lay themselves out, so the answer is kept until the
// theme or its search paths change.
bool themeInstalled()
{
    static QStringList checkedFor;
    static bool installed = false;
    const QStringList key = QIcon::themeSearchPaths() << QIcon::themeName();
    if (key != checkedFor) {
        checkedFor = key;
        installed = std::any_of(key.cbegin(), key.cend() - 1, [](const QString& folder) {
            return platform::localPathExists(folder + QLatin1Char('/') + QIcon::themeName() + QStringLiteral("/index.theme"));
        });
    }
    return installed;
}

bool ownPictureExists(const QString& name)
{
    const QStringList folders = QIcon::fallbackSearchPaths();
    return std::any_of(folders.cbegin(), folders.cend(), [&name](const QString& folder) {
        return platform::localPathExists(folder + QLatin1Char('/') + name + QStringLiteral(".svg"))
               || platform::localPathExists(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    });
}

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
    // Layouts ask this of every button, also of those nobody will see soon.
    // With the theme installed its pictures are taken to be there (the names
    // used were chosen from it), so the search waits for the first drawing.
    bool isNull() override
    {
        if (!found_ && (themeInstalled() || ownPictureExists(name_)))
            return false;
        return icon().isNull();
    }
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

// The style's own arrows for a bar too narrow for its entries are pictures
// whose first reading loads every picture format the system has; the theme
// has the same arrows as drawings.
class ThemeArrowsStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
            const QIcon arrows = themeIconWhenUsed(icon == SP_ToolBarHorizontalExtensionButton
                                                       ? QStringLiteral("arrow-right-double")
                                                       : QStringLiteral("arrow-down-double"));
            if (!arrows.isNull())
                return arrows;
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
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
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setStyle(new ThemeArrowsStyle);
}

} // namespace platform::ui
