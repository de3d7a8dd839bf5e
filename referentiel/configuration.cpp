/*
 * Edits the diploma title shown in the main window: Memo1 holds the title, and Label1 previews
 * "Bac Pro " plus its first line at the title size. Each show rereads taille_titre.txt and
 * titre.txt and remembers what was read. Typing refits the preview through taille_titre_ajustee.
 * "Valider" passes only the changed parts to enregistrer_titre, then updates the main window.
 */
#include "referentiel/configuration.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/referentiel/template_fichiers.h"
#include "core/referentiel/titre.h"
#include "principal/Ecran_principal.h"
#include "ui/dialogues.h"
#include "ui/garde_saisie.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm55* Form55 = nullptr;

namespace {

const QString BAC_PRO = QStringLiteral("Bac Pro ");
constexpr int LONGUEUR_TITRE = 255;  // what may be typed; a longer file is shown whole
constexpr int LARGEUR = 1000;  // about the main window's width, whose title it previews
constexpr int HAUTEUR = 220;

}  // namespace

TForm55::TForm55(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm55);
    if (!Form55)
        Form55 = this;
    construire();
    brancher();
    enregistrer_page(this);
}

TForm55::~TForm55()
{
    if (Form55 == this)
        Form55 = nullptr;
}

void TForm55::construire()
{
    setWindowTitle(QStringLiteral("Titre du Bac Pro"));
    setFixedSize(LARGEUR, HAUTEUR);

    Label1 = new QLabel(BAC_PRO, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(29);  // a line 35 pixels high
    Label1->setFont(f);
    QPalette pal = Label1->palette();
    // The preview text uses the application's Base colour, drawn over the gradient that paintEvent
    // paints.
    pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Base));
    Label1->setPalette(pal);
    Label1->move(25, 20);
    Label1->adjustSize();

    Memo1 = new MemoUneLigne(LONGUEUR_TITRE, this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(25, 110, LARGEUR - 50, Memo1->sizeHint().height());

    bouton_valider = new QPushButton(QStringLiteral("Valider"), this);
    bouton_valider->setObjectName(QStringLiteral("Button1"));
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* b : {bouton_valider, bouton_annuler})
        b->setAutoDefault(false);
    bouton_valider->setGeometry(LARGEUR - 25 - 210, HAUTEUR - 50, 100, 27);
    bouton_annuler->setGeometry(LARGEUR - 25 - 100, HAUTEUR - 50, 100, 27);
}

void TForm55::brancher()
{
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm55::ajuster);
    connect(bouton_valider, &QPushButton::clicked, this, &TForm55::valider);
    connect(bouton_annuler, &QPushButton::clicked, this, &QDialog::reject);
    if (Form1)
        connect(Form1->commandes().titre, &QAction::triggered, this, &TForm55::commande_menu);
}

void TForm55::commande_menu() { dialogues::executer(this); }

void TForm55::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    peindre_degrade(p, width(), height());
}

void TForm55::appliquer_taille()
{
    QFont f = Label1->font();
    f.setPointSize(taille_);
    Label1->setFont(f);
    Label1->adjustSize();
}

void TForm55::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The size starts at TAILLE_TITRE_DEPART and is replaced only by a value that was read. When
    // nothing was read, taille_lue_ stays empty, so "Valider" writes the size.
    taille_ = TAILLE_TITRE_DEPART;
    QStringList messages;
    taille_lue_ = lire_taille_titre(&messages);
    if (taille_lue_)
        taille_ = *taille_lue_;
    for (const QString& m : messages)
        dialogues::erreur(m, this);
    Label1->setText(BAC_PRO);
    appliquer_taille();

    // The whole file: its limits bind typing only.
    const QSignalBlocker bloque(Memo1);
    erreur_titre_.clear();
    titre_lu_ = lire_fichier_template(FICHIER_TITRE, &erreur_titre_);
    if (!erreur_titre_.isEmpty())
        dialogues::erreur(erreur_titre_, this);
    Memo1->charger(titre_lu_ ? texte_des_lignes(*titre_lu_) : QString());
    // texte_lu_ is taken from Memo1 after loading, so valider compares the memo with the text
    // exactly as charger left it.
    texte_lu_ = texte_memo(Memo1);
    if (titre_lu_) {
        Label1->setText(BAC_PRO + premiere_ligne());
        Label1->adjustSize();
    }
}

// section(u'\n', 0, 0) gives the text before the first newline, or the whole text when there is no
// newline.
QString TForm55::premiere_ligne() const { return texte_memo(Memo1).section(u'\n', 0, 0); }

void TForm55::ajuster()
{
    const QString texte = BAC_PRO + premiere_ligne();
    const int place = width() - 50;
    // The label text changes only while it measures narrower than the window less 50 pixels, in
    // the dialog's font. Otherwise the previous preview text stays and only its size is refitted.
    if (QFontMetrics(font()).horizontalAdvance(texte) < place) {
        Label1->setText(texte);
        Label1->adjustSize();
    }
    const QString affiche = Label1->text();
    QFont f = Label1->font();
    // The measure gives each candidate point size to a copy of the label font and returns the
    // width of the text on display.
    taille_ = taille_titre_ajustee(taille_, place, [&](int taille) {
        f.setPointSize(taille);
        return QFontMetrics(f).horizontalAdvance(affiche);
    });
    appliquer_taille();
}

void TForm55::valider()
{
    // An unreadable titre.txt is not replaced by what the page could not show.
    if (!erreur_titre_.isEmpty()) {
        dialogues::erreur(erreur_titre_, this);
        return;
    }
    // A file whose content the page did not change is left as it is.
    const QString texte = texte_memo(Memo1);
    std::optional<QStringList> lignes;
    // lignes stays empty, so titre.txt is left as it is, when a title was read and the memo text
    // has not changed.
    if (!titre_lu_ || texte != texte_lu_)
        lignes = lignes_de_texte(texte);
    std::optional<int> taille;
    if (taille_lue_ != taille_)
        taille = taille_;
    QString erreur;
    if (!enregistrer_titre(lignes, taille, &erreur)) {
        dialogues::erreur(erreur, this);
        return;
    }
    const QString titre = premiere_ligne();
    if (Form1) {
        Form1->afficher_titre(BAC_PRO + titre, taille_);
        Form1->setWindowTitle(BAC_PRO + titre + QStringLiteral(" - Outil de suivi "));
    }
    accept();
}
