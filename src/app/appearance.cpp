/*
 * Registers the embedded assets, then gives the application its font substitutions, default font
 * and style sheet. Registration comes first because the font file and the style sheet are both
 * read from those assets.
 */
#include "app/appearance.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

// Resources of a static library are registered by hand, outside any namespace.
static void initAssets() {
    Q_INIT_RESOURCE(assets);
}

namespace appearance {

void install(QApplication& app) {
    initAssets();
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Fonte1.ttf"));
    // addApplicationFont returns -1 on failure; no substitution is then made, and the name Fonte1
    // is left to Qt's ordinary font matching.
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            QFont::insertSubstitution(QStringLiteral("Fonte1"), families.first());
        }
    }
    QFont::insertSubstitution(QStringLiteral("verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("_sans"), QStringLiteral("DejaVu Sans"));
    QFont base(QStringLiteral("DejaVu Sans"));
    app.setFont(base);
    QFile style(QStringLiteral(":/style/app.qss"));
    if (style.open(QIODevice::ReadOnly)) {
        app.setStyleSheet(QString::fromUtf8(style.readAll()));
    }
}

}  // namespace appearance
