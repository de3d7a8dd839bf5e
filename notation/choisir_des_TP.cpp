/*
 * A two-list window lets the user pick the TPs of the current class whose averages are wanted: the
 * class year's titles on the left, the chosen titles on the right. Each show that the application
 * itself triggers clears the right list and reloads the left list from suivi for classe_courante.
 * Drops go through the HoteGlisser callbacks accepte and deposer, which rebuild both lists from
 * plain title lists. OK passes the right list into TP_selectionnes and shows the notes page. The
 * right list can also be written to a LIS file, or read from one, which also sets classe_courante.
 */
#include "notation/choisir_des_TP.h"
#include "ui/noms_pages.h"

#include <QCloseEvent>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>

#include "core/notation/calcul_notes_classe.h"
#include "core/tp/operations_rotations.h"
#include "core/variables.h"
#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/pages.h"

// Global pointer to the live instance. The constructor sets it, and the destructor clears it only
// if it still points here.
TForm79* Form79 = nullptr;

namespace {

// File dialog filter that matches both upper- and lower-case LIS extensions.
const QString FILTRE_LIS = QStringLiteral("*.LIS (*.LIS *.lis)");

}  // namespace

// Starting folder: the folder of chemin_fichier when that is set. Otherwise the writable documents
// location, or the home folder when that location is empty.
QString dossier_fichiers_selection()
{
    if (!chemin_fichier.isEmpty())
        return QFileInfo(chemin_fichier).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// ---------------------------------------------------------------------------

TForm79::TForm79() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Form79 = this;
    setObjectName(noms_pages::TForm79);
    // Provisional title for class 1. showEvent replaces it with the title of classe_courante.
    setWindowTitle(titre_selection_TP(1));
    construire();
    brancher();
    enregistrer_page(this);
}

TForm79::~TForm79()
{
    if (Form79 == this)
        Form79 = nullptr;
}

void TForm79::construire()
{
    setFixedSize(640, 470);
    peindre_fond_page(this);

    libelle_annee = new QLabel(QStringLiteral("TPs sur l'année"), this);
    libelle_annee->setObjectName(QStringLiteral("Label1"));
    libelle_annee->setGeometry(20, 12, 290, 20);
    libelle_choisis = new QLabel(QStringLiteral("TPs dont la moyenne est à calculer"), this);
    libelle_choisis->setObjectName(QStringLiteral("Label2"));
    libelle_choisis->setGeometry(330, 12, 290, 20);

    // Both lists take this form as host and share one drag format. Their numbers LISTE_TP_ANNEE
    // and LISTE_TP_CHOISIS are what accepte and deposer receive as cible and source.
    liste_annee = new ListeGlisser(LISTE_TP_ANNEE, this, FORMAT_GLISSER_SELECTION, this);
    liste_annee->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste_annee->setObjectName(QStringLiteral("ListBox1"));
    liste_annee->setGeometry(20, 36, 290, 360);
    liste_choisis = new ListeGlisser(LISTE_TP_CHOISIS, this, FORMAT_GLISSER_SELECTION, this);
    liste_choisis->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste_choisis->setObjectName(QStringLiteral("ListBox2"));
    liste_choisis->setGeometry(330, 36, 290, 360);

    // Builds a 130×30 button on the bottom row at x. The four buttons sit at x = 20, 175, 335 and
    // 490.
    const auto bouton = [this](const char* nom, const QString& texte, int x) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(x, 416, 130, 30);
        return b;
    };
    bouton_ok = bouton("Button1", QStringLiteral("OK"), 20);
    bouton_annuler = bouton("Button2", QStringLiteral("Annuler"), 175);
    bouton_enregistrer = bouton("Button3", QStringLiteral("Enregistrer"), 335);
    bouton_ouvrir = bouton("Button4", QStringLiteral("Ouvrir"), 490);
}

void TForm79::brancher()
{
    connect(bouton_ok, &QPushButton::clicked, this, &TForm79::valider);
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm79::annuler);
    connect(bouton_enregistrer, &QPushButton::clicked, this, &TForm79::enregistrer_fichier_LIS);
    connect(bouton_ouvrir, &QPushButton::clicked, this, &TForm79::ouvrir_fichier_LIS);
}

// Maps a list number to its widget. Any other number gives nullptr, which titres and deposer treat
// as "no list".
ListeGlisser* TForm79::liste(int numero) const
{
    return numero == LISTE_TP_ANNEE ? liste_annee : numero == LISTE_TP_CHOISIS ? liste_choisis : nullptr;
}

// Returns the item texts in display order, or an empty list for an unknown number.
QStringList TForm79::titres(int numero) const
{
    QStringList t;
    if (const ListeGlisser* l = liste(numero))
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
    return t;
}

// Replaces the whole content, so the item order follows titres exactly and any selection is lost.
void TForm79::remplir(ListeGlisser* l, const QStringList& titres)
{
    l->clear();
    l->addItems(titres);
}

