/*
 * Lets the teacher pick one student from three class lists and write that student's competences to
 * an .ELC file. Each show not made by the window system rebuilds the lists from suivi and clears
 * the choice. A selection in one list makes that student the chosen one and clears the other two
 * lists. Valider then asks for a file name and exports. choisir and valider share classe_choisie_
 * and place_choisie_, which are both 0 while nothing is chosen.
 */
#include "principal/choisir_eleve_export.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "core/fichier_eleve.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/pages.h"

// Set by the constructor and cleared by the destructor only while it still points here; the menu
// command shows nothing while it is null.
TForm53* Form53 = nullptr;
// The import page's open dialog uses this filter as well.
const QString FILTRE_ELC = QStringLiteral("Compétences d'un élève (*.ELC *.elc)");

namespace {

const char* const TITRES_LISTES[NB_CLASSES] = {"Elèves de seconde", "Elèves de première", "Elèves de terminale"};

// Lists are 200 pixels wide with 16 between them, so their left edges fall at 16, 232 and 448, and
// the last list ends at 648, inside the 662-pixel group.
constexpr int LARGEUR_LISTE = 200;
constexpr int ECART_LISTES = 16;

}  // namespace

TForm53::TForm53()
{
    Form53 = this;
    setObjectName(noms_pages::TForm53);
    setWindowTitle(QStringLiteral("Choisir un élève pour exporter ses compétences"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(686, 470);

    construire_listes();
    construire_boutons();

    if (Form1 && Form1->commandes().exporter_competences_eleve)
        connect(Form1->commandes().exporter_competences_eleve, &QAction::triggered, this,
                [] { commande_exporter_competences_eleve(); });
    enregistrer_page(this);
}

TForm53::~TForm53()
{
    if (Form53 == this)
        Form53 = nullptr;
}

void TForm53::construire_listes()
{
    groupe_eleves = new QGroupBox(QStringLiteral(" Choisir un élève à exporter "), this);
    groupe_eleves->setObjectName(QStringLiteral("GroupBox1"));
    groupe_eleves->setGeometry(12, 8, 662, 400);
    for (int c = 1; c <= NB_CLASSES; ++c) {
        const int x = 16 + (c - 1) * (LARGEUR_LISTE + ECART_LISTES);
        auto* titre = new QLabel(QString::fromUtf8(TITRES_LISTES[c - 1]), groupe_eleves);
        titre->setObjectName(QStringLiteral("Label%1").arg(c));
        titre->setGeometry(x, 26, LARGEUR_LISTE, 18);
        auto* l = new QListWidget(groupe_eleves);
        l->setObjectName(QStringLiteral("ListBox%1").arg(c));
        l->setGeometry(x, 46, LARGEUR_LISTE, 340);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        connect(l, &QListWidget::itemSelectionChanged, this, [this, c] { choisir(c); });
        listes_eleves[c] = l;
    }
}

void TForm53::construire_boutons()
{
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button1"));
    bouton_annuler->setGeometry(458, 424, 100, 30);
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm53::annuler);
    bouton_valider = new QPushButton(QStringLiteral("Valider"), this);
    bouton_valider->setObjectName(QStringLiteral("Button2"));
    bouton_valider->setGeometry(574, 424, 100, 30);
    connect(bouton_valider, &QPushButton::clicked, this, &TForm53::valider);
}

QListWidget* TForm53::liste(int c) const { return c >= 1 && c <= NB_CLASSES ? listes_eleves[c] : nullptr; }

void TForm53::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;  // restored by the window system: the choice stays
    for (int c = 1; c <= NB_CLASSES; ++c) {
        QListWidget* l = listes_eleves[c];
        l->clear();
        // Students with empty names are skipped, so a row number need not match the student's
        // place. For that reason each item carries its place in Qt::UserRole.
        for (int i = 1; i <= NB_ELEVES; ++i) {
            const chaine<100>& nom = suivi.eleves[c][i].nom;
            if (nom.vide())
                continue;
            auto* item = new QListWidgetItem(nom.texte(), l);
            item->setData(Qt::UserRole, i);
        }
    }
    // The rebuilt lists have no selection, so the choice goes back to none.
    classe_choisie_ = 0;
    place_choisie_ = 0;
}

void TForm53::choisir(int c)
{
    const QList<QListWidgetItem*> choisis = listes_eleves[c]->selectedItems();
    // An empty selection in list c resets the choice only when c held it. A list emptied by a
    // choice in another list leaves that other choice alone.
    if (choisis.isEmpty()) {
        // Cleared by a choice in another list, or by the teacher.
        if (classe_choisie_ == c)
            classe_choisie_ = place_choisie_ = 0;
        return;
    }
    // The choice is stored before the other lists are cleared. Clearing them fires choisir with an
    // empty selection, and the class test above then keeps this choice. Example: choosing in list
    // 2 while list 1 held a student sets class 2; choisir(1) then sees 2 and changes nothing.
    classe_choisie_ = c;
    place_choisie_ = choisis.first()->data(Qt::UserRole).toInt();
    for (int autre = 1; autre <= NB_CLASSES; ++autre)
        if (autre != c)
            listes_eleves[autre]->clearSelection();
}

void TForm53::valider()
{
    // With nothing chosen the click does nothing and the page stays open.
    if (classe_choisie_ == 0)
        return;
    QString chemin =
        dialogues::enregistrer_fichier(QStringLiteral("Exporter les compétences d'un élève"),
                                       QDir(dialogues::dossier_utilisateur()).filePath(QStringLiteral("sans nom")),
                                       FILTRE_ELC, QStringLiteral("ELC"), this);
    if (chemin.isEmpty())
        return;
    // A name typed without an extension gets .ELC: "dupont" becomes "dupont.ELC", while
    // "dupont.txt" is kept as typed.
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".ELC");
    const QString nom = QFileInfo(chemin).fileName();
    // An existing file is overwritten only after Yes; No leaves the page open with its choice.
    if (QFileInfo::exists(chemin)
        && !dialogues::question(QStringLiteral("Ecraser ") + nom + QStringLiteral(" ?"), this))
        return;
    QString erreur;
    // On failure the error is shown and the page stays open with its choice, so another path can
    // be tried.
    if (!exporter_eleve(suivi, classe_choisie_, place_choisie_, chemin, &erreur)) {
        dialogues::erreur(erreur, this);
        return;
    }
    if (Form1)
        afficher_seul(Form1);
}

void TForm53::annuler()
{
    if (Form1)
        afficher_seul(Form1);
}

void TForm53::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
}

void TForm53::closeEvent(QCloseEvent* e)
{
    // The window may always close; while the program is ending, annuler is skipped so the main
    // window is not shown again.
    e->accept();
    if (!application_terminee())
        annuler();
}

// ---------------------------------------------------------------------------

void commande_exporter_competences_eleve()
{
    // With no tracking file open there are no students to export.
    if (nom_fichier_affiche.isEmpty()) {
        dialogues::information(
            QStringLiteral("Pour exporter les compétences d'un élève, vous devez avoir ouvert un fichier de suivi"));
        return;
    }
    if (Form53)
        afficher_seul(Form53);
}
