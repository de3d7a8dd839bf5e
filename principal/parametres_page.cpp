/*
 * Builds and drives the competence thresholds page. It has three labels explaining N1, N2 and N3,
 * three digit-only fields whose buttons copy a value down a whole column, and a five-column grid
 * of exam, competence and the three thresholds. Each show rereads the competence list and exams,
 * computes the competence groups and refills the grid from the suivi record. A typed value reaches
 * the record cell by cell when its editor closes, while a click on any cell stores the whole grid.
 * The remplissage_ flag keeps the editor closed during a refill from writing its text back.
 */
#include "principal/parametres_page.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <cstring>

#include "principal/Ecran_principal.h"
#include "core/codes_competences.h"
#include "core/nombres.h"
#include "ui/couleurs.h"
#include "principal/commandes_fichier.h"
#include "ui/dialogues.h"
#include "ui/garde_saisie.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"
#include "core/referentiel/template_fichiers.h"

TForm21* Form21 = nullptr;

namespace {

const int HAUTEUR_MAX_GRILLE = 575;

// Filter for columns 2-4: returning the key lets it through, returning a null QChar refuses it.
// Backspace and the digits 0-9 always pass.
QChar chiffre_seulement(const Frappe& f)
{
    // Enter passes: it ends the edit.
    if (f.touche == u'\b' || f.touche == u'\r' || (f.touche >= u'0' && f.touche <= u'9'))
        return f.touche;
    // A paste of digits comes in as they would typed.
    if (f.touche == QChar(0x16) && !f.colle.isEmpty() && que_des_chiffres(f.colle))
        return f.touche;
    // Any other key, and a paste holding anything but digits, is refused.
    return QChar();
}

}  // namespace

TForm21::TForm21()
{
    Form21 = this;
    setObjectName(noms_pages::TForm21);
    setWindowTitle(QStringLiteral("Paramètres"));
    // No close box: the teacher leaves through the menu.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* fond = new QWidget(this);
    setCentralWidget(fond);
    fond->setFixedSize(930, 720);

    const char* textes[3] = {"Note en dessous laquelle des difficultées sont rencontrées par l'élève :N1",
                             "Nombre de fois que la compétence doit être validée pour être acquise par l'élève :N2",
                             "Note minimale à obtenir pour que la compétence soit validée : N3"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(textes[i]), fond);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        l->setGeometry(16, 8 + 20 * i, 620, 18);
    }

    // Pointers to the member pointers let one loop create the three field/button pairs and store
    // each in its own member.
    QLineEdit** edits[3] = {&champ_N1, &champ_N2, &champ_N3};
    QPushButton** boutons[3] = {&bouton_colonne_N1, &bouton_colonne_N2, &bouton_colonne_N3};
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLineEdit(fond);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        new GardeSaisie(e, {.chiffres = true});
        // Field i and the button below it sit at x = 818, 849 and 880 for i = 0, 1, 2.
        e->setGeometry(818 + 31 * i, 70, 29, 22);
        *edits[i] = e;
        auto* b = new QPushButton(QStringLiteral("▼"), fond);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        b->setToolTip(QStringLiteral("Appliquer à toute la colonne"));
        b->setGeometry(818 + 31 * i, 94, 29, 20);
        *boutons[i] = b;
        // Field i feeds grid column i + 2, so N1 fills column 2, N2 column 3 and N3 column 4. The
        // field is captured so its text is read at click time.
        connect(b, &QPushButton::clicked, this, [this, i, e] { appliquer_colonne(i + 2, e); });
    }

    liste = new GrilleTexte(fond);
    liste->setObjectName(QStringLiteral("liste"));
    liste->definir_nombre_colonnes(5);
    // Exam and competence columns and the header row are fixed cells.
    liste->definir_colonnes_fixes(2);
    liste->definir_lignes_fixes(1);
    liste->definir_hauteur_ligne_defaut(22);
    liste->definir_edition(true);
    const int largeurs[5] = {50, 750, 30, 30, 30};
    for (int c = 0; c < 5; ++c)
        liste->definir_largeur_colonne(c, largeurs[c]);
    // Only the three threshold columns get the digit filter.
    for (int c = 2; c <= 4; ++c)
        liste->definir_filtre_colonne(c, &chiffre_seulement);
    liste->definir_dessin_cellule([this](const EtatCellule& e, StyleCellule& s) {
        s.couleur_texte = Qt::black;
        s.alignement = Qt::AlignHCenter | Qt::AlignVCenter;
        if (e.ligne == 0) {
            s.fond = Qt::white;
            return;
        }
        if (e.colonne == 0) {
            s.fond = GrilleTexte::couleur_face_bouton();
        } else if (e.colonne == 1) {
            s.alignement = Qt::AlignLeft | Qt::AlignVCenter;
            bool dans_un_groupe = false;
            // A competence line takes its group's colour when it falls inside any of groups 1 to
            // 10 of groupes_competences; other lines take the button-face colour.
            for (int g = 1; g <= 10; ++g)
                dans_un_groupe |= groupes_competences[g].premier <= e.ligne && e.ligne <= groupes_competences[g].dernier;
            s.fond = dans_un_groupe ? couleur_bgr(couleur_groupe(e.ligne, 0)) : GrilleTexte::couleur_face_bouton();
        } else {
            // Threshold cells are highlighted when selected and otherwise take the grid's own
            // colour.
            s.fond = e.selectionnee ? couleur_bgr(0xFFD5D5) : liste->couleur();
        }
    });
    liste->move(16, 118);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Any click on a cell stores the whole grid, closing the open editor first.
    connect(liste, &GrilleTexte::cellule_cliquee, this, [this](int, int, Qt::MouseButton) { enregistrer_seuils(); });
    // What is typed reaches the record when its edit ends.
    connect(liste, &GrilleTexte::edition_terminee, this, [this](int c, int r) {
        // Skipped while remplir_seuils closes the editor, so the discarded text never reaches the
        // record.
        if (!remplissage_)
            enregistrer_cellule(c, r);
    });
    // Before a save or the question that offers one: the edit in progress ends.
    connect(&notifications_suivi(), &NotificationsSuivi::avant_enregistrement, liste, &GrilleTexte::fermer_editeur);
    // Refills only a visible page; a hidden one is refilled by showEvent when next shown.
    auto rafraichir = [this] {
        if (isVisible())
            remplir_seuils();
    };
    connect(&notifications_suivi(), &NotificationsSuivi::fichier_ouvert, this, rafraichir);
    connect(&notifications_suivi(), &NotificationsSuivi::tout_ferme, this, rafraichir);

    // The menu link is made only when the main window was created before this page.
    if (Form1)
        connect(Form1->commandes().parametres, &QAction::triggered, this,
                &TForm21::commande_menu);
    enregistrer_page(this);
}

