/*
 * Edits one rotation held in contenu_. Each show that is not spontaneous loads the rotation named
 * by semestre_rotation and rotation_editee, then mirrors that copy into the widgets. Drag and drop
 * among the pair, TP, student and TP lists goes through the HoteGlisser hooks accepte and deposer,
 * which leave the rule and the move to the rotation operations and redraw both lists. Dates, name
 * and printing work on the same copy. Only "Valider" stores it and emits rotation_enregistree;
 * "Annuler" and the window close only leave.
 */
#include "tp/saisir_rotation.h"
#include "tp/planning_rotation.h"
#include "ui/noms_pages.h"

#include <QCloseEvent>
#include <QDrag>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "core/cp1252.h"
#include "ui/dialogues.h"
#include "ui/garde_saisie.h"
#include "ui/pages.h"
#include "tp/agenda.h"

TForm23* Form23 = nullptr;

// A function-local static: built on first call and kept until exit, so sender and listeners share
// one object.
NotificationsRotation& notifications_rotation()
{
    static NotificationsRotation n;
    return n;
}

// ---------------------------------------------------------------------------


namespace {

// The helpers give each widget a name and a fixed geometry; the parent owns it.
QGroupBox* boite(const QString& nom, const QString& titre, QWidget* parent, int x, int y, int l, int h)
{
    auto* b = new QGroupBox(titre, parent);
    b->setObjectName(nom);
    b->setGeometry(x, y, l, h);
    return b;
}

QPushButton* bouton(const QString& nom, const QString& texte, QWidget* parent, int x, int y, int l, int h)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(x, y, l, h);
    return b;
}

}  // namespace

