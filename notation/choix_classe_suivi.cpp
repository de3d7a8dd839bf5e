#include "notation/choix_classe_suivi.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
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
    QPalette pal = palette();
    pal.setColor(QPalette::Window, couleur_bgr(0xFFDFDF));
    setPalette(pal);
    setAutoFillBackground(true);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Classe de 2nd"), QStringLiteral("Classe de première"),
                         QStringLiteral("Classe de terminale")});
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setGeometry(40, 24, 240, 26);

    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(40, 80, 110, 28);
    Button2->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("Annuler"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(170, 80, 110, 28);
    connect(Button2, &QPushButton::clicked, this, &TForm29::valider);
    connect(Button1, &QPushButton::clicked, this, &TForm29::annuler);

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
    if (!fichier_template_existe(FICHIER_LISTE_COMPETENCES)) {
        dialogues::information(QStringLiteral("Le fichier de compétences est introuvable"), Form1);
        return;
    }
    afficher_seul(this);
}

void TForm29::valider()
{
    classe_courante = ComboBox1->currentIndex() + 1;
    if (Form28)
        Form28->setWindowTitle(titre_page_suivi(classe_courante) + nom_fichier_affiche);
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
