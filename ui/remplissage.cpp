/*
 * Fills a white region by scanlines. Each seed popped from a stack grows into the whole white run
 * of its row, which is painted at once. The rows just above and below that run then get one seed
 * per white stretch. Painting a run before seeding its neighbours is what ends the loop, since a
 * painted pixel no longer counts as white.
 */
#include "ui/remplissage.h"

#include <vector>

namespace {

constexpr QRgb BLANC = 0xFFFFFF;

// Alpha is ignored: only the red, green and blue bytes decide whether a pixel is white.
bool blanc(const QRgb* ligne, int x) { return (ligne[x] & 0xFFFFFF) == BLANC; }

}  // namespace

void remplir_zone_blanche(QImage& image, QPoint graine, const QColor& couleur)
{
    if (image.isNull() || !image.rect().contains(graine))
        return;
    const QRgb nouvelle = couleur.rgb() | 0xFF000000;
    // Filling white with white would never end.
    if ((nouvelle & 0xFFFFFF) == BLANC)
        return;
    // The scan lines are cast to QRgb below, which needs one 32-bit pixel per entry.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const int largeur = image.width();
    const int hauteur = image.height();
    auto ligne = [&image](int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); };
    if (!blanc(ligne(graine.y()), graine.x()))
        return;

    // Each entry is one white pixel from which a run is spread.
    std::vector<QPoint> pile{graine};
    while (!pile.empty()) {
        const QPoint p = pile.back();
        pile.pop_back();
        QRgb* courante = ligne(p.y());
        // A seed may have been painted by another run after it was pushed.
        if (!blanc(courante, p.x()))
            continue;
        int gauche = p.x();
        while (gauche > 0 && blanc(courante, gauche - 1))
            --gauche;
        int droite = p.x();
        while (droite < largeur - 1 && blanc(courante, droite + 1))
            ++droite;
        for (int x = gauche; x <= droite; ++x)
            courante[x] = nouvelle;
        // One seed per white run just above and just below the filled run.
        for (int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= hauteur)
                continue;
            const QRgb* voisine = ligne(y);
            bool dans_un_segment = false;
            for (int x = gauche; x <= droite; ++x) {
                const bool b = blanc(voisine, x);
                if (b && !dans_un_segment)
                    pile.emplace_back(x, y);
                dans_un_segment = b;
            }
        }
    }
}