TForm23::TForm23()
{
    Form23 = this;
    setObjectName(noms_pages::TForm23);
    setWindowTitle(QStringLiteral("Propriétés d'une rotation TP"));
    // No border icons: the page is left through "Valider" or "Annuler" (a
    // window-manager close acts as "Annuler").
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(934, 708);

    // Pairs of both groups: pair k of group g is the list binome_n, n = liste_du_binome(g, k).
    for (int g = 1; g <= 2; ++g) {
        // Group 1's box is at y 8, group 2's at 360; in each, the NB_BINOMES lists are stacked 40
        // pixels apart.
        boites_binomes_[g] = boite(QStringLiteral("GroupBox_binomes_%1").arg(g), QString(), this, 16,
                                   g == 1 ? 8 : 360, 225, 337);
        for (int k = 1; k <= NB_BINOMES; ++k) {
            // n numbers the pair across both groups; the same number keys listes_ and the content
            // through liste_de.
            const int n = liste_du_binome(g, k);
            // Every drag list has this page as host and the same drag format, so items may move
            // between any of them, subject to accepte.
            auto* l = new ListeGlisser(n, this, FORMAT_GLISSER_ROTATION, boites_binomes_[g]);
            l->setObjectName(QStringLiteral("binome_%1").arg(n));
            l->setGeometry(8, 18 + 40 * (k - 1), 209, 33);
            listes_[n] = l;
        }
    }

    QGroupBox* nom = boite(QStringLiteral("GroupBox_nom"), QStringLiteral(" Nom de la rotation "), this, 256, 8, 225, 49);
    champ_nom = new QLineEdit(nom);
    champ_nom->setObjectName(QStringLiteral("Edit1"));
    champ_nom->setGeometry(8, 18, 209, 23);
    champ_nom->setMaxLength(decltype(rotation::nom)::capacite);  // the stored name's length
    // The guard gets the same capacity as the stored name; showEvent loads the name through it.
    new GardeSaisie(champ_nom, {.texte = decltype(rotation::nom)::capacite});

    for (int g = 1; g <= 2; ++g) {
        boites_TP_[g] = boite(QStringLiteral("GroupBox_TP_%1").arg(g), QString(), this, 256, g == 1 ? 64 : 208, 225, 137);
        // TP_DANS_ROTATION_2 is the highest list number; it sizes listes_ and bounds liste().
        const int n = g == 1 ? TP_DANS_ROTATION_1 : TP_DANS_ROTATION_2;
        auto* l = new ListeGlisser(n, this, FORMAT_GLISSER_ROTATION, boites_TP_[g]);
        l->setObjectName(QStringLiteral("TP_dans_rotation_%1").arg(g));
        l->setGeometry(8, 18, 209, 111);
        listes_[n] = l;

        boites_dates_[g] = boite(QStringLiteral("GroupBox_dates_%1").arg(g), QString(), this, 256, g == 1 ? 360 : 520, 225, 145);
        auto* d = new QListWidget(boites_dates_[g]);
        d->setObjectName(QStringLiteral("dates_G%1").arg(g));
        d->setSelectionMode(QAbstractItemView::SingleSelection);
        d->setGeometry(8, 18, 168, 119);
        (g == 1 ? dates_G1 : dates_G2) = d;
        // Date buttons are Button1 and Button2 for group 1, Button3 and Button4 for group 2.
        QPushButton* plus = bouton(QStringLiteral("Button%1").arg(g == 1 ? 1 : 3), QStringLiteral("+"), boites_dates_[g],
                                   184, 18, 33, 25);
        QPushButton* moins = bouton(QStringLiteral("Button%1").arg(g == 1 ? 2 : 4), QStringLiteral("-"),
                                    boites_dates_[g], 184, 50, 33, 25);
        connect(plus, &QPushButton::clicked, this, [this, g] { ajouter_date(g); });
        connect(moins, &QPushButton::clicked, this, [this, g] { supprimer_date(g); });
    }

    QGroupBox* eleves = boite(QStringLiteral("GroupBox_eleves"), QStringLiteral(" Liste des élèves "), this, 496, 8, 209, 433);
    auto* liste_eleves = new ListeGlisser(LISTE_ELEVES, this, FORMAT_GLISSER_ROTATION, eleves);
    liste_eleves->setObjectName(QStringLiteral("liste_eleves"));
    liste_eleves->setGeometry(8, 18, 193, 407);
    // The student and TP lists share the list numbering, so accepte and deposer treat them like
    // the others.
    listes_[LISTE_ELEVES] = liste_eleves;

    QGroupBox* tp = boite(QStringLiteral("GroupBox_TP"), QStringLiteral(" Liste des TP "), this, 712, 8, 209, 433);
    auto* liste_TP = new ListeGlisser(LISTE_TP, this, FORMAT_GLISSER_ROTATION, tp);
    liste_TP->setObjectName(QStringLiteral("liste_TP"));
    liste_TP->setGeometry(8, 18, 193, 407);
    listes_[LISTE_TP] = liste_TP;

    QGroupBox* impression = boite(QStringLiteral("GroupBox_impression"), QStringLiteral(" Imprimer la rotation "), this,
                                  496, 456, 169, 129);
    grou_1 = new QRadioButton(impression);
    grou_1->setObjectName(QStringLiteral("grou_1"));
    grou_1->setGeometry(8, 18, 153, 20);
    grou_2 = new QRadioButton(impression);
    grou_2->setObjectName(QStringLiteral("grou_2"));
    grou_2->setGeometry(8, 40, 153, 20);
    // Both radio buttons share one parent box, so checking one unchecks the other; group 1 is the
    // default.
    grou_1->setChecked(true);
    QPushButton* impression_simple = bouton(QStringLiteral("Button9"), QStringLiteral("Impression standard"), impression,
                                            8, 66, 153, 25);
    connect(impression_simple, &QPushButton::clicked, this, [this] {
        // The flag is set before the common print path: 1 here, 0 for the other button.
        impression_standard = 1;
        imprimer_courant();
    });
    QPushButton* export_word = bouton(QStringLiteral("Button8"), QStringLiteral("Imprimer avec Word"), impression, 8,
                                      96, 153, 25);
    connect(export_word, &QPushButton::clicked, this, [this] {
        impression_standard = 0;
        // A rotation for which plus_de_six_binomes holds is refused for this print before anything
        // is printed.
        if (plus_de_six_binomes(contenu_)) {
            dialogues::information(MESSAGE_PLUS_DE_SIX_BINOMES, this);
            return;
        }
        imprimer_courant();
    });

    QPushButton* appliquer = bouton(QStringLiteral("Button7"),
                                    QStringLiteral("Appliquer les binômes aux autres rotations du semestre"), this, 256,
                                    672, 297, 25);
    QPushButton* annuler = bouton(QStringLiteral("Button6"), QStringLiteral("Annuler"), this, 712, 672, 97, 25);
    QPushButton* valider = bouton(QStringLiteral("Button5"), QStringLiteral("Valider"), this, 824, 672, 97, 25);
    // The long caption must fit the button's width whatever the system font.
    QFont petite = appliquer->font();
    // Shrinks in half-point steps, never below 6 points, until the caption plus 12 pixels of room
    // fits: a 9-point caption measuring 320 pixels goes to 8.5 points, then lower, until it fits
    // within 285.
    while (petite.pointSizeF() > 6 && QFontMetrics(petite).horizontalAdvance(appliquer->text()) > appliquer->width() - 12)
        petite.setPointSizeF(petite.pointSizeF() - 0.5);
    appliquer->setFont(petite);
    connect(appliquer, &QPushButton::clicked, this, &TForm23::appliquer);
    connect(annuler, &QPushButton::clicked, this, &TForm23::annuler);
    connect(valider, &QPushButton::clicked, this, &TForm23::valider);

    enregistrer_page(this);
}

