/*
 * Two windows chained before grading. TForm25 stores the class year, semester and group in
 * classe_courante, semestre_courant and groupe_courant. TForm26 reads those globals as it shows,
 * lists that semester's rotations and stores the chosen one in rotation_courante before showing
 * Form27. Each step checks the tally first: a semester with no rotation closes the first window,
 * while a rotation without students keeps the second open. Closing either window returns to the
 * main window. The menu command is connected only if Form1 exists when TForm25 is built.
 */
#include "notation/choisir_classe.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/outils_listes.h"
#include "ui/pages.h"
#include "core/variables.h"
#include "notation/notation_TP.h"
#include "core/notation/regles_notation.h"
#include "core/tp/operations_rotations.h"

TForm25* Form25 = nullptr;
TForm26* Form26 = nullptr;

namespace {

// Both windows paint the same page background.
void peindre_fond(QWidget* w)
{
    QPainter p(w);
    p.fillRect(w->rect(), couleur_bgr(COULEUR_FOND_PAGE));
}

}  // namespace

// ---- TForm25 ----

TForm25::TForm25()
{
    // Form25 points to the last instance built and is never cleared here.
    Form25 = this;
    setObjectName(noms_pages::TForm25);
    setWindowTitle(QStringLiteral("Choisir la classe"));
    // No close box: the window leaves through its buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    choix_classe = new QComboBox(this);
    choix_classe->setObjectName(QStringLiteral("ComboBox1"));
    choix_classe->addItems(noms_classes_choix());
    choix_semestre = new QComboBox(this);
    choix_semestre->setObjectName(QStringLiteral("ComboBox2"));
    choix_semestre->addItems({QStringLiteral("Semestre 1"), QStringLiteral("Semestre 2")});
    choix_groupe = new QComboBox(this);
    choix_groupe->setObjectName(QStringLiteral("ComboBox3"));
    auto* libelle = new QLabel(QStringLiteral("Groupe :"), this);
    bouton_ok = new QPushButton(QStringLiteral("OK"), this);
    bouton_ok->setObjectName(QStringLiteral("Button2"));
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button1"));

    auto* grille = new QGridLayout(this);
    grille->addWidget(choix_classe, 0, 0, 1, 2);
    grille->addWidget(choix_semestre, 1, 0, 1, 2);
    grille->addWidget(libelle, 2, 0);
    grille->addWidget(choix_groupe, 2, 1);
    grille->addWidget(bouton_ok, 3, 0);
    grille->addWidget(bouton_annuler, 3, 1);
    setFixedSize(260, 150);

    // The group list depends on the class, so it is refilled whenever the class changes.
    connect(choix_classe, &QComboBox::currentIndexChanged, this, [this] { remplir_groupes(); });
    connect(bouton_ok, &QPushButton::clicked, this, [this] { valider(); });
    connect(bouton_annuler, &QPushButton::clicked, this, [this] { annuler(); });

    enregistrer_page(this);
    if (Form1)
        if (QAction* a = Form1->commandes().noter_TP)
            connect(a, &QAction::triggered, this, &TForm25::commande_menu);
}

void TForm25::commande_menu()
{
    afficher_seul(this);
}

void TForm25::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Refilled at each show, so the groups follow the tally as it stands at that moment.
    remplir_groupes();
}

void TForm25::paintEvent(QPaintEvent*)
{
    peindre_fond(this);
}

void TForm25::closeEvent(QCloseEvent* e)
{
    // "Annuler" and a close from the window manager alike: back to the main window.
    QWidget::closeEvent(e);
    revenir_fenetre_principale();
}

void TForm25::remplir_groupes()
{
    // Combo index 0 to 2 gives class year 1 to 3.
    const QStringList libelles = libelles_groupes(suivi, choix_classe->currentIndex() + 1);
    choix_groupe->clear();
    choix_groupe->addItems(libelles);
    choix_groupe->setCurrentIndex(0);
}

void TForm25::valider()
{
    // std::max turns an empty combo's -1 into the first entry; index 1, for example, gives class
    // year 2.
    classe_courante = std::max(0, choix_classe->currentIndex()) + 1;
    // semestre_de turns the class year and the semester within the year (1 or 2) into the semester
    // number the tally uses.
    semestre_courant = semestre_de(classe_courante, std::max(0, choix_semestre->currentIndex()) + 1);
    groupe_courant = std::max(0, choix_groupe->currentIndex()) + 1;
    if (!semestre_a_une_rotation(suivi, semestre_courant)) {
        dialogues::information(QStringLiteral("Aucune rotation de TP pour ce semestre."), this);
        // The close reaches closeEvent, which returns to the main window.
        annuler();
        return;
    }
    // TForm26 reads the globals in its showEvent, so they must be set before this call.
    afficher_seul(Form26);
}

void TForm25::annuler()
{
    close();
}

// ---- TForm26 ----

TForm26::TForm26()
{
    // Like Form25, Form26 points to the last instance built.
    Form26 = this;
    setObjectName(noms_pages::TForm26);
    setWindowTitle(QStringLiteral("Noter un TP"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    libelle_classe = new QLabel(this);
    libelle_classe->setObjectName(QStringLiteral("Label1"));
    boite_rotations = new QGroupBox(this);
    boite_rotations->setObjectName(QStringLiteral("GroupBox1"));
    liste_rotations = new QListWidget(boite_rotations);
    liste_rotations->setObjectName(QStringLiteral("ListBox1"));
    auto* dans_boite = new QVBoxLayout(boite_rotations);
    dans_boite->addWidget(liste_rotations);
    bouton_ok = new QPushButton(QStringLiteral("OK"), this);
    bouton_ok->setObjectName(QStringLiteral("Button1"));

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(libelle_classe);
    colonne->addWidget(boite_rotations);
    colonne->addWidget(bouton_ok, 0, Qt::AlignHCenter);
    setFixedSize(260, 240);

    connect(bouton_ok, &QPushButton::clicked, this, [this] { valider(); });

    enregistrer_page(this);
}

void TForm26::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    boite_rotations->setTitle(QStringLiteral(" Semestre ") + QString::number(semestre_courant) + u' ');
    static const char* const classes[] = {"Classe de 2nd", "Classe de 1ère", "Classe de terminale"};
    // Class years 1 to 3 have a label; any other value leaves it blank.
    libelle_classe->setText(classe_courante >= 1 && classe_courante <= 3 ? QString::fromUtf8(classes[classe_courante - 1])
                                                                 : QString());
    liste_rotations->clear();
    for (const rotation_listee& r : rotations_du_semestre(semestre_courant, suivi)) {
        auto* item = new QListWidgetItem(r.nom, liste_rotations);
        // The rotation's number is stored in the item itself, so the list's order need not match
        // the numbering.
        item->setData(role_numero_rotation, r.numero);
    }
}

void TForm26::paintEvent(QPaintEvent*)
{
    peindre_fond(this);
}

void TForm26::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    revenir_fenetre_principale();
}

void TForm26::valider()
{
    QListWidgetItem* item = liste_rotations->currentItem();
    // A current item without a selection does not count as a choice, and the click does nothing.
    if (!item || !item->isSelected())
        return;
    rotation_courante = item->data(role_numero_rotation).toInt();
    if (!rotation_a_des_eleves(suivi, semestre_courant, groupe_courant, rotation_courante)) {
        // The window stays open so another rotation can be picked.
        dialogues::information(QStringLiteral("Pas d'élèves pour ce groupe, veillez modifier la rotation"), this);
        return;
    }
    // Form27 relies on rotation_courante being set just above.
    afficher_seul(Form27);
}
