#include "notation/fiche_eleve.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/codes_competences.h"
#include "core/echelles.h"
#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "principal/Ecran_principal.h"
#include "notation/diagnostic_eleve.h"
#include "notation/suivi_classe.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/impression.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm31* Form31 = nullptr;

namespace {

constexpr int HAUT_GRILLE = 80;
constexpr int HAUTEUR_IMPRIMEE = 233;  // the labels and the header rows
// A page wider than the screen would hide its right part: past this width the
// grid scrolls sideways instead.
constexpr int LARGEUR_PAGE_MAX = 1000;

}  // namespace

TForm31::TForm31()
{
    Form31 = this;
    setObjectName(noms_pages::TForm31);
    setWindowTitle(QStringLiteral("Fiche élève"));
    construire();
    disposer();
    enregistrer_page(this);
}

TForm31::~TForm31()
{
    if (Form31 == this)
        Form31 = nullptr;
}

void TForm31::construire()
{
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("fond"));
    peindre_fond_page(centre);
    setCentralWidget(centre);

    libelle_titre = new QLabel(QStringLiteral("Fiche individuelle de l'élève :"), centre);
    libelle_titre->setObjectName(QStringLiteral("Label1"));
    QFont police = libelle_titre->font();
    police.setPointSize(12);
    police.setBold(true);
    libelle_titre->setFont(police);

    libelle_nom = new QLabel(centre);
    libelle_nom->setTextFormat(Qt::PlainText);
    libelle_nom->setObjectName(QStringLiteral("Label2"));
    libelle_nom->setFont(police);
    QPalette vert = libelle_nom->palette();
    vert.setColor(QPalette::WindowText, couleur_bgr(0x007700));
    libelle_nom->setPalette(vert);

    grille_fiche = new GrilleTexte(centre);
    grille_fiche->setObjectName(QStringLiteral("StringGrid1"));
    grille_fiche->setFont(QFont(QStringLiteral("Arial"), 8));
    grille_fiche->definir_dessin_cellule(
        [this](const EtatCellule& etat, StyleCellule& style) { dessiner_cellule(etat, style); });

    bouton_imprimer = new QPushButton(QStringLiteral("Imprimer"), centre);
    bouton_imprimer->setObjectName(QStringLiteral("Button1"));
    connect(bouton_imprimer, &QPushButton::clicked, this, [this] { imprimer(); });
}

void TForm31::disposer()
{
    nb_ = competences_suivies(nombre_competences);
    w_ = largeur_colonne_fiche(nb_);
    grille_fiche->definir_nombre_colonnes(nb_ + 2);
    grille_fiche->definir_nombre_lignes(PREMIERE_LIGNE_FICHE + 1);
    grille_fiche->definir_colonnes_fixes(0);
    grille_fiche->definir_lignes_fixes(LIGNES_ENTETE_FICHE);
    grille_fiche->definir_hauteur_ligne_defaut(24);
    grille_fiche->definir_hauteur_ligne(4, 50);
    ajuster_colonnes();
    placer(1);
}

// Each column holds its texts whole, in the fonts they are drawn in: the titles
// of the header rows and of every TP a sheet of the class shows; in the
// competence columns every code, the widest mark and mean, "abs", and anything
// wider this student has. Measured from what they may hold, the columns keep
// their widths from one student of the class to the next.
void TForm31::ajuster_colonnes()
{
    QList<QPair<int, QString>> titres;
    for (const QString& titre : titres_fiches_classe(suivi, classe_courante))
        titres.append({PREMIERE_LIGNE_FICHE, titre});
    grille_fiche->definir_largeur_colonne(0, std::max(30, grille_fiche->largeur_necessaire(0)));
    grille_fiche->definir_largeur_colonne(1, largeur_pour_textes(*grille_fiche, 1, 220, titres));

    const QString note = format_note_fiche(20.0, nb_);
    QList<QPair<int, QString>> possibles = {{3, note}, {PREMIERE_LIGNE_FICHE, note},
                                            {PREMIERE_LIGNE_FICHE, QStringLiteral("abs")}};
    for (const QString& code : CODES_ACQUISITION)
        possibles.append({0, code});
    for (int j = 1; j <= nb_; ++j)
        grille_fiche->definir_largeur_colonne(j + 1, largeur_pour_textes(*grille_fiche, j + 1, w_, possibles));
}

// The grid takes the sheet's width and height for its rows, grown by what its
// lines, frame and scroll bars need, so that no row or column hides under a bar;
// past the page's widest and the grid's highest, it scrolls.
void TForm31::placer(int nb_lignes_slots)
{
    const int largeur_max = LARGEUR_PAGE_MAX - 50;
    const QSize besoin = grille_fiche->taille_ajustee(QSize(largeur_max, HAUTEUR_GRILLE_FICHE_MAX));
    const int largeur_grille = std::min(std::max(largeur_grille_fiche(nb_), besoin.width()), largeur_max);
    const int hauteur_grille =
        std::min(std::max(hauteur_grille_fiche(nb_lignes_slots), besoin.height()), HAUTEUR_GRILLE_FICHE_MAX);
    const int largeur_page = largeur_grille + 50;
    const int gauche = qRound((largeur_page - largeur_grille) / 2.0);
    libelle_titre->setGeometry(gauche, 12, 300, 24);
    libelle_nom->setGeometry(gauche, 42, largeur_grille - 130, 24);
    grille_fiche->setGeometry(gauche, HAUT_GRILLE, largeur_grille, hauteur_grille);
    bouton_imprimer->setGeometry(gauche + largeur_grille - 100, 30, 100, 28);
    centralWidget()->setFixedSize(largeur_page, HAUT_GRILLE + HAUTEUR_GRILLE_FICHE_MAX + 20);
    adjustSize();
}

