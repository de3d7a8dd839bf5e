/*
 * Shows a competence's expected-results text in one shared read-only dialog. The code taken from
 * the list line selects a file, which must exist and be readable. Its lines then go into Form72's
 * memo before the dialog runs modally; Form72 is built on first need and reused afterwards.
 */
#include "tp/resultats_attendus.h"
#include "ui/noms_pages.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/codes_competences.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "core/referentiel/template_fichiers.h"

TForm72* Form72 = nullptr;

TForm72::TForm72(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm72);
    peindre_fond_page(this);
    memo_resultats = new QPlainTextEdit(this);
    memo_resultats->setObjectName(QStringLiteral("Memo1"));
    memo_resultats->setReadOnly(true);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(memo_resultats);
    resize(640, 420);
    // Only the first instance built becomes the shared Form72; later ones leave it in place.
    if (!Form72)
        Form72 = this;
}

void afficher_resultats_attendus(const QString& ligne, QWidget* parent)
{
    const QString code = code_ligne(ligne);
    QString chemin;
    const bool nom_correct = chemin_resultats_attendus(code, &chemin);
    // When the code cannot name a file, a path is still built so that the message shows where the
    // file would be.
    if (!nom_correct)
        chemin = dossier_resultats_attendus() + code + QStringLiteral(".txt");
    if (!nom_correct || !QFileInfo(chemin).isFile()) {
        dialogues::information(QStringLiteral("Le fichier ") + chemin + QStringLiteral(" est introuvable"), parent);
        return;
    }
    QString erreur;
    const std::optional<QStringList> lignes = lire_resultats_attendus(code, &erreur);
    if (!lignes) {
        dialogues::erreur(erreur, parent);
        return;
    }
    // The constructor stores itself in Form72, so this bare new makes the shared dialog, with no
    // parent.
    if (!Form72)
        new TForm72();
    Form72->setWindowTitle(code + QStringLiteral(" - Résultats attendus"));
    Form72->memo()->setPlainText(texte_des_lignes(*lignes));
    dialogues::executer(Form72);
}
