/*
 * Shows a liste_deux_niveaux in an editable text grid: row 0 holds the titles and rows 1 to n
 * mirror the engine's n rows. The engine decides which cells can be edited and which keys are
 * accepted. Text being typed goes to the engine, and a finished edit is cleaned and written back
 * to both. rafraichir rebuilds every cell after each command.
 */
#include "referentiel/grille_liste.h"

#include <QPainter>

#include "core/codes_competences.h"
#include "core/referentiel/liste_deux_niveaux.h"
#include "core/variables.h"
#include "ui/couleurs.h"

namespace {

constexpr int TAILLE_TEXTE = 8;
constexpr int HAUTEUR_LIGNE = 18;
constexpr std::uint32_t COULEUR_LISTE_PLATE = 0xC1FFFF;  // red 255, green 255, blue 193

}  // namespace

GrilleListe::GrilleListe(liste_deux_niveaux* liste, const QStringList& titres, const QList<int>& largeurs,
                         QWidget* parent)
    : GrilleTexte(parent), liste_(liste), titres_(titres)
{
    definir_nombre_colonnes(int(titres.size()));
    definir_colonnes_fixes(0);
    definir_lignes_fixes(1);
    // Two rows, the header and one empty row, until the first rafraichir sizes the grid from the
    // engine.
    definir_nombre_lignes(2);
    definir_hauteur_ligne_defaut(HAUTEUR_LIGNE);
    definir_largeur_lignes_grille(0);
    for (int c = 0; c < largeurs.size(); ++c)
        definir_largeur_colonne(c, largeurs.at(c));
    for (int c = 0; c < titres.size(); ++c)
        definir_cellule(c, 0, titres.at(c));
    QFont police = font();
    police.setPointSize(TAILLE_TEXTE);
    setFont(police);
    definir_edition(true);
    definir_cellules_modifiables([this](int c, int r) { return liste_->cellule_modifiable(c, r); });
    definir_filtre_touches([this](const Frappe& f) {
        // Enter only closes or opens the editor; every other key is the engine's.
        if (f.touche == u'\r' || f.touche == u'\b' || f.touche == QChar(0x16) || f.touche == QChar(0x18))
            return liste_->cellule_modifiable(f.colonne, f.ligne) ? f.touche : QChar();
        return liste_->touche_admise(f.colonne, f.ligne, f.touche);
    });
    // A paste into "Epreuve" is upper-cased as typing is.
    if (liste_->genre() != liste_deux_niveaux::sorte::activites)
        definir_nettoyage_collage(liste_deux_niveaux::COLONNE_EPREUVE, [](const QString& t) { return t.toUpper(); });
    definir_dessin_cellule([this](const EtatCellule& e, StyleCellule& s) { dessiner(e, s); });
    connect(this, &GrilleTexte::texte_edite, this, &GrilleListe::texte_change);
    connect(this, &GrilleTexte::edition_terminee, this, &GrilleListe::edition_finie);
}

void GrilleListe::rafraichir()
{
    // An edit still open belongs to rows the engine may have moved: dropped.
    rafraichissement_ = true;
    // rafraichissement_ is raised around fermer_editeur, so any texte_edite or edition_terminee
    // emitted while the editor closes is ignored by texte_change and edition_finie.
    fermer_editeur();
    rafraichissement_ = false;
    const int n = liste_->nombre_lignes();
    // One row more than the engine has, for the header; an empty engine leaves only the header.
    definir_nombre_lignes(n + 1);
    for (int r = 1; r <= n; ++r)
        for (int c = 0; c < nombre_colonnes(); ++c)
            definir_cellule(c, r, liste_->cellule(c, r));
    // The global groupes_competences is replaced by this list's groups at each refresh.
    groupes_competences = liste_->groupes();
    viewport()->update();
}

void GrilleListe::texte_change(int c, int r, const QString& texte)
{
    if (rafraichissement_)
        return;
    liste_->definir_cellule(c, r, texte);
}

void GrilleListe::edition_finie(int c, int r, const QString& texte)
{
    if (rafraichissement_)
        return;
    // While typing, the engine gets the raw text. Only the finished edit is cleaned, then stored
    // in both the engine and the cell so they match.
    const QString propre = nettoyer_texte_cellule(texte);
    liste_->definir_cellule(c, r, propre);
    definir_cellule(c, r, propre);
}

void GrilleListe::dessiner(const EtatCellule& e, StyleCellule& s) const
{
    s.police.setPointSize(TAILLE_TEXTE);
    s.couleur_texte = Qt::black;
    const bool activites = liste_->genre() == liste_deux_niveaux::sorte::activites;
    // Activity lists make their first column bold and the other lists their first two; header
    // cells are always bold and centred.
    const bool colonne_grasse = activites ? e.colonne == 0 : e.colonne <= 1;
    s.police.setBold(e.fixe || colonne_grasse);
    s.alignement = e.fixe ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    if (!e.fixe && !e.selectionnee) {
        // Selected cells and header cells keep the style's default background.
        if (liste_->genre() == liste_deux_niveaux::sorte::plate)
            s.fond = couleur_bgr(COULEUR_LISTE_PLATE);
        else
            s.fond = couleur_bgr(couleur_groupe(e.ligne, 0));
    }
    // Each cell draws its right and bottom lines: black lines between cells.
    const StyleCellule texte = s;
    // The lambda captures a copy of the style made before s.dessin is set, so the copy does not
    // hold this lambda.
    s.dessin = [texte](QPainter& p, const QRect& rect) {
        GrilleTexte::dessiner_texte(p, rect, texte);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
    };
}
