/*
 * Shows and prints a table of correspondence between the competences of the two diplomas named in
 * TITRE. On screen, a disabled four-column text grid with fixed column widths is filled from
 * table_correspondance() at each show and centred above its print button; moveEvent repeats the
 * sizing for frames that arrive late. Printing picks a landscape printer and hands the painter to
 * dessiner_tableau_correspondance. That function scales the screen measures to the printer, widens
 * the code columns, measures each row and splits the rows into pages with pages_tableau, repeating
 * the title and header row on each page.
 */
#include "tp/tableau_correspondance.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/table_correspondance.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/grille_texte.h"
#include "ui/impression.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"
#include "ui/taille_fixe.h"

TForm42* Form42 = nullptr;

namespace {

const QString TITRE =
    QStringLiteral("Tableau de correspondance entre les compétences du BEP SEN et du BAC PRO SEN");

// On-screen measures of the grid, in pixels.
constexpr std::array<int, 4> LARGEURS{30, 460, 30, 460};
constexpr int HAUTEUR_LIGNE = 20;
// The sum of LARGEURS (980); the print scale and width are derived from it.
constexpr int LARGEUR_TOTALE = 30 + 460 + 30 + 460;
// Grid row 0 is the fixed header, filled from table row 0 like the rest.
constexpr int NB_LIGNES_GRILLE = NB_LIGNES_CORRESPONDANCE + 1;

constexpr int LARGEUR_FENETRE = 1021;
constexpr int HAUTEUR_FENETRE = 575;
constexpr int HAUT_GRILLE = 16;
constexpr std::uint32_t COULEUR_CADRE = 0xFF0000;  // blue

// Room kept under the title and inside the cells, in screen pixels.
constexpr int ECART_TITRE = 12;
constexpr int MARGE_CELLULE = 3;
constexpr int DPI_ECRAN_PAR_DEFAUT = 96;

// std::lround rounds halves away from zero.
int arrondi(double v) { return int(std::lround(v)); }

}  // namespace

TForm42::TForm42(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm42);
    setWindowTitle(TITRE);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    fixer_taille_exterieure(this, QSize(LARGEUR_FENETRE, HAUTEUR_FENETRE));
    construire_grille();
    construire_bouton();
    disposer();
    if (!Form42)
        Form42 = this;
    enregistrer_page(this);
}

TForm42::~TForm42()
{
    // Clearing the global only when it points here lets afficher_tableau_correspondance do nothing
    // rather than use a destroyed dialog.
    if (Form42 == this)
        Form42 = nullptr;
}

void TForm42::construire_grille()
{
    grille = new GrilleTexte(this);
    grille->setObjectName(QStringLiteral("StringGrid1"));
    grille->definir_nombre_colonnes(int(LARGEURS.size()));
    grille->definir_nombre_lignes(NB_LIGNES_GRILLE);
    grille->definir_lignes_fixes(1);
    grille->definir_colonnes_fixes(0);
    grille->definir_hauteur_ligne_defaut(HAUTEUR_LIGNE);
    for (int c = 0; c < int(LARGEURS.size()); ++c)
        grille->definir_largeur_colonne(c, LARGEURS[c]);
    grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A table to read: no cell is shown as the current one.
    grille->definir_dessin_cellule([](const EtatCellule& e, StyleCellule& s) {
        if (e.selectionnee && !e.fixe) {
            s.fond = Qt::white;
            s.couleur_texte = Qt::black;
        }
    });
    // Sized to hold every row and column, with scroll bars off, so the whole table shows at once.
    grille->resize(grille->taille_totale());
    grille->setEnabled(false);
}

void TForm42::construire_bouton()
{
    bouton_imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    bouton_imprimer->setObjectName(QStringLiteral("Button1"));
    bouton_imprimer->setAutoDefault(false);
    bouton_imprimer->resize(97, 25);
    connect(bouton_imprimer, &QPushButton::clicked, this, [this] { imprimer(); });
}

void TForm42::disposer()
{
    // The grid centred across the window, the button centred below it.
    grille->move(std::max(1, (width() - grille->width()) / 2), HAUT_GRILLE);
    const QRect g = grille->geometry();
    // QRect::bottom() is the grid's last pixel row, hence the +1s; the button is centred in the
    // space left below, at least 2 pixels down.
    const int reste = height() - g.bottom() - 1;
    bouton_imprimer->move(g.left(), g.bottom() + 1 + std::max(2, (reste - bouton_imprimer->height()) / 2));
}

