/*
 * Edits a free text of expected results for each competence code listed in the competences
 * template file, one file per code. Each showing refills the list of codes. Choosing a code loads
 * its text into the memo and records whether lines were read and what the memo then held.
 * "Mémoriser" writes the memo back under the selected code, except when lines were read and the
 * text is unchanged. The menu command opens the dialog only when the competences file exists.
 */
#include "referentiel/saisie_resultats_attendus.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/codes_competences.h"
#include "core/referentiel/template_fichiers.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/garde_saisie.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

// Set by the first instance constructed and cleared only when that same instance is destroyed.
TForm71* Form71 = nullptr;

TForm71::TForm71(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm71);
    // Only the first instance takes the global, so later instances leave it pointing to the first
    // one.
    if (!Form71)
        Form71 = this;
    construire();
    brancher();
    enregistrer_page(this);
}

TForm71::~TForm71()
{
    // Clearing only when this is the registered instance keeps a second instance's destruction
    // from erasing the first one's pointer.
    if (Form71 == this)
        Form71 = nullptr;
}

void TForm71::construire()
{
    setWindowTitle(QStringLiteral("Résultats attendus pour chaque compétence"));
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur_bgr(COULEUR_FOND_PAGE));
    setPalette(p);
    setAutoFillBackground(true);

    auto* groupe_codes = new QGroupBox(QStringLiteral(" Compétences "), this);
    groupe_codes->setObjectName(QStringLiteral("GroupBox1"));
    ListBox1 = new QListWidget(groupe_codes);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    (new QVBoxLayout(groupe_codes))->addWidget(ListBox1);
    auto* groupe_texte = new QGroupBox(QStringLiteral(" Résultats attendus "), this);
    groupe_texte->setObjectName(QStringLiteral("GroupBox2"));
    Memo2 = new MemoTexte(groupe_texte);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    (new QVBoxLayout(groupe_texte))->addWidget(Memo2);
    bouton_memoriser = new QPushButton(QStringLiteral("Mémoriser"), this);
    bouton_memoriser->setObjectName(QStringLiteral("Button1"));
    // Push buttons in a QDialog are auto-default, so without this the focused button could become
    // the default and Return would press "Mémoriser".
    bouton_memoriser->setAutoDefault(false);

    auto* disposition = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout();
    haut->addWidget(groupe_codes, 1);
    // Stretch factors 1 and 4 give the text four fifths of the width.
    haut->addWidget(groupe_texte, 4);
    disposition->addLayout(haut, 1);
    auto* bas = new QHBoxLayout();
    bas->addStretch(1);
    bas->addWidget(bouton_memoriser);
    disposition->addLayout(bas);
    resize(760, 520);
}

void TForm71::brancher()
{
    // The selection, not the current row: the list taking the focus makes its
    // first row current without choosing it.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm71::charger_competence);
    connect(bouton_memoriser, &QPushButton::clicked, this, &TForm71::memoriser);
    if (Form1)
        connect(Form1->commandes().resultats_attendus, &QAction::triggered, this, &TForm71::commande_menu);
}

void TForm71::commande_menu()
{
    if (!fichier_template_existe(FICHIER_LISTE_COMPETENCES)) {
        // The dialog is not shown yet, so the message is parented to the main window.
        dialogues::information(QStringLiteral("Le fichier des compétences est introuvable."), Form1);
        return;
    }
    dialogues::executer(this);
}

void TForm71::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The memo and the saved state are reset before the list empties, so a text left from an
    // earlier opening cannot be written under a code.
    Memo2->charger(QString());
    fichier_lu_ = false;
    texte_lu_.clear();
    // Without the blocker, clearing and refilling the list would emit itemSelectionChanged and run
    // charger_competence on every change.
    const QSignalBlocker bloque(ListBox1);
    ListBox1->clear();
    QString erreur;
    const std::optional<QStringList> lignes = lire_fichier_template(FICHIER_LISTE_COMPETENCES, &erreur);
    if (!erreur.isEmpty())
        dialogues::erreur(erreur, this);
    // A read error is shown, yet the list is still filled from whatever lines came back; no lines
    // at all gives an empty list.
    for (const QString& ligne : lignes.value_or(QStringList()))
        ListBox1->addItem(code_ligne(ligne));
}

QString TForm71::code_choisi() const
{
    const QList<QListWidgetItem*> choisis = ListBox1->selectedItems();
    return choisis.isEmpty() ? QString() : choisis.first()->text();
}

void TForm71::charger_competence()
{
    // Clearing first means an empty code, a read error or an absent result leaves an empty memo
    // with fichier_lu_ false.
    Memo2->charger(QString());
    fichier_lu_ = false;
    texte_lu_.clear();
    const QString code = code_choisi();
    if (code.isEmpty())
        return;
    QString erreur;
    const std::optional<QStringList> lignes = lire_resultats_attendus(code, &erreur);
    if (!erreur.isEmpty())
        dialogues::erreur(erreur, this);
    else if (lignes) {
        Memo2->charger(texte_des_lignes(*lignes));
        fichier_lu_ = true;
        // The reference text is taken back from the memo rather than built from the lines, so
        // memoriser compares the memo with itself as loaded.
        texte_lu_ = texte_memo(Memo2);
    }
}

void TForm71::memoriser()
{
    const QString code = code_choisi();
    if (code.isEmpty())
        return;
    // A file the page did not change is left as it is.
    const QString texte = texte_memo(Memo2);
    // Example: with a read file holding "abc" and the memo untouched, nothing is written; when
    // nothing was read, even an empty memo is written.
    if (fichier_lu_ && texte == texte_lu_)
        return;
    QString erreur;
    // On failure the saved state is left unchanged, so a later click tries the write again.
    if (!ecrire_resultats_attendus(code, lignes_de_texte(texte), &erreur)) {
        dialogues::erreur(erreur, this);
        return;
    }
    // After a successful write, the written text becomes the reference for the next comparison.
    fichier_lu_ = true;
    texte_lu_ = texte;
}