void TForm21::commande_menu()
{
    // With no competence loaded there is nothing to show, so the page stays hidden after the
    // message.
    if (nombre_competences == 0) {
        dialogues::information(QStringLiteral("Le fichier de compétences est introuvable"));
        return;
    }
    afficher_seul(this);
}

void TForm21::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    installer_menu_principal(this);
    sauvegarde_ = suivi.parametres;
    setWindowTitle(QStringLiteral("Paramètres") + nom_fichier_affiche);
    lignes_competences.clear();
    // Competences and exams are reread at every show, so a file opened since the last visit
    // appears.
    lire_competences_seuils(&lignes_competences);
    epreuves_competences = lire_epreuves_seuils();
    QString erreur;
    // Groups are computed before the grid is filled because the cell painter colours competence
    // lines by them; a failure is reported only once the grid is filled.
    const bool groupes_ok = calculer_groupes_competences(lignes_competences, liste_simple_existe(), &erreur);
    remplir_seuils();
    if (!groupes_ok)
        dialogues::avertissement(erreur, this);
}

void TForm21::hideEvent(QHideEvent* e)
{
    // Leaving the page ends the edit in progress (which stores it) and writes nothing else.
    liste->fermer_editeur();
    QMainWindow::hideEvent(e);
}

void TForm21::closeEvent(QCloseEvent* e)
{
    // No close box: a close from the window manager leaves for the main window,
    // which keeps the program running.
    e->accept();
    // While the program is ending, the main window is not shown again.
    if (!application_terminee() && Form1)
        afficher_seul(Form1);
}

void TForm21::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // The page background is painted before the base class draws.
    p.fillRect(rect(), couleur_bgr(0xFFCDCE));
    QMainWindow::paintEvent(e);
}