void TForm79::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A spontaneous show comes from outside the application, for example when the window is
    // restored. It keeps the lists as the user left them; only shows asked for by the program
    // reset them.
    if (e->spontaneous())
        return;
    // OK is re-enabled on each reset because a previous show may have disabled it for duplicates.
    bouton_ok->setEnabled(true);
    setWindowTitle(titre_selection_TP(classe_courante));
    liste_choisis->clear();
    remplir(liste_annee, TP_de_l_annee(suivi, classe_courante));
    // Duplicate titles in the year list block validation. The message is shown, and OK stays
    // disabled until the next reset.
    const QStringList doublons = doublons_TP(titres(LISTE_TP_ANNEE));
    if (!doublons.isEmpty()) {
        dialogues::information(message_doublons(doublons), this);
        bouton_ok->setEnabled(false);
    }
}

bool TForm79::accepte(int cible, int source, const QList<int>&) const
{
    // A drop is accepted only from the other list; the rows themselves are not checked.
    return (source == LISTE_TP_ANNEE || source == LISTE_TP_CHOISIS) && source != cible;
}

void TForm79::deposer(int cible, int source, const QList<int>& lignes, int position)
{
    ListeGlisser* l_cible = liste(cible);
    ListeGlisser* l_source = liste(source);
    // Unknown list numbers, or a drop onto the list it came from, leave both lists untouched.
    if (!l_cible || !l_source || l_cible == l_source)
        return;
    QStringList t_cible = titres(cible);
    QStringList t_source = titres(source);
    // deplacer_selection moves the rows lignes from t_source into t_cible at position. Both
    // widgets are then rebuilt from the edited lists.
    deplacer_selection(t_cible, t_source, lignes, position);
    remplir(l_cible, t_cible);
    remplir(l_source, t_source);
}

void TForm79::valider()
{
    const QStringList choisis = titres(LISTE_TP_CHOISIS);
    // An empty right list closes the window the same way Annuler does.
    if (choisis.isEmpty()) {
        dialogues::information(QStringLiteral("La liste des TP est vide."), this);
        annuler();
        return;
    }
    // Too many titles keep the window open so the user can remove some. The limit is the number of
    // TP columns the notes table has.
    if (choisis.size() > NB_COLONNES_TP_NOTES) {
        dialogues::information(QStringLiteral("Le tableau des notes ne peut pas afficher plus de %1 TP : "
                                              "retirez des TP de la liste.")
                                   .arg(NB_COLONNES_TP_NOTES),
                               this);
        return;
    }
    // The shared TP_selectionnes is set before the notes page is shown alone, if that page is
    // registered.
    TP_selectionnes = titres_selection(choisis);
    if (QWidget* notes = page_nommee(noms_pages::Tform33))
        afficher_seul(notes);
}

void TForm79::annuler()
{
    hide();
    revenir_fenetre_principale();
}

void TForm79::enregistrer_fichier_LIS()
{
    const QStringList choisis = titres(LISTE_TP_CHOISIS);
    // Nothing is written when the right list is empty.
    if (choisis.isEmpty())
        return;
    QString chemin =
        dialogues::enregistrer_fichier(QStringLiteral("Enregistrer la liste des TP"),
                                       dossier_fichiers_selection() + u'/', FILTRE_LIS, QStringLiteral("LIS"), this);
    if (chemin.isEmpty())
        return;
    // A name typed without an extension gets .LIS; for example "essai" becomes "essai.LIS". The
    // overwrite question then checks that final path.
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".LIS");
    if (QFileInfo::exists(chemin)
        && !dialogues::question(QStringLiteral("Ecraser ") + QFileInfo(chemin).fileName() + QStringLiteral(" ?"), this))
        return;
    const bool ok = ecrire_fichier_LIS(chemin, choisis, classe_courante);
    // resultat_es records the outcome: 0 on success, 1 on failure, as ouvrir_fichier_LIS also
    // does.
    resultat_es = ok ? 0 : 1;
    dialogues::information(ok ? QStringLiteral("Le fichier a bien été enregistré")
                              : QStringLiteral("Une erreur s'est produite au moment de l'enregistrement du fichier"),
                           this);
}

void TForm79::ouvrir_fichier_LIS()
{
    const QString chemin = dialogues::ouvrir_fichier(QStringLiteral("Ouvrir une liste de TP"),
                                                     dossier_fichiers_selection(), FILTRE_LIS, this);
    if (chemin.isEmpty())
        return;
    QStringList lus;
    int classe = 0;
    // A failed read leaves the lists, classe_courante and both window titles unchanged.
    if (!lire_fichier_LIS(chemin, &lus, &classe)) {
        resultat_es = 1;
        dialogues::information(QStringLiteral("Une erreur s'est produite au moment de l'ouverture du fichier"), this);
        return;
    }
    resultat_es = 0;
    // The loaded titles go to the right list and the year list is emptied, so only the file's TPs
    // remain.
    liste_annee->clear();
    remplir(liste_choisis, lus);
    // The class comes from the file, not from a chooser, so this window's title and the notes
    // page's title follow it.
    classe_courante = classe;
    setWindowTitle(titre_selection_TP(classe));
    if (QWidget* notes = page_nommee(noms_pages::Tform33))
        notes->setWindowTitle(titre_page_notes(classe) + nom_fichier_affiche);
}

void TForm79::closeEvent(QCloseEvent* e)
{
    // No close box: a close from the window manager is "Annuler".
    e->accept();
    annuler();
}
