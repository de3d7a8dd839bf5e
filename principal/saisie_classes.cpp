/*
 * Builds the class entry page with one group box per class. Each box has a name field, add and
 * remove buttons, a checkable pupil list, and rename, import, sort and check-all buttons. Arrow
 * buttons move the checked pupils on to the next class. Every change goes through editeur_, which
 * works on the shared suivi record, and the widgets only mirror its lists through afficher_liste.
 * The editor's before-change callback copies the whole record once per visit, so Annuler or a
 * close from the window manager can restore it. Valider commits with the chosen school year. While
 * a box renames a pupil, that box's other commands and both arrows are disabled until OK.
 */
#include "principal/saisie_classes.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <cstring>

#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "principal/importer_competences.h"
#include "ui/dialogues.h"
#include "ui/garde_saisie.h"
#include "ui/pages.h"

TForm16* Form16 = nullptr;

namespace {

// These three tables are indexed by class number minus one, c = 1..3.
const char* const TITRES_BOITES[] = {" Classe de 2nd ", " Classe de 1ère ", " Classe de Terminale "};
const char* const NOMS_CHAMPS[] = {"nom_eleve", "Edit1", "Edit2"};
const char* const NOMS_LISTES[] = {"eleves_2nd", "eleves_1ere", "eleves_ter"};
const QString TEXTE_ATTENTION = QStringLiteral(
    "Attention, toutes les données du fichier vont être modifiées, continuer quand même ?");

constexpr int LARGEUR_BOITE = 300;
constexpr int HAUTEUR_BOITE = 545;
constexpr int HAUT_BOITES = 50;

// Names each button ButtonN after its number; the height defaults to 25.
QPushButton* bouton(QWidget* parent, int numero, const QString& texte, int x, int y, int l, int h = 25)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QStringLiteral("Button%1").arg(numero));
    b->setGeometry(x, y, l, h);
    return b;
}

}  // namespace

TForm16::TForm16() : QWidget(nullptr), editeur_(suivi)
{
    setObjectName(noms_pages::TForm16);
    // No close box: the page is left through "Annuler" or "Valider".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    // Three boxes with two 45-pixel gaps plus margins give 3*300 + 2*45 + 20 = 1010 wide and 50 +
    // 545 + 55 = 650 high.
    setFixedSize(3 * LARGEUR_BOITE + 2 * 45 + 20, HAUT_BOITES + HAUTEUR_BOITE + 55);
    if (!Form16)
        Form16 = this;
    // The editor calls this before changing the record, so a snapshot exists for Annuler.
    editeur_.avant_changement([this] { garder_record(); });

    auto* annee = new QLabel(QStringLiteral("Année scolaire : "), this);
    annee->setObjectName(QStringLiteral("Label1"));
    QFont gras = annee->font();
    gras.setBold(true);
    annee->setFont(gras);
    QPalette p = annee->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    annee->setPalette(p);
    annee->setGeometry(16, 16, 130, 22);

    choix_annee = new QComboBox(this);
    choix_annee->setObjectName(QStringLiteral("ComboBox1"));
    choix_annee->setEditable(false);
    choix_annee->setGeometry(150, 14, 120, 25);

    for (int c = 1; c <= NB_CLASSES; ++c)
        construire_boite(c, 10 + (c - 1) * (LARGEUR_BOITE + 45));

    bouton_vers_premiere = new QPushButton(QStringLiteral("→"), this);
    bouton_vers_premiere->setObjectName(QStringLiteral("BitBtn1"));
    // The arrow sits in the gap after the first box, at x = 10 + 300 + 5 = 315.
    bouton_vers_premiere->setGeometry(10 + LARGEUR_BOITE + 5, HAUT_BOITES + 220, 35, 40);
    bouton_vers_premiere->setToolTip(QStringLiteral("Transférer les élèves cochés en classe de première"));
    bouton_vers_terminale = new QPushButton(QStringLiteral("→"), this);
    bouton_vers_terminale->setObjectName(QStringLiteral("BitBtn2"));
    bouton_vers_terminale->setGeometry(10 + 2 * LARGEUR_BOITE + 45 + 5, HAUT_BOITES + 220, 35, 40);
    bouton_vers_terminale->setToolTip(QStringLiteral("Transférer les élèves cochés en classe de terminale"));
    QFont fleche = bouton_vers_premiere->font();
    fleche.setPointSize(16);
    fleche.setBold(true);
    bouton_vers_premiere->setFont(fleche);
    bouton_vers_terminale->setFont(fleche);
    // transferer(s) moves the checked pupils of class s to class s + 1.
    connect(bouton_vers_premiere, &QPushButton::clicked, this, [this] { transferer(1); });
    connect(bouton_vers_terminale, &QPushButton::clicked, this, [this] { transferer(2); });

    const int bas = HAUT_BOITES + HAUTEUR_BOITE + 15;
    QPushButton* b_annuler = bouton(this, 26, QStringLiteral("Annuler"), width() / 2 - 130, bas, 120, 28);
    QPushButton* b_valider = bouton(this, 27, QStringLiteral("Valider"), width() / 2 + 10, bas, 120, 28);
    connect(b_annuler, &QPushButton::clicked, this, [this] { annuler(); });
    connect(b_valider, &QPushButton::clicked, this, [this] { valider(); });

    enregistrer_page(this);
    if (Form1)
        connect(Form1->commandes().saisie_eleves, &QAction::triggered, this,
                [this] { afficher_seul(this); });
}

