/*
 * A chooser of class year and group for the knowledge follow-up, shown by
 * afficher_choix_classe_savoirs. The class list is filled once at construction; the group list is
 * refilled from suivi on every show. OK stores classe_courante and groupe_courant. It then passes
 * a title and the group's text to the knowledge page Form40 and shows that page alone.
 */
#include "notation/choix_classe_savoirs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>

#include "core/notation/calcul_suivi_savoirs.h"
#include "core/variables.h"
#include "notation/suivi_savoirs.h"
#include "principal/Ecran_principal.h"
#include "ui/bouton_defaut.h"
#include "ui/couleurs.h"
#include "ui/noms_pages.h"
#include "ui/outils_listes.h"
#include "ui/pages.h"

TForm39* Form39 = nullptr;

TForm39::TForm39() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Form39 = this;
    setObjectName(noms_pages::TForm39);
    setWindowTitle(QStringLiteral("Choisir la classe"));
    setFixedSize(455, 98);
    peindre_fond_page(this);

    choix_classe = new QComboBox(this);
    choix_classe->setObjectName(QStringLiteral("ComboBox1"));
    choix_classe->setGeometry(20, 14, 240, 26);
    // The class list is filled once here, unlike the group list, which showEvent refreshes.
    choix_classe->addItems(noms_classes_choix());
    choix_classe->setCurrentIndex(0);

    choix_groupe = new QComboBox(this);
    choix_groupe->setObjectName(QStringLiteral("ComboBox2"));
    choix_groupe->setGeometry(280, 14, 155, 26);

    bouton_ok = new QPushButton(QStringLiteral("OK"), this);
    bouton_ok->setObjectName(QStringLiteral("Button1"));
    bouton_ok->setGeometry(90, 56, 110, 28);
    bouton_par_defaut(bouton_ok);
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button2"));
    bouton_annuler->setGeometry(255, 56, 110, 28);
    connect(bouton_ok, &QPushButton::clicked, this, &TForm39::valider);
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm39::annuler);

    enregistrer_page(this);
}

TForm39::~TForm39()
{
    if (Form39 == this)
        Form39 = nullptr;
}

void TForm39::showEvent(QShowEvent* e)
{
    choix_groupe->clear();
    // Groups are read again on every show so they follow the current suivi.
    choix_groupe->addItems(groupes_suivi_savoirs(suivi));
    choix_groupe->setCurrentIndex(0);
    QWidget::showEvent(e);
}

void TForm39::valider()
{
    const int classe = choix_classe->currentIndex() + 1;
    const int groupe = choix_groupe->currentIndex() + 1;
    // currentIndex is -1 when a combo box is empty, which gives 0 here; OK then does nothing and
    // nothing is stored.
    if (classe < 1 || groupe < 1)
        return;
    classe_courante = classe;
    groupe_courant = groupe;
    // Without a knowledge page the choice is still stored, but this window stays open.
    if (Form40) {
        Form40->setWindowTitle(titre_suivi_savoirs(classe, nom_fichier_affiche));
        Form40->definir_groupe(choix_groupe->currentText());
        afficher_seul(Form40);
    }
}

void TForm39::annuler()
{
    hide();
    if (Form1)
        afficher_seul(Form1);
}

void TForm39::closeEvent(QCloseEvent* e)
{
    // The chooser has no close box: a close from the window manager is "Annuler".
    e->accept();
    // During application shutdown the main window is not shown again.
    if (!application_terminee())
        annuler();
}

void afficher_choix_classe_savoirs()
{
    // Does nothing if the chooser has not been built.
    if (Form39)
        afficher_seul(Form39);
}