void TForm42::remplir()
{
    const QList<QStringList>& table = table_correspondance();
    // A table row shorter than four leaves its remaining cells as they were.
    for (int r = 0; r < int(table.size()); ++r)
        for (int c = 0; c < int(table[r].size()); ++c)
            grille->definir_cellule(c, r, table[r][c]);
}

void TForm42::showEvent(QShowEvent* e)
{
    // Filled before the base show so that the first paint already has the text.
    remplir();
    QDialog::showEvent(e);
    fixer_taille_exterieure(this, QSize(LARGEUR_FENETRE, HAUTEUR_FENETRE));
    disposer();
}

void TForm42::moveEvent(QMoveEvent* e)
{
    // Some window managers give the frame only after the window is shown.
    QDialog::moveEvent(e);
    fixer_taille_exterieure(this, QSize(LARGEUR_FENETRE, HAUTEUR_FENETRE));
    disposer();
}

void TForm42::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
    const QRect g = grille->geometry();
    p.setPen(QPen(couleur_bgr(COULEUR_CADRE), 1));
    p.setBrush(Qt::NoBrush);
    // The frame starts one pixel outside the grid; with a 1-pixel pen, a width and height larger
    // by one put its right and bottom lines one pixel past the grid too.
    p.drawRect(QRect(g.x() - 1, g.y() - 1, g.width() + 1, g.height() + 1));
}

bool TForm42::imprimer()
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (!impression::choisir_imprimante_paysage(imprimante, this))
        return false;
    imprimante.setDocName(TITRE);
    QPainter p;
    if (!impression::commencer_impression(p, imprimante))
        return false;
    // The screen's logical DPI sets the scale; the lambda begins each further page, and a false
    // return stops the printing.
    dessiner_tableau_correspondance(p, logicalDpiX(), [&] { return imprimante.newPage(); });
    p.end();
    return true;
}

void afficher_tableau_correspondance()
{
    // Does nothing when no dialog exists.
    if (Form42)
        dialogues::executer(Form42);
}

// Greedy split: a row opens a new page when it does not fit the space left, unless the current
// page is still empty, so a row taller than a page gets a page of its own. Each page has place
// minus the header. Rows are numbered from 1 to match table rows after the header. Heights {50,
// 50, 50} with header 20 and place 120: rows 1 and 2 fill page 1's 100, and row 3 starts page 2.
QList<QList<int>> pages_tableau(const QList<int>& hauteurs_lignes, int hauteur_entete, int place)
{
    QList<QList<int>> pages;
    int libre = 0;
    for (int i = 0; i < int(hauteurs_lignes.size()); ++i) {
        const int h = hauteurs_lignes[i];
        if (pages.isEmpty() || (h > libre && !pages.last().isEmpty())) {
            pages.append(QList<int>());
            libre = place - hauteur_entete;
        }
        pages.last().append(i + 1);
        libre -= h;
    }
    return pages;
}

