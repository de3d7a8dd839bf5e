/*
 * Implements the TP organiser page. showEvent, on each opening by the program, loads ancien_ with
 * the slots in use for semestre_courant and empties nouveau_; the two ListeGlisser widgets only
 * mirror these slot lists and are redrawn by afficher_liste after every drop. deposer moves the
 * dropped rows between the slot lists through deplacer_selection once accepte_glisser_organisation
 * agrees. valider asks for confirmation, hands nouveau_ to organiser_TP_semestre and marks suivi
 * as changed; both buttons and closing end in quitter, which shows the TP list page, or the main
 * window when none is registered, and hides this one.
 */
#include "tp/organiser_TP.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "core/tp/organisation_TP.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm48* Form48 = nullptr;

namespace {

constexpr int LARGEUR_LISTE = 260;
constexpr int HAUTEUR_LISTE = 400;

// Guards the index into suivi.TP_semestre; valider does nothing outside 1..NB_SEMESTRES.
bool semestre_valide() { return semestre_courant >= 1 && semestre_courant <= NB_SEMESTRES; }

}  // namespace

TForm48::TForm48()
{
    Form48 = this;
    setObjectName(noms_pages::TForm48);
    setWindowTitle(QStringLiteral("Organiser les TP(s)"));
    peindre_fond_page(this);
    construire_listes();
    construire_boutons();
    // Two lists with 16-pixel margins and a 24-pixel gap: 16+260+24+260+16 = 576 wide; 36 above
    // the lists for the labels and 56 below for the buttons: 492 high.
    setFixedSize(16 + LARGEUR_LISTE + 24 + LARGEUR_LISTE + 16, 36 + HAUTEUR_LISTE + 56);
    enregistrer_page(this);
}

void TForm48::construire_listes()
{
    auto etiquette = [this](const QString& nom, const QString& texte, int x) {
        auto* l = new QLabel(texte, this);
        l->setTextFormat(Qt::PlainText);
        l->setObjectName(nom);
        l->setGeometry(x, 12, LARGEUR_LISTE, 20);
    };
    auto nouvelle_liste = [this](int numero, const QString& nom, int x) {
        // Each list carries its number, so a drop reports which list is the target and which the
        // source.
        auto* l = new ListeGlisser(numero, this, FORMAT_GLISSER_ROTATION, this);
        l->setObjectName(nom);
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setGeometry(x, 36, LARGEUR_LISTE, HAUTEUR_LISTE);
        return l;
    };
    const int droite = 16 + LARGEUR_LISTE + 24;
    etiquette(QStringLiteral("Label1"), QStringLiteral("Ancien"), 16);
    etiquette(QStringLiteral("Label2"), QStringLiteral("Nouveau"), droite);
    liste_ancien = nouvelle_liste(LISTE_ANCIEN, QStringLiteral("ListBox1"), 16);
    liste_nouveau = nouvelle_liste(LISTE_NOUVEAU, QStringLiteral("ListBox2"), droite);
}

void TForm48::construire_boutons()
{
    const int haut = 36 + HAUTEUR_LISTE + 14;
    const int droite = 16 + LARGEUR_LISTE + 24 + LARGEUR_LISTE;
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button2"));
    bouton_annuler->setGeometry(droite - 100, haut, 100, 28);
    bouton_ok = new QPushButton(QStringLiteral("OK"), this);
    bouton_ok->setObjectName(QStringLiteral("Button1"));
    // OK sits 12 pixels left of Annuler: 212 = 100 + 12 + 100 back from the right edge of the
    // second list.
    bouton_ok->setGeometry(droite - 212, haut, 100, 28);
    connect(bouton_ok, &QPushButton::clicked, this, &TForm48::valider);
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm48::annuler);
}

void TForm48::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;  // restored by the window system: the lists stay as the teacher left them
    en_sortie_ = false;
    ancien_ = slots_utilises(suivi, semestre_courant);
    nouveau_.clear();
    afficher_liste(LISTE_ANCIEN);
    afficher_liste(LISTE_NOUVEAU);
}

QList<int>* TForm48::slots_de(int liste)
{
    // Any other number gives null, and every caller then does nothing.
    return liste == LISTE_ANCIEN ? &ancien_ : liste == LISTE_NOUVEAU ? &nouveau_ : nullptr;
}

ListeGlisser* TForm48::liste(int numero) const
{
    return numero == LISTE_ANCIEN ? liste_ancien : numero == LISTE_NOUVEAU ? liste_nouveau : nullptr;
}

void TForm48::afficher_liste(int numero)
{
    ListeGlisser* l = liste(numero);
    const QList<int>* numeros = slots_de(numero);
    if (!l || !numeros)
        return;
    l->clear();
    for (int slot : *numeros) {
        // A slot outside 1..NB_TP, or an invalid semester, gives an item with an empty title, but
        // the item still keeps its slot.
        const QString titre = semestre_valide() && slot >= 1 && slot <= NB_TP
            ? suivi.TP_semestre[semestre_courant][slot].titre.texte()
            : QString();
        auto* item = new QListWidgetItem(titre, l);
        item->setData(role_slot_TP, slot);
    }
}

bool TForm48::accepte(int cible, int source, const QList<int>&) const
{
    return accepte_glisser_organisation(cible, source);
}

void TForm48::deposer(int cible, int source, const QList<int>& lignes, int position)
{
    QList<int>* l_cible = slots_de(cible);
    QList<int>* l_source = slots_de(source);
    // The rule is checked again here, so a refused pair of lists never changes the slot lists.
    if (!l_cible || !l_source || !accepte_glisser_organisation(cible, source))
        return;
    deplacer_selection(*l_cible, *l_source, lignes, position);
    // Both widgets are rebuilt from the slot lists, which stay the reference for valider.
    afficher_liste(cible);
    afficher_liste(source);
}

void TForm48::valider()
{
    if (!semestre_valide())
        return;
    // The first warning comes only when slots remain in Ancien, since those TPs are deleted;
    // refusing either question leaves the page open with its lists as they are.
    if (!ancien_.isEmpty() && !dialogues::avertissement_question(message_TP_supprimes(), this))
        return;
    if (!dialogues::avertissement_question(message_TP_organises(semestre_courant), this))
        return;
    organiser_TP_semestre(suivi, semestre_courant, nouveau_);
    suivi_modifie = true;
    quitter();
}

void TForm48::annuler() { quitter(); }

void TForm48::closeEvent(QCloseEvent* e)
{
    e->accept();
    // Closing by the title bar also goes through quitter, unless the page is already leaving or
    // the application is ending.
    if (!en_sortie_ && !application_terminee())
        quitter();
}

void TForm48::quitter()
{
    en_sortie_ = true;
    QWidget* liste_TP = page_nommee(noms_pages::TForm17);
    afficher_seul(liste_TP ? liste_TP : static_cast<QWidget*>(Form1));
    hide();
}
