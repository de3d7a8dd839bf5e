/*
 * Lets the user pick a class year and a semester, then sets the shared current class and semester
 * and shows the activity view (TForm77) alone. When that semester has no TP, it goes back to the
 * main window instead. Cancelling and a window-manager close both return to the main window and
 * hide this one.
 */
#include "tp/choix_semestre_activites.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>

#include "core/tp/operations_TP.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/noms_pages.h"
#include "ui/outils_listes.h"
#include "ui/pages.h"

TForm76* Form76 = nullptr;

TForm76::TForm76()
{
    Form76 = this;
    setObjectName(noms_pages::TForm76);
    // No border icons: a window-manager close acts as "Annuler".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    choix_classe = new QComboBox(this);
    choix_classe->setObjectName(QStringLiteral("ComboBox1"));
    choix_classe->addItems(noms_classes_choix());
    choix_classe->setGeometry(16, 16, 200, 25);
    choix_semestre = new QComboBox(this);
    choix_semestre->setObjectName(QStringLiteral("ComboBox2"));
    choix_semestre->addItems({QStringLiteral("Semestre 1"), QStringLiteral("Semestre 2"), QStringLiteral("Cumuls")});
    choix_semestre->setGeometry(16, 50, 200, 25);
    bouton_ok = new QPushButton(QStringLiteral("OK"), this);
    bouton_ok->setObjectName(QStringLiteral("Button1"));
    bouton_ok->setGeometry(16, 92, 95, 25);
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button2"));
    bouton_annuler->setGeometry(121, 92, 95, 25);
    setFixedSize(232, 133);
    connect(bouton_ok, &QPushButton::clicked, this, &TForm76::valider);
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm76::annuler);
    enregistrer_page(this);
}

void TForm76::valider()
{
    // Combo indices start at 0, so adding 1 gives the class and semester numbers. With no item
    // chosen, currentIndex is -1, classe becomes 0 and the range check turns it away.
    const int classe = choix_classe->currentIndex() + 1;
    const int semestre = choix_semestre->currentIndex() + 1;
    if (classe < 1 || classe > NB_CLASSES)
        return;
    classe_courante = classe;
    QWidget* vue = page_nommee(noms_pages::TForm77);
    // "Cumuls" selects neither a semester nor a caption.
    if (semestre == 1 || semestre == 2) {
        // Semesters are numbered across the school years, two per class. For example, class 2,
        // semester 1 gives 2*(2-1)+1 = 3.
        semestre_courant = 2 * (classe - 1) + semestre;
        if (vue)
            vue->setWindowTitle(
                QStringLiteral("Notes des TP de la classe de ")
                + QStringList{QStringLiteral("2nd"), QStringLiteral("première"), QStringLiteral("terminale")}.at(classe
                                                                                                                 - 1)
                + QStringLiteral(" - Semestre ") + QString::number(semestre));
    }
    // With "Cumuls", semestre_courant keeps its previous value, so this test checks that semester.
    if (nombre_TP(semestre_courant) == 0) {
        dialogues::information(QStringLiteral("Pas de TP pour ce semestre."), this);
        afficher_seul(Form1);
        hide();
        return;
    }
    afficher_seul(vue);
}

void TForm76::annuler()
{
    afficher_seul(Form1);
    hide();
}

void TForm76::closeEvent(QCloseEvent* e)
{
    // The close is always accepted; returning to the main window is skipped while the application
    // is ending.
    e->accept();
    if (!application_terminee())
        annuler();
}
