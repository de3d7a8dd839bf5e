/*
 * Edits the list of exam abbreviations in a fixed-size dialog. Each show reloads the list from the
 * file with lire_liste_epreuves, sorts it and displays it. "+" hands the field's text to
 * ajouter_epreuve, which decides whether it is added, refused or a duplicate, and "-" removes the
 * selected row. "Valider" writes the list with ecrire_liste_epreuves and closes the dialog only
 * when the write succeeds. epreuves_ holds the list in its shown order, and the widget is refilled
 * from it after every change, so a widget row and the same index of epreuves_ always name the same
 * exam.
 */
#include "referentiel/liste_epreuves.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

#include "core/referentiel/epreuves.h"
#include "core/referentiel/template_fichiers.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/garde_saisie.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

// Only the first dialog built registers itself here, and its destructor clears it only while it
// still points to that dialog.
TForm62* Form62 = nullptr;

namespace {

// Upper-cases everything the field receives, typed or pasted.
class Majuscules : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and always answers Acceptable, so no character is ever refused
    // here; the length limit comes from setMaxLength.
    State validate(QString& texte, int&) const override
    {
        texte = texte.toUpper();
        return Acceptable;
    }
};

// Room for a name of a TP's exam field (string[10]); "+" refuses more than 6.
constexpr int LONGUEUR_SAISIE_EPREUVE = 10;

}  // namespace

TForm62::TForm62(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm62);
    if (!Form62)
        Form62 = this;
    // construire must run before brancher, because brancher connects the buttons that construire
    // creates.
    construire();
    brancher();
    enregistrer_page(this);
}

TForm62::~TForm62()
{
    if (Form62 == this)
        Form62 = nullptr;
}

void TForm62::construire()
{
    setWindowTitle(QStringLiteral("Liste des épreuves"));
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur_bgr(COULEUR_FOND_PAGE));
    setPalette(p);
    setAutoFillBackground(true);

    auto* l1 = new QLabel(QStringLiteral("Saisir la liste des abbréviations des épreuves"), this);
    l1->setObjectName(QStringLiteral("Label1"));
    auto* l2 = new QLabel(QStringLiteral("certificatives passées dans l'établissement"), this);
    l2->setObjectName(QStringLiteral("Label2"));
    auto* l3 = new QLabel(QStringLiteral("(hors entreprise)"), this);
    l3->setObjectName(QStringLiteral("Label3"));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setValidator(new Majuscules(Edit1));
    Edit1->setMaxLength(LONGUEUR_SAISIE_EPREUVE);
    // The guard gets the same 10-character limit as the field; showEvent and plus later empty the
    // field through this guard.
    new GardeSaisie(Edit1, {.texte = LONGUEUR_SAISIE_EPREUVE});
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));

    auto bouton = [this](const QString& texte, const char* nom) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QString::fromLatin1(nom));
        // With auto-default off, no button becomes the dialog's default when it takes the focus,
        // so Enter does not click one.
        b->setAutoDefault(false);
        return b;
    };
    bouton_plus = bouton(QStringLiteral("+"), "Button1");
    bouton_moins = bouton(QStringLiteral("-"), "Button2");
    bouton_annuler = bouton(QStringLiteral("Annuler"), "Button3");
    bouton_valider = bouton(QStringLiteral("Valider"), "Button4");

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(l1);
    disposition->addWidget(l2);
    disposition->addWidget(l3);
    auto* grille = new QGridLayout();
    grille->addWidget(Edit1, 0, 0);
    grille->addWidget(bouton_plus, 0, 1);
    // The list spans grid rows 1 and 2 of column 0, and "-" sits at the top of row 1 beside it.
    grille->addWidget(ListBox1, 1, 0, 2, 1);
    grille->addWidget(bouton_moins, 1, 1, Qt::AlignTop);
    disposition->addLayout(grille, 1);
    auto* bas = new QHBoxLayout();
    bas->addStretch(1);
    bas->addWidget(bouton_valider);
    bas->addWidget(bouton_annuler);
    disposition->addLayout(bas);
    setFixedSize(340, 420);
}

void TForm62::brancher()
{
    connect(bouton_plus, &QPushButton::clicked, this, &TForm62::plus);
    connect(bouton_moins, &QPushButton::clicked, this, &TForm62::moins);
    connect(bouton_valider, &QPushButton::clicked, this, &TForm62::valider);
    // Annuler only rejects: epreuves_ keeps any unsaved edits, which the next show then discards.
    connect(bouton_annuler, &QPushButton::clicked, this, &QDialog::reject);
    // The menu action is connected only when the main window already exists.
    if (Form1)
        connect(Form1->commandes().liste_epreuves, &QAction::triggered, this, &TForm62::commande_menu);
}

void TForm62::commande_menu() { dialogues::executer(this); }

void TForm62::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The list shown is always the file's: what an earlier opening left
    // unsaved is forgotten.
    epreuves_.clear();
    GardeSaisie::de(Edit1)->charger(QString());
    QString erreur;
    const std::optional<QStringList> lignes = lire_liste_epreuves(&erreur);
    // A read error is reported even when lines came back; when no lines came back the list stays
    // empty.
    if (!erreur.isEmpty())
        dialogues::erreur(erreur, this);
    if (lignes)
        epreuves_ = *lignes;
    // Sorted before display, so the order shown on opening is the one trier_epreuves gives.
    trier_epreuves(epreuves_);
    afficher_liste(0);
}

void TForm62::afficher_liste(int selection)
{
    ListBox1->clear();
    ListBox1->addItems(epreuves_);
    // A selection out of range, such as -1 or any row of an empty list, leaves no row current.
    if (selection >= 0 && selection < ListBox1->count())
        ListBox1->setCurrentRow(selection);
}

void TForm62::plus()
{
    // ajouter_epreuve both judges the text and, when it accepts it, inserts it into epreuves_;
    // rien returns with no message.
    const ajout_epreuve r = ajouter_epreuve(epreuves_, Edit1->text());
    switch (r.issue) {
    case ajout_epreuve::Issue::rien:
        return;
    case ajout_epreuve::Issue::refusee:
    case ajout_epreuve::Issue::doublon:
        dialogues::avertissement(r.message, this);
        return;
    case ajout_epreuve::Issue::ajoutee:
        // Looks up r.nom, the name as ajouter_epreuve stored it, so the new entry is selected
        // wherever the insertion placed it.
        afficher_liste(int(epreuves_.indexOf(r.nom)));
        GardeSaisie::de(Edit1)->charger(QString());
        Edit1->setFocus();
        return;
    }
}

void TForm62::moins()
{
    QListWidgetItem* item = ListBox1->currentItem();
    // A row that is current but not selected is not removed.
    if (!item || !item->isSelected())
        return;
    // The row can be used as an index into epreuves_ because afficher_liste fills the widget from
    // epreuves_ in the same order.
    const int rang = ListBox1->row(item);
    epreuves_.removeAt(rang);
    // With -1 no row is selected afterwards, so a second "-" removes nothing until a row is chosen
    // again.
    afficher_liste(-1);
}

void TForm62::valider()
{
    QString erreur;
    // On a write failure the error is shown and the dialog stays open with its list unchanged.
    if (!ecrire_liste_epreuves(epreuves_, &erreur)) {
        dialogues::erreur(erreur, this);
        return;
    }
    accept();
}