int dessiner_tableau_correspondance(QPainter& p, int dpi_ecran, const std::function<bool()>& nouvelle_page)
{
    QPaintDevice* page = p.device();
    // With no device there is nothing to draw, and 0 pages are reported.
    if (!page)
        return 0;
    // A DPI of zero or less falls back to 96.
    const int ecran = dpi_ecran > 0 ? dpi_ecran : DPI_ECRAN_PAR_DEFAUT;
    const int largeur_page = page->width();
    const int hauteur_page = page->height();

    // Screen measures brought to the printer's resolution, smaller only when
    // the table would be wider than the printable width.
    const double fx_nominal = double(page->logicalDpiX()) / ecran;
    const double fy_nominal = double(page->logicalDpiY()) / ecran;
    // The line width is about one screen pixel in device pixels, never less than 1.
    const int trait = std::max(1, arrondi(fx_nominal));
    const int largeur_utile = largeur_page - 2 * trait - 1;
    // Never above 1: at 600 dpi against 96, fx_nominal is 6.25 and the grid is 6125 device pixels
    // wide; with 5000 usable pixels the reduction is about 0.816.
    const double reduction = std::min(1.0, double(largeur_utile) / (LARGEUR_TOTALE * fx_nominal));
    const double fx = fx_nominal * reduction;
    // The same reduction applies to heights, so rows shrink in step with columns.
    const double fy = fy_nominal * reduction;

    const int marge_x = arrondi(MARGE_CELLULE * fx);
    const int marge_y = arrondi(MARGE_CELLULE * fy);

    QFont police = QApplication::font();
    double points = police.pointSizeF();
    if (points <= 0)
        points = police.pixelSize() > 0 ? police.pixelSize() * 72.0 / ecran : 9.0;
    police.setPointSizeF(points * reduction);
    QFont police_entete = police;
    police_entete.setBold(true);

    const QList<QStringList>& table = table_correspondance();
    // The table keeps the grid's width; the code columns widen to show their
    // codes whole, the statement columns give up what they take.
    const int largeur_table = std::min(largeur_utile, arrondi(LARGEUR_TOTALE * fx));
    int largeur_code = arrondi(LARGEURS[0] * fx);
    const QFontMetrics mesures_codes(police, page);
    for (const QStringList& ligne : table)
        for (int c : {0, 2})
            largeur_code = std::max(largeur_code, mesures_codes.horizontalAdvance(ligne[c]) + 2 * marge_x + 2 * trait);
    // A code column takes at most a quarter of the table, so the two statement columns keep at
    // least half between them.
    largeur_code = std::min(largeur_code, largeur_table / 4);
    // Integer division can leave one pixel of the table width unused: (5001 - 600) / 2 gives 2200
    // per column.
    const int largeur_enonce = (largeur_table - 2 * largeur_code) / 2;
    const std::array<int, 4> largeurs{largeur_code, largeur_enonce, largeur_code, largeur_enonce};
    std::array<int, 5> bords{};  // left edge of each column, then the table's right edge
    for (int c = 0; c < 4; ++c)
        bords[c + 1] = bords[c] + largeurs[c];
    // Centred on the page, but never closer to the left edge than one line width.
    const int gauche = std::max(trait, (largeur_page - bords[4]) / 2);

    // Each row as high as its tallest cell, statements wrapped in their column.
    auto hauteur = [&](int r) {
        const QFontMetrics mesures(r == 0 ? police_entete : police, page);
        int h = arrondi(HAUTEUR_LIGNE * fy);
        for (int c = 0; c < 4; ++c) {
            // The 2^20-high box leaves the measured height unbounded; only the statement columns
            // wrap.
            const QRect zone(0, 0, std::max(1, largeurs[c] - 2 * marge_x), 1 << 20);
            const int drapeaux = (c == 1 || c == 3) ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
            // A row is never lower than the scaled screen row height.
            h = std::max(h, mesures.boundingRect(zone, drapeaux, table[r][c]).height() + 2 * marge_y);
        }
        return h;
    };
    QList<int> hauteurs;
    // hauteurs holds table row r at index r - 1, the numbering pages_tableau returns.
    for (int r = 1; r < int(table.size()); ++r)
        hauteurs.append(hauteur(r));
    const int hauteur_entete = hauteur(0);

    QFont police_titre(QStringLiteral("Times New Roman"), 12);
    police_titre.setBold(true);
    // Top of the table on each page: 100 device pixels, one line of the title font and the scaled
    // gap.
    const int haut_tableau = 100 + QFontMetrics(police_titre, page).height() + arrondi(ECART_TITRE * fy);

    auto dessiner_ligne = [&](int r, int y, int h) {
        const bool entete = r == 0;
        p.setFont(entete ? police_entete : police);
        for (int c = 0; c < 4; ++c) {
            const QRect cellule(gauche + bords[c], y, largeurs[c], h);
            if (entete)
                p.fillRect(cellule, GrilleTexte::couleur_face_bouton());
            p.setPen(QPen(Qt::black, trait));
            p.drawRect(cellule);
            const QRect zone = cellule.adjusted(marge_x, marge_y, -marge_x, -marge_y);
            int drapeaux = Qt::AlignVCenter;
            if (entete || c == 0 || c == 2)
                drapeaux |= Qt::AlignHCenter;
            else
                drapeaux |= Qt::AlignLeft;
            drapeaux |= (c == 1 || c == 3) ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
            p.drawText(zone, drapeaux, table[r][c]);
        }
    };

    // Rows get the page height below haut_tableau, and pages_tableau keeps the header's share out
    // of it; with no data rows there are no pages.
    const QList<QList<int>> pages = pages_tableau(hauteurs, hauteur_entete, hauteur_page - haut_tableau);
    int n = 0;
    // save and restore give the caller back its font and pen.
    p.save();
    for (const QList<int>& lignes : pages) {
        // The first page is the one already begun; each later one comes from nouvelle_page, and a
        // refusal stops with n pages drawn.
        if (n > 0 && !nouvelle_page())
            break;
        ++n;
        impression::dessiner_titre(p, TITRE, largeur_page);
        int y = haut_tableau;
        dessiner_ligne(0, y, hauteur_entete);
        y += hauteur_entete;
        for (int r : lignes) {
            dessiner_ligne(r, y, hauteurs[r - 1]);
            y += hauteurs[r - 1];
        }
    }
    p.restore();
    // The number of pages drawn, 0 when there is no device or no data row.
    return n;
}