TForm16::~TForm16()
{
    if (Form16 == this)
        Form16 = nullptr;
}

void TForm16::construire_boite(int c, int x)
{
    auto* g = new QGroupBox(QString::fromUtf8(TITRES_BOITES[c - 1]), this);
    g->setObjectName(QStringLiteral("GroupBox%1").arg(c));
    g->setGeometry(x, HAUT_BOITES, LARGEUR_BOITE, HAUTEUR_BOITE);
    boite_classe& b = boites_[c - 1];
    const int n = 8 * (c - 1);  // button numbers of this box: n + 1 .. n + 8

    auto* l = new QLabel(QStringLiteral("Nom, prénom :"), g);
    // Labels are numbered c + 1 because Label1 is the year label.
    l->setObjectName(QStringLiteral("Label%1").arg(c + 1));
    l->setGeometry(10, 22, 200, 18);
    b.nom = new QLineEdit(g);
    b.nom->setObjectName(QString::fromLatin1(NOMS_CHAMPS[c - 1]));
    // Name length is capped both by the field and by the GardeSaisie attached to it.
    b.nom->setMaxLength(LONGUEUR_NOM_SAISI);
    new GardeSaisie(b.nom, {.texte = LONGUEUR_NOM_SAISI});
    b.nom->setGeometry(10, 42, 200, 25);
    b.plus = bouton(g, n + 1, QStringLiteral("+"), 216, 42, 35);
    b.moins = bouton(g, n + 2, QStringLiteral("-"), 256, 42, 35);

    b.liste = new QListWidget(g);
    b.liste->setObjectName(QString::fromLatin1(NOMS_LISTES[c - 1]));
    b.liste->setGeometry(10, 74, 200, 330);
    b.modifier = bouton(g, n + 3, QStringLiteral("Modifier"), 216, 74, 75);
    b.ok = bouton(g, n + 4, QStringLiteral("OK"), 216, 104, 75);
    // OK is usable only while a rename is in progress.
    b.ok->setEnabled(false);

    b.importer = bouton(g, n + 5, QStringLiteral("Importer à partir d'un autre fichier"), 10, 412, 281);
    b.ordre = bouton(g, n + 6, QStringLiteral("Ordre alphabétique"), 10, 442, 281);
    b.tout = bouton(g, n + 7, QStringLiteral("Tout sélectionner"), 10, 472, 138);
    b.rien = bouton(g, n + 8, QStringLiteral("Tout désélectionner"), 153, 472, 138);
    if (c == 3) {
        // Only the terminale box gets Supprimer, numbered 25 after the 24 box buttons.
        bouton_supprimer = bouton(g, 25, QStringLiteral("Supprimer"), 10, 502, 281);
        connect(bouton_supprimer, &QPushButton::clicked, this, [this] { supprimer_terminale(); });
    }

    connect(b.plus, &QPushButton::clicked, this, [this, c] { ajouter(c); });
    // Return adds a pupil, or confirms the rename when one is in progress (renomme >= 0).
    connect(b.nom, &QLineEdit::returnPressed, this, [this, c] {
        if (boites_[c - 1].renomme < 0)
            ajouter(c);
        else
            valider_nom(c);
    });
    connect(b.moins, &QPushButton::clicked, this, [this, c] { supprimer(c); });
    connect(b.modifier, &QPushButton::clicked, this, [this, c] { modifier(c); });
    connect(b.ok, &QPushButton::clicked, this, [this, c] { valider_nom(c); });
    connect(b.importer, &QPushButton::clicked, this, [this, c] { importer(c); });
    connect(b.ordre, &QPushButton::clicked, this, [this, c] { ordre_alphabetique(c); });
    connect(b.tout, &QPushButton::clicked, this, [this, c] { cocher_tout(c, true); });
    connect(b.rien, &QPushButton::clicked, this, [this, c] { cocher_tout(c, false); });
    // Fires when the user toggles a check box; rebuilds in afficher_liste do not reach it.
    connect(b.liste, &QListWidget::itemChanged, this, [this, c](QListWidgetItem* i) { coche_changee(c, i); });
}

