/*
 * Builds the competence editor on the shared list editor with a settings row: the code letter
 * after "C +" and the simple-list box, each writing its value into liste_ when changed.
 * montrer_reglages copies liste_ back into them, and brancher_saisie_competences runs the editor
 * modally from the main window's command.
 */
#include "referentiel/saisie_competences.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "principal/Ecran_principal.h"
#include "ui/dialogues.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm56* Form56 = nullptr;

TForm56::TForm56(QWidget* parent)
    : EditeurListe(
        liste_deux_niveaux::sorte::competences, QStringLiteral("Saisie des compétences"), QStringLiteral("competences"),
        {QStringLiteral("Epreuve"), QStringLiteral("Compétence"), QStringLiteral("Définition de la compétence")},
        {80, 80, 650}, {"Button1", "Button2", "Button5", "Button6", "Button3", "Button4"},
        {QStringLiteral("Ajouter compétence"), QStringLiteral("Ajouter compétence intermédiaire")}, parent)
{
    setObjectName(noms_pages::TForm56);
    choix_lettre = choix_lettres("lettre", true, this);
    case_liste_simple = new QCheckBox(QStringLiteral("Liste simple :"), this);
    case_liste_simple->setObjectName(QStringLiteral("depart"));
    case_liste_simple->setLayoutDirection(Qt::RightToLeft);  // the caption before the box

    auto* reglages = new QHBoxLayout();
    reglages->addWidget(new QLabel(QStringLiteral("C +"), this));
    reglages->addWidget(choix_lettre);
    reglages->addSpacing(24);
    reglages->addWidget(case_liste_simple);
    reglages->addStretch(1);
    disposer(reglages, 620);

    connect(choix_lettre, &QComboBox::currentTextChanged, this, [this](const QString& t) { liste_.lettre = t; });
    connect(case_liste_simple, &QCheckBox::toggled, this, [this](bool coche) { liste_.liste_simple = coche; });
    // The first editor built becomes Form56; the destructor clears it only if it is still that
    // instance.
    if (!Form56)
        Form56 = this;
    enregistrer_page(this);
}

TForm56::~TForm56()
{
    if (Form56 == this)
        Form56 = nullptr;
}

void TForm56::montrer_reglages()
{
    choisir_texte(choix_lettre, liste_.lettre);
    // Keeps liste_.lettre equal to the text the combo actually shows.
    liste_.lettre = choix_lettre->currentText();
    {
        // Blocked so that setting the box from liste_ does not pass through the toggled handler.
        const QSignalBlocker bloque(case_liste_simple);
        case_liste_simple->setChecked(liste_.liste_simple);
    }
    choix_lettre->setEnabled(liste_.reglages_actifs);
    case_liste_simple->setEnabled(liste_.reglages_actifs);
}

void brancher_saisie_competences()
{
    // Without the main window or its command, nothing is connected.
    if (!Form1 || !Form1->commandes().competences)
        return;
    QObject::connect(Form1->commandes().competences, &QAction::triggered, [] {
        // Looked up at each trigger, so nothing opens when no editor exists.
        if (Form56)
            dialogues::executer(Form56);
    });
}