void TForm31::showEvent(QShowEvent* e)
{
    libelle_nom->setText(eleve_selectionne);
    calculer_groupes_competences();
    calculer_fiche_eleve();
    QMainWindow::showEvent(e);
}

void TForm31::calculer_fiche_eleve()
{
    if (competences_suivies(nombre_competences) != nb_)
        disposer();
    fiche_ = ::calculer_fiche_eleve(suivi, classe_courante, eleve_selectionne, nb_);

    // Every cell is written, so nothing of the previous student stays.
    const int nb_lignes = std::max(int(fiche_.lignes.size()), 1);
    grille_fiche->definir_nombre_lignes(PREMIERE_LIGNE_FICHE + nb_lignes);
    for (int r = 0; r < LIGNES_ENTETE_FICHE; ++r)
        for (int c = 0; c < nb_ + 2; ++c)
            grille_fiche->definir_cellule(c, r, fiche_.entetes[r][c]);
    grille_fiche->vider_ligne(PREMIERE_LIGNE_FICHE);
    for (int k = 0; k < fiche_.lignes.size(); ++k)
        for (int c = 0; c < nb_ + 2; ++c)
            grille_fiche->definir_cellule(c, PREMIERE_LIGNE_FICHE + k, fiche_.lignes[k][c]);
    ajuster_colonnes();

    // Sized for its new rows, the grid opens on its first slot row and column 0.
    placer(int(fiche_.lignes.size()));
    grille_fiche->definir_ligne_haut(PREMIERE_LIGNE_FICHE);
    grille_fiche->definir_colonne_gauche(0);
    grille_fiche->definir_ligne_courante(PREMIERE_LIGNE_FICHE);
    grille_fiche->viewport()->update();
}

void TForm31::dessiner_cellule(const EtatCellule& etat, StyleCellule& style) const
{
    const int c = etat.colonne;
    const int r = etat.ligne;
    const bool competence = c >= 2 && c <= nb_ + 1;
    const bool entete = r < LIGNES_ENTETE_FICHE;

    if (entete) {
        style.fond = GrilleTexte::couleur_face_bouton();
        if (competence && r <= 3)
            style.fond = Qt::white;
        if (r == 4 && competence)
            style.fond = couleur_bgr(couleur_groupe(c, 1));
    }
    const QColor code = couleur_code_acquisition(etat.texte);
    if (code.isValid())
        style.fond = code;
    style.cadre = (r <= 3 && c <= 1) ? GrilleTexte::couleur_face_bouton() : QColor(Qt::black);
    style.couleur_texte = Qt::black;

    style.police.setBold(false);
    if (competence) {
        const bool grand = r <= 2 || r == 4;
        style.police.setPointSize(grand ? 10 : 8);
        style.police.setBold(grand);
    }
    if (c == 1 && !entete)
        style.alignement = Qt::AlignLeft | Qt::AlignVCenter;
    else
        style.alignement = Qt::AlignCenter;

    // The codes of the competences, turned to read upwards.
    if (r == 4 && competence) {
        style.texte = code_competence_affiche(memo_competences.value(c - 2));
        style.texte_tourne = true;
        style.alignement = Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QImage TForm31::image_imprimee() const
{
    // The labels where they stand, and the header rows with every column,
    // scrolled or not, inside the grid's frame.
    const QImage entetes = grille_fiche->image_lignes(0, LIGNES_ENTETE_FICHE - 1);
    const int cadre = grille_fiche->frameWidth();
    const QPoint coin = grille_fiche->pos() + QPoint(cadre, cadre);
    const int largeur = std::max(centralWidget()->width() - 20, coin.x() + entetes.width() + cadre + coin.x());
    const int hauteur = std::max(HAUTEUR_IMPRIMEE, coin.y() + entetes.height() + cadre);
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(couleur_bgr(COULEUR_FOND_PAGE));
    QPainter p(&image);
    libelle_titre->render(&p, libelle_titre->pos(), QRegion(), QWidget::DrawChildren);
    libelle_nom->render(&p, libelle_nom->pos(), QRegion(), QWidget::DrawChildren);
    p.drawImage(coin, entetes);
    return image;
}

bool TForm31::imprimer()
{
    impression::Options options;
    options.origine = QPoint(0, 0);
    options.ajuster_a_la_page = true;
    return impression::imprimer_capture(image_imprimee(), options, this);
}

void TForm31::afficher_diagramme()
{
    if (!Form47)
        return;
    Form47->preparer(eleve_selectionne, calculer_diagramme(fiche_));
    afficher_seul(Form47);
}

void TForm31::closeEvent(QCloseEvent* e)
{
    // Back to the class follow-up page.
    e->accept();
    if (application_terminee())
        return;
    if (QWidget* suivi_classe = page_nommee(noms_pages::TForm28))
        afficher_seul(suivi_classe);
}