void TForm16::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only a show the program requests resets the page. A show coming from the window system, such
    // as restoring a minimised window, keeps its state.
    if (!e->spontaneous())
        ouvrir();
}

void TForm16::ouvrir()
{
    setWindowTitle(QStringLiteral("Saisie classes") + nom_fichier_affiche);

    QStringList annees = liste_annees_scolaires(QDate::currentDate());
    const QString stockee = suivi.annee_scolaire.texte();
    // A stored year outside the computed list is added and the list resorted, so the record's year
    // can still be chosen.
    if (!stockee.isEmpty() && !annees.contains(stockee)) {
        annees << stockee;
        annees.sort();
    }
    choix_annee->clear();
    choix_annee->addItems(annees);
    // lastIndexOf gives -1 for an empty or unknown stored year, which becomes the first entry.
    choix_annee->setCurrentIndex(std::max(0, int(annees.lastIndexOf(stockee))));

    // The editor reloads from the record before the boxes are filled from it.
    editeur_.ouvrir();
    for (int c = 1; c <= NB_CLASSES; ++c) {
        boites_[c - 1].renomme = -1;
        GardeSaisie::de(boites_[c - 1].nom)->charger(QString());
        afficher_liste(c);
    }
    mettre_a_jour_commandes();
    // Cleared so the first change of this visit takes a new snapshot.
    record_garde_ = false;
    ferme_par_bouton_ = false;
    ouvert_ = true;
}

void TForm16::afficher_liste(int c)
{
    QListWidget* l = boites_[c - 1].liste;
    // The current row is restored after the rebuild when still in range, so a refresh leaves the
    // cursor in place.
    const int ligne = l->currentRow();
    // Blocking signals keeps the new items' check states from being reported as user changes.
    const QSignalBlocker bloque(l);
    l->clear();
    for (const nom_coche& e : editeur_.liste(c)) {
        auto* item = new QListWidgetItem(e.nom, l);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(e.coche ? Qt::Checked : Qt::Unchecked);
    }
    if (ligne >= 0 && ligne < l->count())
        l->setCurrentRow(ligne);
}

void TForm16::mettre_a_jour_commandes()
{
    bool un_renommage = false;
    for (int c = 1; c <= NB_CLASSES; ++c) {
        boite_classe& b = boites_[c - 1];
        // renomme is -1 when no rename is in progress, otherwise the row being renamed.
        const bool libre = b.renomme < 0;
        un_renommage = un_renommage || !libre;
        for (QWidget* w : {static_cast<QWidget*>(b.plus), static_cast<QWidget*>(b.moins),
                           static_cast<QWidget*>(b.liste), static_cast<QWidget*>(b.modifier),
                           static_cast<QWidget*>(b.importer), static_cast<QWidget*>(b.ordre),
                           static_cast<QWidget*>(b.tout), static_cast<QWidget*>(b.rien)})
            w->setEnabled(libre);
        b.ok->setEnabled(!libre);
        if (c == 3)
            bouton_supprimer->setEnabled(libre);
    }
    // A transfer touches two lists, so it is blocked while any box is renaming.
    bouton_vers_premiere->setEnabled(!un_renommage);
    bouton_vers_terminale->setEnabled(!un_renommage);
}

int TForm16::selection(int c) const
{
    const QListWidget* l = boites_[c - 1].liste;
    const QListWidgetItem* i = l->currentItem();
    // Gives -1 when no item is current or the current item is not selected.
    return i && i->isSelected() ? l->row(i) : -1;
}

void TForm16::ajouter(int c)
{
    boite_classe& b = boites_[c - 1];
    bool ajoute = false;
    // A non-empty refusal means the name was rejected. When ajoute stays false without a refusal,
    // nothing was added and the field keeps its text.
    const QString refus = editeur_.ajouter(c, b.nom->text(), &ajoute);
    if (!refus.isEmpty()) {
        dialogues::avertissement(refus, this);
        return;
    }
    if (!ajoute)
        return;
    afficher_liste(c);
    GardeSaisie::de(b.nom)->charger(QString());
    b.nom->setFocus();
}

void TForm16::supprimer(int c)
{
    const int k = selection(c);
    if (k < 0)
        return;
    suivi_modifie = true;
    if (!dialogues::avertissement_question(QStringLiteral("Attention, la suppression de cet élève entrainera la perte de toutes "
                                            "les données le concernant. Voulez vous continuer ?"),
                             this))
        return;
    // Removal happens only after the warning is confirmed.
    editeur_.supprimer(c, k);
    afficher_liste(c);
}

