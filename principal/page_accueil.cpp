/*
 * Builds the welcome window. A gradient background fills the window, and five menu-bar actions are
 * created in order and wired to the functions that show the referential browsers, the two cross
 * tables and the work sheet. The constructor claims the global Form2 only while it is null. The
 * destructor clears it only when it still points at this window, so a second instance never
 * replaces the first.
 */
#include "principal/page_accueil.h"

#include <QAction>
#include <QMenuBar>

#include "fiche/fiche.h"
#include "fiche/tableau_croise_activites.h"
#include "fiche/tableau_croise_savoirs.h"
#include "principal/Ecran_principal.h"
#include "referentiel/referentiel_activites.h"
#include "referentiel/referentiel_savoirs.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm2* Form2 = nullptr;

TForm2::TForm2()
{
    if (!Form2)
        Form2 = this;
    setObjectName(noms_pages::TForm2);
    auto* fond = new FondDegrade(this);
    fond->setObjectName(QStringLiteral("fond"));
    setCentralWidget(fond);
    resize(1016, 684);
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    referentiel_activites = ajouter(QStringLiteral("Référentiel des activités professionnelles"));
    savoirs = ajouter(QStringLiteral("Savoirs"));
    tableau_savoirs = ajouter(QStringLiteral("Tableau croisé Compétences/Savoirs"));
    tableau_activites = ajouter(QStringLiteral("Tableau croisé Compétences/Activités"));
    fiche = ajouter(QStringLiteral("Fiche"));
    brancher();
    enregistrer_page(this);
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

QAction* TForm2::ajouter(const QString& caption)
{
    QAction* a = menuBar()->addAction(caption);
    // The object name comes from nom_element_menu applied to the caption, so each entry can be
    // found by its caption.
    a->setObjectName(nom_element_menu(caption));
    return a;
}

void TForm2::brancher()
{
    connect(referentiel_activites, &QAction::triggered, this, [] { afficher_referentiel_activites(); });
    connect(savoirs, &QAction::triggered, this, [] { afficher_referentiel_savoirs(); });
    connect(tableau_savoirs, &QAction::triggered, this, [] { afficher_tableau_croise_savoirs(); });
    connect(tableau_activites, &QAction::triggered, this, [] { afficher_tableau_croise_activites(); });
    // While Form7 does not exist, the Fiche entry does nothing.
    connect(fiche, &QAction::triggered, this, [] {
        if (Form7)
            Form7->afficher_fiche();
    });
}