ListeGlisser* TForm23::liste(int numero) const
{
    // Numbers outside 1..TP_DANS_ROTATION_2 give null, which accepte reads as a refusal and
    // afficher_liste as nothing to show.
    if (numero < 1 || numero > TP_DANS_ROTATION_2)
        return nullptr;
    return listes_[numero];
}

void TForm23::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;  // restored by the window system: the editing goes on as it was
    setWindowTitle(QStringLiteral("Propriétés d'une rotation TP") + nom_fichier_affiche);
    // Reloading here drops edits left from a previous opening: each editing session starts from
    // the record.
    contenu_ = lire_rotation(semestre_rotation, rotation_editee);
    for (int g = 1; g <= 2; ++g) {
        const QString libelle = QString::number(g);
        boites_binomes_[g]->setTitle(QStringLiteral(" Binômes groupe ") + libelle + u' ');
        boites_TP_[g]->setTitle(QStringLiteral(" TP dans la rotation ") + libelle + u' ');
        boites_dates_[g]->setTitle(QStringLiteral(" Dates des rotation groupe ") + libelle + u' ');
        (g == 1 ? grou_1 : grou_2)->setText(QStringLiteral("Groupe ") + libelle);
        afficher_dates(g);
    }
    GardeSaisie::de(champ_nom)->charger(contenu_.nom);
    // Every number in the range is redrawn; afficher_liste skips those with no widget or no
    // content.
    for (int n = 1; n <= TP_DANS_ROTATION_2; ++n)
        afficher_liste(n);
}

void TForm23::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
}

void TForm23::closeEvent(QCloseEvent* e)
{
    e->accept();
    annuler();
}

void TForm23::afficher_liste(int numero)
{
    ListeGlisser* l = liste(numero);
    const QStringList* items = liste_de(contenu_, numero);
    if (!l || !items)
        return;
    // The items are replaced whole, so the widget only mirrors contenu_.
    l->clear();
    l->addItems(*items);
}

void TForm23::afficher_dates(int g)
{
    QListWidget* l = g == 1 ? dates_G1 : dates_G2;
    l->clear();
    // The dates appear in stored order, which supprimer_date relies on.
    l->addItems(contenu_.groupes[g].dates);
}

