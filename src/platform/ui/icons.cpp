/*
 * Draws icons from SVG resources when they are painted, in the palette's text colour at that
 * moment. An icon's engine holds just a name; painting works out a size in device pixels, looks in
 * QPixmapCache and renders the SVG on a miss. The program icon goes the same way once for each of
 * its sizes, but keeps the results as plain pixmaps.
 */
#include "platform/ui/icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace qav {
namespace {

class ThemedIconEngine final : public QIconEngine {
public:
    explicit ThemedIconEngine(QString name) : name_(std::move(name)) {}

    QIconEngine* clone() const override { return new ThemedIconEngine(name_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rect is in logical pixels: at a ratio of 2, a 16 by 16 rect fetches a 32 by 32
        // picture, which stays sharp when fitted back into the rect.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const auto group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        const QString colour = QGuiApplication::palette().color(group, QPalette::WindowText).name();
        // With the colour in the key, a change of palette misses the cache and draws anew, so
        // nothing has to be cleared.
        const QString key =
            QString("icon %1 %2 %3x%4").arg(name_, colour).arg(size.width()).arg(size.height());
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = draw(size, colour);
            QPixmapCache::insert(key, picture);
        }
        return picture;
    }

private:
    QPixmap draw(const QSize& size, const QString& colour) const
    {
        QPixmap picture(size);
        // A new QPixmap has undefined contents; this also leaves a clear picture if the file
        // cannot be opened.
        picture.fill(Qt::transparent);
        QFile file(":/icons/" + name_ + ".svg");
        if (file.open(QIODevice::ReadOnly)) {
            QPainter painter(&picture);
            QSvgRenderer(file.readAll().replace("currentColor", colour.toLatin1())).render(&painter);
        }
        return picture;
    }

    QString name_;
};

} // namespace

QIcon themed_icon(const QString& name)
{
    return QIcon(new ThemedIconEngine(name));
}

QIcon program_icon()
{
    QIcon themed = themed_icon("qavmatic");
    QIcon icon; // of fixed sizes, which is what window managers ask for
    // The ratio of 1.0 makes each pixmap exactly that many pixels wide, whatever the screen's
    // scale.
    for (const int size : {16, 32, 48, 64, 128})
        icon.addPixmap(themed.pixmap(QSize(size, size), 1.0));
    return icon;
}

} // namespace qav
