/*
 * Builds the flat competence editor on the shared list editor: one level, so there is no second
 * add button and no second caption. Its settings row holds only the code letter, written into
 * liste_ when changed. After a save it tells the user the entry takes effect at the next start.
 * afficher_saisie_competences_simple runs it modally when one exists.
 */
#include "referentiel/saisie_competences_simple.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "ui/dialogues.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm70* Form70 = nullptr;

TForm70::TForm70(QWidget* parent)
    : EditeurListe(
        liste_deux_niveaux::sorte::plate, QStringLiteral("Saisie des compétences liste simple"),
        QStringLiteral("competences"),
        {QStringLiteral("Epreuve"), QStringLiteral("Compétence"), QStringLiteral("Définition de la compétence")},
        {80, 80, 650}, {"Button1", nullptr, "Button5", "Button6", "Button3", "Button4"},
        {QStringLiteral("Ajouter compétence"), QString()}, parent)
{
    setObjectName(noms_pages::TForm70);
    choix_lettre = choix_lettres("lettre", true, this);
    auto* reglages = new QHBoxLayout();
    reglages->addWidget(new QLabel(QStringLiteral("C +"), this));
    reglages->addWidget(choix_lettre);
    reglages->addStretch(1);
    disposer(reglages, 620);
    connect(choix_lettre, &QComboBox::currentTextChanged, this, [this](const QString& t) { liste_.lettre = t; });
    if (!Form70)
        Form70 = this;
    enregistrer_page(this);
}

TForm70::~TForm70()
{
    if (Form70 == this)
        Form70 = nullptr;
}

void TForm70::montrer_reglages()
{
    choisir_texte(choix_lettre, liste_.lettre);
    // liste_.lettre follows what the combo shows after choisir_texte.
    liste_.lettre = choix_lettre->currentText();
    choix_lettre->setEnabled(liste_.reglages_actifs);
}

void TForm70::apres_enregistrement()
{
    dialogues::information(QStringLiteral("La saisie sera prise en compte au prochain démarrage de l'application"),
                           this);
}

void afficher_saisie_competences_simple()
{
    if (Form70)
        dialogues::executer(Form70);
}