void TForm16::modifier(int c)
{
    const int k = selection(c);
    if (k < 0)
        return;
    // A pupil who already has marked work cannot be renamed.
    if (editeur_.eleve_note(c, k)) {
        dialogues::avertissement(
            QStringLiteral("Impossible de modifier le nom de cet élève puisqu'il a déjà des TP notés !"), this);
        return;
    }
    boite_classe& b = boites_[c - 1];
    // Enters rename mode: the field shows the name and the box's other commands are disabled.
    b.renomme = k;
    GardeSaisie::de(b.nom)->charger(editeur_.liste(c)[k].nom);
    mettre_a_jour_commandes();
    b.nom->setFocus();
}

void TForm16::valider_nom(int c)
{
    boite_classe& b = boites_[c - 1];
    if (b.renomme < 0)
        return;
    // On refusal the rename stays open so the name can be corrected.
    const QString refus = editeur_.renommer(c, b.renomme, b.nom->text());
    if (!refus.isEmpty()) {
        dialogues::avertissement(refus, this);
        return;
    }
    b.renomme = -1;
    GardeSaisie::de(b.nom)->charger(QString());
    afficher_liste(c);
    mettre_a_jour_commandes();
}

void TForm16::importer(int c)
{
    QStringList noms;
    // A false result leaves the list untouched.
    if (!lire_fichier_import(c, noms, this))
        return;
    // The class's names are replaced, not appended to.
    editeur_.remplacer_noms(c, noms);
    afficher_liste(c);
}

void TForm16::ordre_alphabetique(int c)
{
    editeur_.ordre_alphabetique(c);
    afficher_liste(c);
}

void TForm16::cocher_tout(int c, bool coche)
{
    editeur_.cocher_tout(c, coche);
    afficher_liste(c);
}

void TForm16::coche_changee(int c, QListWidgetItem* item)
{
    // The item's row is its index in the editor's list because afficher_liste adds items in list
    // order.
    editeur_.cocher(c, boites_[c - 1].liste->row(item), item->checkState() == Qt::Checked);
}

void TForm16::transferer(int s)
{
    // Nothing happens when the source class is empty.
    if (editeur_.nombre(s) == 0)
        return;
    const QString refus = editeur_.verifier_transfert(s);
    if (!refus.isEmpty()) {
        dialogues::avertissement(refus, this);
        return;
    }
    // Two confirmations are needed, the second warning that the whole file's data changes.
    if (!dialogues::question(QStringLiteral("Transférer tous les élèves cochés ?"), this)
        || !dialogues::avertissement_question(TEXTE_ATTENTION, this))
        return;
    editeur_.transferer(s);
    afficher_liste(s);
    // Both the source class and the receiving class are redisplayed.
    afficher_liste(s + 1);
}

void TForm16::supprimer_terminale()
{
    if (editeur_.nombre(3) == 0)
        return;
    if (!dialogues::question(QStringLiteral("Supprimer tous les élèves cochés ?"), this)
        || !dialogues::avertissement_question(TEXTE_ATTENTION, this))
        return;
    editeur_.supprimer_terminale();
    afficher_liste(3);
}

void TForm16::valider()
{
    // The chosen school year is passed with the commit.
    editeur_.valider(choix_annee->currentText());
    fermer();
}

void TForm16::garder_record()
{
    if (record_garde_)
        return;
    // The whole record is copied byte for byte, at most once per visit.
    std::memcpy(static_cast<void*>(&suivi_sauvegarde), &suivi, sizeof(fichier_suivi));
    record_garde_ = true;
}

void TForm16::annuler()
{
    // Until a command changed it, the record is the one the page found.
    if (record_garde_)
        std::memcpy(static_cast<void*>(&suivi), &suivi_sauvegarde, sizeof(fichier_suivi));
    record_garde_ = false;
    fermer();
}

void TForm16::fermer()
{
    // A change in the lists marks the file as modified.
    if (editeur_.listes_changees())
        suivi_modifie = true;
    ouvert_ = false;
    // Tells closeEvent that the page was already left through its buttons, so a later close does
    // not call annuler again.
    ferme_par_bouton_ = true;
    if (Form1)
        afficher_seul(Form1);
    else
        hide();
}

void TForm16::closeEvent(QCloseEvent* e)
{
    // A close from the window manager acts as "Annuler".
    if (ouvert_ && !ferme_par_bouton_)
        annuler();
    e->accept();
}

void TForm16::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // The page background is painted before the base widget draws.
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
    QWidget::paintEvent(e);
}
