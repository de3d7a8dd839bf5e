/*
 * Shows two single-choice lists: the TPs of semestre_courant and those of its associated semester.
 * Each item carries its slot under role_slot_TP. "OK" copies the chosen TP over TP_edite, records
 * the copy in shared flags and shows the editor. "Annuler" returns to the editor without touching
 * what was typed. The first instance sets Form52 and installs the ouvrir_copie_TP hook, which its
 * destructor removes. en_sortie_ stops a close after either button from running "Annuler" again.
 */
#include "tp/copier_TP.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include "core/tp/operations_TP.h"
#include "core/tp/organisation_TP.h"
#include "principal/Ecran_principal.h"
#include "tp/ajouter_TP.h"
#include "ui/couleurs.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm52* Form52 = nullptr;

namespace {

constexpr int LARGEUR_LISTE = 260;
constexpr int HAUTEUR_LISTE = 320;

bool semestre_valide(int s) { return s >= 1 && s <= NB_SEMESTRES; }

QListWidgetItem* item_choisi(const QListWidget* l)
{
    const QList<QListWidgetItem*> choisis = l->selectedItems();
    return choisis.isEmpty() ? nullptr : choisis.first();
}

}  // namespace

TForm52::TForm52()
{
    setObjectName(noms_pages::TForm52);
    setWindowTitle(QStringLiteral("Choisir un TP à copier"));
    // No border icons: left through "OK" or "Annuler" (a window-manager close
    // acts as "Annuler").
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    peindre_fond_page(this);
    construire();
    brancher();
    // Two lists side by side with margins give 16+260+24+260+16 = 576 wide. The 36 pixels above
    // the lists plus the 56 for the buttons give 36+320+56 = 412 high.
    setFixedSize(16 + LARGEUR_LISTE + 24 + LARGEUR_LISTE + 16, 36 + HAUTEUR_LISTE + 56);

    // The chooser of the run answers the TP editor's "Copier un TP".
    if (!Form52) {
        Form52 = this;
        ouvrir_copie_TP = [this] {
            // index_TP_copie holds a slot only once "OK" has copied one during this opening.
            index_TP_copie = -1;
            afficher_seul(this);
        };
    }
    enregistrer_page(this);
}

TForm52::~TForm52()
{
    // Only the instance registered as Form52 clears the global and the hook, because the hook
    // captures that instance.
    if (Form52 == this) {
        Form52 = nullptr;
        ouvrir_copie_TP = nullptr;
    }
}

void TForm52::construire()
{
    const int droite = 16 + LARGEUR_LISTE + 24;
    auto etiquette = [this](const QString& nom, int x) {
        auto* l = new QLabel(this);
        l->setObjectName(nom);
        l->setGeometry(x, 12, LARGEUR_LISTE, 20);
        return l;
    };
    auto liste = [this](const QString& nom, int x) {
        auto* l = new QListWidget(this);
        l->setObjectName(nom);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setGeometry(x, 36, LARGEUR_LISTE, HAUTEUR_LISTE);
        return l;
    };
    etiquette_semestre = etiquette(QStringLiteral("Label1"), 16);
    etiquette_semestre_associe = etiquette(QStringLiteral("Label2"), droite);
    liste_semestre = liste(QStringLiteral("ListBox1"), 16);
    liste_semestre_associe = liste(QStringLiteral("ListBox2"), droite);

    const int haut = 36 + HAUTEUR_LISTE + 14;
    const int fin = droite + LARGEUR_LISTE;
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button2"));
    // The buttons sit under the right list. "Annuler" ends at its right edge (300+260 = 560), and
    // "OK" sits 12 pixels to its left.
    bouton_annuler->setGeometry(fin - 100, haut, 100, 28);
    bouton_ok = new QPushButton(QStringLiteral("OK"), this);
    bouton_ok->setObjectName(QStringLiteral("Button1"));
    bouton_ok->setGeometry(fin - 212, haut, 100, 28);
}

void TForm52::brancher()
{
    // A click in one list clears the choice made in the other.
    connect(liste_semestre, &QListWidget::itemClicked, this, [this] { liste_semestre_associe->clearSelection(); });
    connect(liste_semestre_associe, &QListWidget::itemClicked, this, [this] { liste_semestre->clearSelection(); });
    connect(bouton_ok, &QPushButton::clicked, this, &TForm52::valider);
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm52::annuler);
}

void TForm52::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;  // restored by the window system: the choice stays as it was
    // A fresh opening clears the exit flag and refills both lists from the current state of suivi.
    en_sortie_ = false;
    const int associe = semestre_associe(semestre_courant);
    etiquette_semestre->setText(QStringLiteral("Semestre ") + QString::number(semestre_courant));
    etiquette_semestre_associe->setText(QStringLiteral("Semestre ") + QString::number(associe));
    remplir(liste_semestre, semestre_courant);
    remplir(liste_semestre_associe, associe);
}

void TForm52::remplir(QListWidget* liste, int semestre)
{
    liste->clear();
    // Only the slots reported as used get an item, so a row position need not match a slot number;
    // valider reads the slot stored in the item.
    for (int slot : slots_utilises(suivi, semestre)) {
        auto* item = new QListWidgetItem(suivi.TP_semestre[semestre][slot].titre.texte(), liste);
        item->setData(role_slot_TP, slot);
    }
}

void TForm52::valider()
{
    // The other semester's list wins when both hold a choice.
    QListWidgetItem* item = item_choisi(liste_semestre_associe);
    int semestre = semestre_associe(semestre_courant);
    if (!item) {
        item = item_choisi(liste_semestre);
        semestre = semestre_courant;
    }
    // Nothing happens without a choice, or when the current semester, which is the copy target, is
    // outside 1..NB_SEMESTRES.
    if (!item || !semestre_valide(semestre_courant))
        return;
    const int slot = item->data(role_slot_TP).toInt();
    // A failed copy leaves every flag untouched and the window open.
    if (!copier_TP_vers(suivi, semestre, slot, semestre_courant, TP_edite))
        return;
    index_TP_copie = slot;
    TP_copie = true;
    suivi_modifie = true;
    // This marks that the window was left through a button, so a later close does not run annuler.
    en_sortie_ = true;
    // The editor shows the copy: it re-reads the slot.
    afficher_seul(page_nommee(noms_pages::TForm18));
}

void TForm52::annuler()
{
    en_sortie_ = true;
    // The editor comes back as the teacher left it: what was typed and not yet
    // stored (title, ratio, exam, activities) stays.
    if (Form18)
        Form18->reprendre_saisie();
    else
        afficher_seul(page_nommee(noms_pages::TForm18));
}

void TForm52::closeEvent(QCloseEvent* e)
{
    e->accept();
    // A close after "OK" or "Annuler" does nothing more. Otherwise it acts as "Annuler", unless
    // the application is ending.
    if (!en_sortie_ && !application_terminee())
        annuler();
}
