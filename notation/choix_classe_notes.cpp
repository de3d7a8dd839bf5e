/*
 * A class and semester chooser serves two main-window commands: averages by semester, and TPs
 * chosen across the year. commande_menu stores which command was used in moyennes_par_semestre,
 * and showEvent uses it to enable or disable the semester box. OK writes classe_courante and
 * semestre_courant and retitles the notes page. It then goes to the notes page in semester mode,
 * or to the TP selection window in year mode. If message_periode_sans_TP reports the period as
 * empty, OK returns to the main window instead.
 */
#include "notation/choix_classe_notes.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>

#include "core/notation/calcul_notes_classe.h"
#include "core/notation/regles_notation.h"
#include "core/variables.h"
#include "principal/Ecran_principal.h"
#include "ui/bouton_defaut.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/outils_listes.h"
#include "ui/pages.h"

TForm32* Form32 = nullptr;

TForm32::TForm32() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Form32 = this;
    setObjectName(noms_pages::TForm32);
    setWindowTitle(QStringLiteral("Choisir la classe"));
    construire();
    brancher();
    enregistrer_page(this);
}

TForm32::~TForm32()
{
    if (Form32 == this)
        Form32 = nullptr;
}

void TForm32::construire()
{
    setFixedSize(320, 160);
    peindre_fond_page(this);

    combo_classe = new QComboBox(this);
    combo_classe->setObjectName(QStringLiteral("ComboBox1"));
    combo_classe->addItems(noms_classes_choix());
    combo_classe->setGeometry(40, 20, 240, 26);
    combo_semestre = new QComboBox(this);
    combo_semestre->setObjectName(QStringLiteral("ComboBox2"));
    combo_semestre->addItems({QStringLiteral("Semestre 1"), QStringLiteral("Semestre 2")});
    combo_semestre->setGeometry(40, 60, 240, 26);

    bouton_ok = new QPushButton(QStringLiteral("OK"), this);
    bouton_ok->setObjectName(QStringLiteral("Button2"));
    bouton_ok->setGeometry(40, 110, 110, 28);
    bouton_par_defaut(bouton_ok);
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button1"));
    bouton_annuler->setGeometry(170, 110, 110, 28);
}

void TForm32::brancher()
{
    connect(bouton_ok, &QPushButton::clicked, this, &TForm32::valider);
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm32::annuler);
    if (!Form1)
        return;
    // Each menu action is wired only if the main window and that action exist; a missing one is
    // skipped.
    if (QAction* a = Form1->commandes().moyennes_par_semestre)
        connect(a, &QAction::triggered, this, [this] { commande_menu(true); });
    if (QAction* a = Form1->commandes().moyennes_annee)
        connect(a, &QAction::triggered, this, [this] { commande_menu(false); });
}

void TForm32::commande_menu(bool par_semestre)
{
    moyennes_par_semestre = par_semestre;
    afficher_seul(this);
}

void TForm32::showEvent(QShowEvent* e)
{
    // The semester box only matters for averages by semester. In year mode it stays visible but
    // disabled.
    combo_semestre->setEnabled(moyennes_par_semestre);
    QWidget::showEvent(e);
}

void TForm32::valider()
{
    const int classe = combo_classe->currentIndex() + 1;
    // This is the semester within the year, 1 or 2; semestre_de combines it with the class to give
    // semestre_courant.
    const int semestre_annee = combo_semestre->currentIndex() + 1;
    classe_courante = classe;
    // The notes page is retitled before the period check, so its title follows the chosen class
    // even when the check fails.
    if (QWidget* notes = page_nommee(noms_pages::Tform33))
        notes->setWindowTitle(titre_page_notes(classe) + nom_fichier_affiche);
    semestre_courant = semestre_de(classe, semestre_annee);

    // A non-empty message means the period has no TP. The user is told and sent back as Annuler
    // does.
    const QString vide = message_periode_sans_TP(suivi, classe, semestre_annee, moyennes_par_semestre);
    if (!vide.isEmpty()) {
        dialogues::information(vide, this);
        annuler();
        return;
    }
    // Semester averages go straight to the notes page. Year averages first pass through the TP
    // selection window, where the TPs are picked.
    if (QWidget* suite = page_nommee(moyennes_par_semestre ? noms_pages::Tform33 : noms_pages::TForm79))
        afficher_seul(suite);
}

void TForm32::annuler()
{
    hide();
    revenir_fenetre_principale();
}

void TForm32::closeEvent(QCloseEvent* e)
{
    // No close box: a close from the window manager is "Annuler".
    e->accept();
    annuler();
}
