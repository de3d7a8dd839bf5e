/*
 * A class chooser is opened when an exam is picked in the main window. epreuve_choisie resolves
 * the exam's name, refuses names that are unfit for file paths or exams with no competence file,
 * and otherwise shows this window alone. OK sets classe_courante from the combo index, where the
 * first entry is class 1, and moves on to the TForm61 page if that class has students. Annuler, or
 * a close from the window manager, returns to the main window.
 */
#include "notation/choix_classe_epreuve.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>

#include "core/notation/calcul_suivi.h"
#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "principal/Ecran_principal.h"
#include "ui/bouton_defaut.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/noms_pages.h"
#include "ui/outils_listes.h"
#include "ui/pages.h"

TForm35* Form35 = nullptr;

TForm35::TForm35() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Form35 = this;
    setObjectName(noms_pages::TForm35);
    setWindowTitle(QStringLiteral("Choisir la classe"));
    setFixedSize(360, 98);
    peindre_fond_page(this);

    choix_classe = new QComboBox(this);
    choix_classe->setObjectName(QStringLiteral("ComboBox1"));
    choix_classe->setGeometry(40, 14, 280, 26);

    bouton_ok = new QPushButton(QStringLiteral("OK"), this);
    bouton_ok->setObjectName(QStringLiteral("Button2"));
    bouton_ok->setGeometry(50, 56, 110, 28);
    bouton_par_defaut(bouton_ok);
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button1"));
    bouton_annuler->setGeometry(200, 56, 110, 28);
    connect(bouton_ok, &QPushButton::clicked, this, &TForm35::valider);
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm35::annuler);

    enregistrer_page(this);
    // This is wired only if the main window exists at construction; otherwise exam choices never
    // reach this window.
    if (Form1)
        connect(Form1, &TForm1::epreuve_choisie, this, &TForm35::epreuve_choisie);
}

TForm35::~TForm35()
{
    if (Form35 == this)
        Form35 = nullptr;
}

void TForm35::epreuve_choisie(int k)
{
    // epreuve_courante is reset before nom_epreuve fills it from line k.
    epreuve_courante.clear();
    nom_epreuve(k, epreuve_courante);
    // The exam's name becomes part of file paths: a name that is not a plain
    // file name is refused before any of its files is looked for.
    if (!nom_fichier_simple(epreuve_courante)) {
        dialogues::information(message_nom_refuse(epreuve_courante), Form1);
        return;
    }
    // An exam with no competence file is refused with a message over the main window, and this
    // chooser is not shown.
    if (!fichier_epreuve_existe(epreuve_courante, 2)) {
        dialogues::information(QStringLiteral("Aucune compétence définie pour cette épreuve."), Form1);
        return;
    }
    afficher_seul(this);
}

void TForm35::showEvent(QShowEvent* e)
{
    // The class list is rebuilt and reset to its first entry on each show, so an earlier choice is
    // not kept.
    choix_classe->clear();
    choix_classe->addItems(noms_classes_choix());
    choix_classe->setCurrentIndex(0);
    QWidget::showEvent(e);
}

void TForm35::valider()
{
    classe_courante = choix_classe->currentIndex() + 1;
    // A class with no student is reported, then the user is sent back to the main window as
    // Annuler does.
    if (nombre_eleves_classe(suivi, classe_courante) == 0) {
        dialogues::information(QStringLiteral("Aucun élève pour cette classe."), this);
        annuler();
        return;
    }
    if (QWidget* page = page_nommee(noms_pages::TForm61))
        afficher_seul(page);
}

void TForm35::annuler()
{
    hide();
    if (Form1)
        afficher_seul(Form1);
}

void TForm35::closeEvent(QCloseEvent* e)
{
    // The chooser has no close box: a close from the window manager is "Annuler".
    e->accept();
    // During application shutdown the main window is not shown again.
    if (!application_terminee())
        annuler();
}
