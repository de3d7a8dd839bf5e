/*
 * Builds the activity editor on the shared list editor and adds a row of code settings: the
 * activity letter, the start number, the task letter and the increment box. Each control writes
 * its value into liste_ as soon as it changes. montrer_reglages writes liste_ back into the
 * controls, blocking signals where a write-back would re-enter the handlers.
 * brancher_saisie_activites ties the main window's command to a modal run of the editor.
 */
#include "referentiel/saisie_activites.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "principal/Ecran_principal.h"
#include "ui/dialogues.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm57* Form57 = nullptr;

// Two columns of widths 80 and 830, six button object names and two add captions, handed to
// EditeurListe.
TForm57::TForm57(QWidget* parent)
    : EditeurListe(liste_deux_niveaux::sorte::activites, QStringLiteral("Saisie des activités"),
                   QStringLiteral("activites"),
                   {QStringLiteral("Activité"), QStringLiteral("Définition de l'activité")}, {80, 830},
                   {"Button1", "Button2", "Button4", "Button6", "Button3", "Button5"},
                   {QStringLiteral("Ajouter activité"), QStringLiteral("Ajouter tâche")}, parent)
{
    setObjectName(noms_pages::TForm57);
    choix_lettre = choix_lettres("lettre", false, this);
    choix_suffixe = choix_lettres("suffixe", false, this);
    choix_depart = new QComboBox(this);
    choix_depart->setObjectName(QStringLiteral("depart"));
    // Editable with NoInsert, so any start value can be typed while the list keeps only 0 and 1;
    // index 1 makes 1 the starting choice.
    choix_depart->setEditable(true);
    choix_depart->addItems({QStringLiteral("0"), QStringLiteral("1")});
    choix_depart->setCurrentIndex(1);
    choix_depart->setInsertPolicy(QComboBox::NoInsert);
    case_incrementer = new QCheckBox(QStringLiteral("Incrémenter enfant"), this);
    case_incrementer->setObjectName(QStringLiteral("incrementer"));

    auto* reglages = new QHBoxLayout();
    reglages->addWidget(new QLabel(QStringLiteral("Générique :"), this));
    reglages->addWidget(choix_lettre);
    reglages->addSpacing(16);
    reglages->addWidget(new QLabel(QStringLiteral("Valeur de départ :"), this));
    reglages->addWidget(choix_depart);
    reglages->addSpacing(16);
    reglages->addWidget(new QLabel(QStringLiteral("Enfant :"), this));
    reglages->addWidget(choix_suffixe);
    reglages->addSpacing(16);
    reglages->addWidget(case_incrementer);
    reglages->addStretch(1);
    disposer(reglages, 620);

    connect(choix_lettre, &QComboBox::currentTextChanged, this, [this](const QString& t) { liste_.lettre = t; });
    connect(choix_suffixe, &QComboBox::currentTextChanged, this, [this](const QString& t) { liste_.suffixe = t; });
    connect(choix_depart, &QComboBox::currentTextChanged, this, [this](const QString& t) { liste_.definir_depart(t); });
    connect(case_incrementer, &QCheckBox::toggled, this, [this](bool coche) { liste_.incrementer = coche; });
    // Only the first editor built becomes Form57; the destructor clears it only for that same
    // instance.
    if (!Form57)
        Form57 = this;
    enregistrer_page(this);
}

TForm57::~TForm57()
{
    if (Form57 == this)
        Form57 = nullptr;
}

void TForm57::montrer_reglages()
{
    choisir_texte(choix_lettre, liste_.lettre);
    choisir_texte(choix_suffixe, liste_.suffixe);
    // Reads back what the combos show, so liste_ holds the displayed text whatever choisir_texte
    // made of the stored one.
    liste_.lettre = choix_lettre->currentText();
    liste_.suffixe = choix_suffixe->currentText();
    if (choix_depart->currentText() != liste_.depart()) {
        // Blocked so that showing the stored start does not call definir_depart again; a value
        // outside the list, say 5, goes into the edit text instead of the list.
        const QSignalBlocker bloque(choix_depart);
        const int i = choix_depart->findText(liste_.depart());
        if (i >= 0)
            choix_depart->setCurrentIndex(i);
        else
            choix_depart->setEditText(liste_.depart());
    }
    {
        const QSignalBlocker bloque(case_incrementer);
        case_incrementer->setChecked(liste_.incrementer);
    }
    // The code settings can be changed only while liste_.reglages_actifs is set.
    choix_lettre->setEnabled(liste_.reglages_actifs);
    choix_suffixe->setEnabled(liste_.reglages_actifs);
    choix_depart->setEnabled(liste_.reglages_actifs);
}

void brancher_saisie_activites()
{
    if (!Form1 || !Form1->commandes().activites)
        return;
    // Form57 is looked up at each trigger, so the command does nothing once no editor exists.
    QObject::connect(Form1->commandes().activites, &QAction::triggered, [] {
        if (Form57)
            dialogues::executer(Form57);
    });
}
