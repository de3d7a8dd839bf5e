/*
 * A class chooser for the class competence follow-up, opened by the main window's suivi_classe
 * action. commande_menu shows it only if the competence list template exists. OK stores
 * classe_courante, retitles the follow-up page Form28 and shows it alone. If the class has no
 * student, it shows a message and returns to the main window instead.
 */
#include "notation/choix_classe_suivi.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "principal/Ecran_principal.h"
#include "ui/bouton_defaut.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/outils_listes.h"
#include "ui/pages.h"
#include "core/variables.h"
#include "core/notation/calcul_suivi.h"
#include "notation/suivi_classe.h"
#include "core/referentiel/template_fichiers.h"

TForm29* Form29 = nullptr;

TForm29::TForm29()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Form29 = this;
    setObjectName(noms_pages::TForm29);
    setWindowTitle(QStringLiteral("Choisir la classe"));
    setFixedSize(320, 130);
    // The window colour is set through the palette; setAutoFillBackground makes the widget
    // actually paint it.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, couleur_bgr(0xFFDFDF));
    setPalette(pal);
    setAutoFillBackground(true);

    choix_classe = new QComboBox(this);
    choix_classe->setObjectName(QStringLiteral("ComboBox1"));
    choix_classe->addItems(noms_classes_choix());
    // The class list is filled once. Index 0 stands for class 1.
    choix_classe->setCurrentIndex(0);
    choix_classe->setGeometry(40, 24, 240, 26);

    bouton_ok = new QPushButton(QStringLiteral("OK"), this);
    bouton_ok->setObjectName(QStringLiteral("Button2"));
    bouton_ok->setGeometry(40, 80, 110, 28);
    bouton_par_defaut(bouton_ok);
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button1"));
    bouton_annuler->setGeometry(170, 80, 110, 28);
    connect(bouton_ok, &QPushButton::clicked, this, &TForm29::valider);
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm29::annuler);

    enregistrer_page(this);
    if (Form1) {
        if (QAction* a = Form1->commandes().suivi_classe)
            connect(a, &QAction::triggered, this, &TForm29::commande_menu);
    }
}

TForm29::~TForm29()
{
    if (Form29 == this)
        Form29 = nullptr;
}

void TForm29::commande_menu()
{
    // Without the competence list file the chooser is not opened, and the message appears over the
    // main window.
    if (!fichier_template_existe(FICHIER_LISTE_COMPETENCES)) {
        dialogues::information(QStringLiteral("Le fichier de compétences est introuvable"), Form1);
        return;
    }
    afficher_seul(this);
}

void TForm29::valider()
{
    classe_courante = choix_classe->currentIndex() + 1;
    // Form28 is retitled even when the class turns out to have no student.
    if (Form28)
        Form28->setWindowTitle(titre_page_suivi(classe_courante) + nom_fichier_affiche);
    // After the message these are the same steps as annuler.
    if (nombre_eleves_classe(suivi, classe_courante) == 0) {
        dialogues::information(QStringLiteral("Aucun élève pour cette classe."), this);
        hide();
        if (Form1)
            afficher_seul(Form1);
        return;
    }
    if (Form28)
        afficher_seul(Form28);
}

void TForm29::annuler()
{
    hide();
    if (Form1)
        afficher_seul(Form1);
}

void TForm29::closeEvent(QCloseEvent* e)
{
    // The chooser has no close box: a close from the window manager is "Annuler".
    e->accept();
    annuler();
}
