/*
 * Converts colours between QColor and $00BBGGRR values, gives an acquisition code its colour and
 * fills a page's background.
 */
#include "ui/couleurs.h"

#include <QPalette>
#include <QWidget>

QColor couleur_bgr(std::uint32_t bbggrr)
{
    // Red is the low byte: 0x0000FF gives red 255, green 0, blue 0.
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

std::uint32_t valeur_bgr(const QColor& c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

QColor couleur_code_acquisition(const QString& code)
{
    if (code == QLatin1String("EC"))
        return couleur_bgr(COULEUR_EC);
    if (code == QLatin1String("ED") || code == QLatin1String("NA"))
        return couleur_bgr(COULEUR_ED_NA);
    if (code == QLatin1String("AC"))
        return couleur_bgr(COULEUR_AC);
    return QColor();
}

void peindre_fond_page(QWidget* w, std::uint32_t bbggrr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur_bgr(bbggrr));
    w->setPalette(p);
    // Without it, the palette's Window colour is not painted behind the widget.
    w->setAutoFillBackground(true);
}