bool TForm23::accepte(int cible, int source, const QList<int>& lignes) const
{
    const ListeGlisser* l_cible = liste(cible);
    const ListeGlisser* l_source = liste(source);
    if (!l_cible || !l_source)
        return false;
    // Only rows that exist in the source are counted: rows {0, 5} from a 3-item list count as 1.
    int nb = 0;
    for (int i : lignes)
        if (i >= 0 && i < l_source->count())
            ++nb;
    return accepte_glisser(cible, source, l_cible->count(), nb);
}

void TForm23::deposer(int cible, int source, const QList<int>& lignes, int position)
{
    // Taken before the drop so that the warning can quote the rejected name.
    QStringList* items = liste_de(contenu_, source);
    switch (::deposer(contenu_, cible, source, lignes, position)) {
    case resultat_depot::depose:
        afficher_liste(cible);
        afficher_liste(source);
        break;
    case resultat_depot::nom_trop_long:
        // Only the first name longer than LONGUEUR_NOM_BINOME is reported: the inner break leaves
        // the loop, the next one leaves the switch.
        for (int i : lignes)
            if (items && i >= 0 && i < items->size() && items->at(i).size() > LONGUEUR_NOM_BINOME) {
                dialogues::avertissement(message_nom_trop_long(items->at(i)), this);
                break;
            }
        break;
    case resultat_depot::refuse:
        break;
    }
}

void TForm23::ajouter_date(int g)
{
    groupe_courant = g;
    // Reuses Form24 when it exists, otherwise builds a calendar owned by this page.
    TForm24* calendrier = Form24 ? Form24 : new TForm24(this);
    if (dialogues::executer(calendrier) != QDialog::Accepted)
        return;
    // A cancelled calendar adds nothing; the chosen date goes at the end, with no check against
    // duplicates.
    contenu_.groupes[groupe_courant].dates << calendrier->date_choisie();
    afficher_dates(groupe_courant);
}

void TForm23::supprimer_date(int g)
{
    QListWidget* l = g == 1 ? dates_G1 : dates_G2;
    const int i = l->currentRow();
    // Acts only on a selected row; the row is then a valid index into the group's dates.
    if (l->count() == 0 || i < 0 || !l->item(i)->isSelected())
        return;
    // The list shows the dates in stored order, so the row number is the date's index.
    contenu_.groupes[g].dates.removeAt(i);
    afficher_dates(g);
}

void TForm23::appliquer()
{
    if (!dialogues::avertissement_question(QStringLiteral("Appliquer aux autres rotations du semestre ?"), this))
        return;
    // Uses the pairs now in contenu_, unsaved changes included, with the semester and rotation
    // number.
    appliquer_binomes(contenu_, semestre_rotation, rotation_editee);
}

void TForm23::valider()
{
    // The empty name is checked first, then characters outside CP1252; either failure keeps the
    // page open with the content unchanged.
    const QString nom = champ_nom->text();
    if (nom.isEmpty()) {
        dialogues::avertissement(QStringLiteral("Vous devez donner un nom à la rotation"), this);
        return;
    }
    QString refuse;
    if (!representable_cp1252(nom, &refuse)) {
        dialogues::avertissement(message_caractere_refuse(refuse), this);
        return;
    }
    // The name enters contenu_ only once both checks pass.
    contenu_.nom = nom;
    enregistrer_rotation(contenu_, semestre_rotation, rotation_editee);
    // Emitted after storing, so the rotations page reloads lists that already include the change.
    emit notifications_rotation().rotation_enregistree();
    quitter();
}

void TForm23::annuler()
{
    quitter();
}

void TForm23::imprimer_courant()
{
    // Group 2 only when its button is checked, group 1 otherwise; the button's text, set in
    // showEvent, goes along as the group's label.
    QRadioButton* groupe = grou_2->isChecked() ? grou_2 : grou_1;
    imprimer_rotation(contenu_, champ_nom->text(), groupe == grou_2 ? 2 : 1, groupe->text(), this);
}

void TForm23::quitter()
{
    // contenu_ is left as it is; the next show reloads it from the record.
    afficher_seul(Form1);
    hide();
}