void TForm21::remplir_seuils()
{
    // An edit left open is dropped: the grid is about to show the record.
    remplissage_ = true;
    liste->fermer_editeur();
    remplissage_ = false;
    champ_N1->clear();
    champ_N2->clear();
    champ_N3->clear();
    // The global ::remplir_seuils builds the rows from the record; this method only lays them out.
    const QList<ligne_seuils> lignes = ::remplir_seuils(suivi, lignes_competences, epreuves_competences);
    const int n = int(lignes.size());
    // One extra row holds the header, so n competences give n + 1 rows.
    liste->definir_nombre_lignes(n + 1);
    liste->vider_ligne(0);
    liste->definir_cellule(1, 0, QStringLiteral("Compétence"));
    liste->definir_cellule(2, 0, QStringLiteral("N1"));
    liste->definir_cellule(3, 0, QStringLiteral("N2"));
    liste->definir_cellule(4, 0, QStringLiteral("N3"));
    if (n == 0)
        liste->vider_ligne(1);
    for (int i = 1; i <= n; ++i) {
        const ligne_seuils& l = lignes.at(i - 1);
        liste->definir_cellule(0, i, l.epreuve);
        liste->definir_cellule(1, i, l.competence);
        liste->definir_cellule(2, i, l.n1);
        liste->definir_cellule(3, i, l.n2);
        liste->definir_cellule(4, i, l.n3);
    }
    // Each row takes 23 pixels plus 5 in all, capped at 575. Ten competences give 11*23 + 5 = 258,
    // and from 25 competences (26*23 + 5 = 603) the cap applies.
    const int hauteur = qMin((n + 1) * 23 + 5, HAUTEUR_MAX_GRILLE);
    // The vertical bar appears only when the content is taller than that height; the width then
    // grows by the bar's extent so no column is covered.
    const bool defilement = liste->taille_totale().height() > hauteur;
    liste->setVerticalScrollBarPolicy(defilement ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    liste->setFixedSize(liste->taille_totale().width()
                            + (defilement ? liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0),
                        hauteur);
}

QList<ligne_seuils> TForm21::lignes_grille() const
{
    QList<ligne_seuils> lignes;
    // Reads no more rows than there are competences, nor more than the grid holds below its
    // header.
    const int n = qMin(int(lignes_competences.size()), liste->nombre_lignes() - 1);
    for (int i = 1; i <= n; ++i)
        lignes.append({liste->cellule(0, i), liste->cellule(1, i), liste->cellule(2, i), liste->cellule(3, i),
                       liste->cellule(4, i)});
    return lignes;
}

void TForm21::enregistrer_seuils()
{
    // Closing the editor first puts the text being typed into what is stored.
    liste->fermer_editeur();
    QString erreur;
    if (::enregistrer_seuils(suivi, lignes_grille(), &erreur))
        suivi_modifie = true;
    // The error text is shown whenever it is set, whatever the result.
    if (!erreur.isEmpty())
        dialogues::avertissement(erreur, this);
}

void TForm21::enregistrer_cellule(int c, int r)
{
    // Only threshold columns 2-4 and rows that hold a competence are stored. Column c maps to
    // threshold index c - 1, that is 1 to 3.
    if (c < 2 || c > 4 || r < 1 || r > qMin(int(lignes_competences.size()), liste->nombre_lignes() - 1))
        return;
    QString erreur;
    if (enregistrer_seuil(suivi, r, c - 1, liste->cellule(c, r), &erreur))
        suivi_modifie = true;
    if (!erreur.isEmpty()) {
        // The cell shows the threshold still in force.
        liste->definir_cellule(c, r, seuil_affiche(suivi, r, c - 1));
        dialogues::avertissement(erreur, this);
    }
}

void TForm21::appliquer_colonne(int colonne, QLineEdit* edit)
{
    // An empty field does nothing and asks nothing.
    if (edit->text().isEmpty())
        return;
    if (!dialogues::question(QStringLiteral("Appliquer à toute la colonne ?"), this))
        return;
    // The open editor is closed before the loop so it cannot later overwrite a cell set here.
    liste->fermer_editeur();
    for (int r = 1; r < liste->nombre_lignes(); ++r) {
        liste->definir_cellule(colonne, r, edit->text());
        // Each cell is stored on its own, so a refused value is reset and reported for that row
        // alone.
        enregistrer_cellule(colonne, r);
    }
}
