/*
 * Draws the two fixed cross tables as images: competences against knowledge, and competences
 * against activities. Each drawer makes a white image of the table's fixed size. It then draws the
 * frame, grid lines, headings and row labels with a painter confined to an inner block. Only after
 * that block closes does it colour, if asked. `colorier_colonnes` takes each marked column with
 * its colour and row numbers, maps every cell to a seed point through the table's `graine`
 * function, and calls `remplir_zone_blanche` there. Colouring comes after the drawing, because the
 * seed points are chosen to land inside cells bounded by the grid lines just drawn.
 */
#include "fiche/dessin_tableaux_croises.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <utility>

#include "core/constantes_fixes.h"
#include "ui/remplissage.h"

namespace {

// 96 dots per inch, so that font points give the usual screen pixels.
constexpr int POINTS_PAR_METRE = 3780;

QImage image_blanche(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.setDotsPerMeterX(POINTS_PAR_METRE);
    image.setDotsPerMeterY(POINTS_PAR_METRE);
    image.fill(Qt::white);
    return image;
}

// Sharp drawing: no antialiasing for lines or text.
void preparer(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    // Together with the font's `NoAntialias` strategy, this keeps glyphs as well as lines
    // hard-edged.
    p.setRenderHint(QPainter::TextAntialiasing, false);
}

void plume(QPainter& p, int epaisseur, const QColor& couleur = Qt::black)
{
    p.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

void police(QPainter& p, int points, bool gras, const QString& famille = QStringLiteral("Arial"))
{
    QFont f(famille);
    f.setPointSize(points);
    f.setBold(gras);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
}

// Text placed by the top-left corner of its line.
void texte(QPainter& p, int x, int y, const QString& t) { p.drawText(x, y + p.fontMetrics().ascent(), t); }

// Text turned a quarter to the left: it reads upwards from (x, y), its body
// right of x.
void texte_vertical(QPainter& p, int x, int y, const QString& t)
{
    p.save();
    p.translate(x, y);
    p.rotate(-90);
    texte(p, 0, 0, t);
    // Undoes the translation and rotation so later drawing is unaffected.
    p.restore();
}

void colorier_colonnes(QImage& image, const QList<colonne_marquee>& colonnes, QPoint (*graine)(int, int))
{
    // `k` counts from 1, so the seed function receives 1-based column numbers. Row numbers from
    // `c.lignes` are passed through unchanged.
    for (int k = 1; k <= colonnes.size(); ++k) {
        const colonne_marquee& c = colonnes[k - 1];
        // `QColor::fromRgb` on a `QRgb` ignores its alpha byte, so the colour is always opaque.
        const QColor couleur = QColor::fromRgb(QRgb(c.couleur_rgb));
        for (int r : c.lignes)
            remplir_zone_blanche(image, graine(k, r), couleur);
    }
}

}  // namespace

// Column 1, row 1 gives (726, 48), inside the first cell right of the label edge at x = 716 and
// below the line at y = 40. Column 2, row 3 gives (754, 88).
QPoint graine_savoirs(int k, int r) { return {(k - 1) * 28 + 726, (r - 1) * 20 + 48}; }

// Column 14, row 1 gives (960, 190) and column 1 gives (310, 190). Rows are 17 pixels apart,
// starting below the line at y = 180.
QPoint graine_activites(int c, int r) { return {960 - 50 * (14 - c), 190 + 17 * (r - 1)}; }

QImage dessiner_tableau_savoirs(bool colorier)
{
    constexpr int L = LARGEUR_TABLEAU_SAVOIRS;
    constexpr int H = HAUTEUR_TABLEAU_SAVOIRS;
    QImage image = image_blanche(L, H);
    {
        QPainter p(&image);
        preparer(p);
        // Frame.
        plume(p, 3);
        p.setBrush(Qt::NoBrush);
        // Ends at `L - 1` and `H - 1` so the 3-pixel frame stays within the image.
        p.drawRect(0, 0, L - 1, H - 1);
        // Knowledge columns.
        plume(p, 1);
        for (int j = 1; j <= 8; ++j)
            p.drawLine(L - 28 * j, 20, L - 28 * j, H);
        // Headings.
        p.setPen(Qt::black);
        police(p, 10, true);
        texte(p, 320, 10, QStringLiteral("Compétences"));
        texte(p, 800, 5, QStringLiteral("Savoirs"));
        police(p, 8, true);
        for (int k = 0; k <= 7; ++k)
            texte(p, 945 - (8 - k) * 28, 24, QStringLiteral("S") + QString::number(k));
        // Rows.
        plume(p, 1);
        for (int j = 0; j <= 31; ++j)
            p.drawLine(0, H - 20 * j, L, H - 20 * j);
        p.drawLine(716, 20, L, 20);
        // Label column edge and competence groups.
        plume(p, 2);
        p.drawLine(716, 0, 716, H);
        // Thicker lines separate the competence groups.
        for (int y : {40, 60, 140, 220, 340, 500, 600})
            p.drawLine(0, y, L, y);
        // Row labels.
        p.setPen(Qt::black);
        police(p, 8, false);
        const QStringList& intitules = intitules_competences_tableau();
        for (int r = 1; r <= NB_LIGNES_TABLEAUX_FIXES; ++r)
            texte(p, 10, 42 + 20 * (r - 1), intitules.value(r - 1));
        plume(p, 2);
        p.drawLine(37, 40, 37, H);
    }
    if (colorier)
        colorier_colonnes(image, colonnes_savoirs(), &graine_savoirs);
    return image;
}

QImage dessiner_tableau_activites(bool colorier)
{
    constexpr int L = LARGEUR_TABLEAU_ACTIVITES;
    constexpr int H = HAUTEUR_TABLEAU_ACTIVITES;
    QImage image = image_blanche(L, H);
    {
        QPainter p(&image);
        preparer(p);
        // Frame.
        plume(p, 3);
        p.setBrush(Qt::NoBrush);
        p.drawRect(1, 1, L - 2, H - 1);
        // Rows, thicker and across the code column at the competence groups.
        for (int i = 1; i <= 31; ++i) {
            // Group lines are 2 pixels wide and start at x = 0. The others start at 40 and leave
            // the code column uncrossed.
            const bool groupe = i == 3 || i == 8 || i == 16 || i == 22 || i == 26 || i == 30 || i == 31;
            plume(p, groupe ? 2 : 1);
            // Counted up from the bottom: line i is at y = H − 17 × i.
            p.drawLine(groupe ? 0 : 40, H - 17 * i, L, H - 17 * i);
        }
        plume(p, 2);
        p.drawLine(0, 180, L, 180);
        plume(p, 3);
        p.drawLine(L, 35, 300, 35);
        // The four functions.
        p.setPen(QColor(0, 0, 255));
        police(p, 10, true);
        const std::pair<QPoint, QString> fonctions[] = {
            {{360, 3}, QStringLiteral("F1")}, {{330, 16}, QStringLiteral("Préparation")},
            {{510, 3}, QStringLiteral("F2")}, {{485, 16}, QStringLiteral("Installation")},
            {{645, 3}, QStringLiteral("F3")}, {{605, 16}, QStringLiteral("Maintenance")},
            {{805, 3}, QStringLiteral("F4")}, {{770, 16}, QStringLiteral("Organisation")},
        };
        for (const auto& [point, t] : fonctions)
            texte(p, point.x(), point.y(), t);
        // Row labels.
        p.setPen(Qt::black);
        police(p, 8, false);
        const QStringList& intitules = intitules_competences_tableau();
        for (int k = 1; k <= NB_LIGNES_TABLEAUX_FIXES; ++k)
            texte(p, 14, 181 + 17 * (k - 1), intitules.value(k - 1));
        // Function separators and activity columns.
        plume(p, 3);
        // These separators span only the heading band, from 0 to 180.
        for (int x : {700, 600, 450, 300})
            p.drawLine(x, 0, x, 180);
        for (int j = 1; j <= 13; ++j) {
            // Columns are 50 pixels apart from the right edge. j = 5, 7, 10 and 13 (x = L − 250, L
            // − 350, L − 500 and L − 650) are drawn 3 pixels wide.
            plume(p, (j == 5 || j == 7 || j == 10 || j == 13) ? 3 : 1);
            p.drawLine(L - 50 * j, 180, L - 50 * j, H);
        }
        plume(p, 1);
        p.drawLine(40, 180, 40, H);
        // Column headings, reading upwards.
        p.setPen(QColor(0, 0, 128));
        police(p, 8, false);
        texte_vertical(p, 280, 120, QStringLiteral("Activités"));
        const std::pair<int, QString> entetes[] = {
            {302, QStringLiteral("A1-1 Préparer, intégrer,")},
            {313, QStringLiteral("        assembler, raccorder")},
            {324, QStringLiteral("        le matériel")},
            {361, QStringLiteral("A1-2 Intégrer les logiciels")},
            {422, QStringLiteral("A1-3 Tester et valider")},
            {461, QStringLiteral("A2-1 Participer à la")},
            {472, QStringLiteral("          préparation sur site")},
            {501, QStringLiteral("A2-2 Mettre en place")},
            {512, QStringLiteral("        raccorder, tester et")},
            {523, QStringLiteral("        valider les supports de")},
            {534, QStringLiteral("        transmission")},
            {551, QStringLiteral("A2-3 Mettre en place les")},
            {562, QStringLiteral("          équipements,les")},
            {573, QStringLiteral("          logiciels, paramétrer,")},
            {584, QStringLiteral("          tester et valider ")},
            {611, QStringLiteral("A3-1 Effectuer la")},
            {622, QStringLiteral("          maintenance")},
            {633, QStringLiteral("          préventive")},
            {661, QStringLiteral("A3-2 Effectuer la")},
            {672, QStringLiteral("          maintenance")},
            {683, QStringLiteral("          corrective")},
            {702, QStringLiteral("A4-1 Réaliser la prise en")},
            {713, QStringLiteral("          charge du matériel")},
            {751, QStringLiteral("A4-2 S'informer et se")},
            {762, QStringLiteral("          documenter")},
            {801, QStringLiteral("A4-3 Participer à la relation")},
            {812, QStringLiteral("          clientèle")},
            {851, QStringLiteral("A4-4 Respecter les")},
            {862, QStringLiteral("          obligations légales")},
            {873, QStringLiteral("          et réglementaires")},
            {901, QStringLiteral("A4-5 Participer à la gestion")},
            {912, QStringLiteral("          de son activité")},
        };
        // Every heading starts at y = 174, just above the line at 180, and reads upwards.
        // Continuation lines sit about 11 pixels to the right of their first line.
        for (const auto& [x, t] : entetes)
            texte_vertical(p, x, 174, t);
        // Title.
        p.setPen(Qt::black);
        police(p, 10, true);
        texte(p, 10, 10, QStringLiteral("Tableau croisé compétences - activités"));
    }
    if (colorier)
        colorier_colonnes(image, colonnes_activites(), &graine_activites);
    return image;
}
