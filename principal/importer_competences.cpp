/*
 * Reads another tracking file into suivi_import through one shared routine, then does one of three
 * things: merges its competences into the open record, prepares the TP import, or lists a class's
 * names. lire_autre_fichier_suivi holds every guard and returns the chosen file's name. Each
 * caller stops on an empty result before touching anything. The merge fills TForm41 with
 * importer_competences's report, runs it modally and returns to Form1.
 */
#include "principal/importer_competences.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSet>

#include <cstring>

#include "core/fusion_suivi.h"
#include "core/referentiel/template_fichiers.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "principal/commandes_fichier.h"
#include "ui/pages.h"
#include "ui/dialogues.h"

TForm41* Form41 = nullptr;

namespace {

const QString TEXTE_SANS_FICHIER = QStringLiteral("Pour importer un fichier, vous devez avoir ouvert un fichier de suivi");
const QString TEXTE_AVERTISSEMENT_TP = QStringLiteral(
    "Si vous importez des TP(s) d'un autre fichier de suivi pour un même semestre, vous devrez modifier le nom "
    "des TP(s) importés sinon la fusion des données des compétences des deux fichiers ne sera pas possible");
const QString TEXTE_DEJA_OUVERT = QStringLiteral("Vous ne pouvez pas importer un fichier déjà ouvert");


}  // namespace

QString lire_autre_fichier_suivi(usage_import usage, QWidget* parent)
{
    // The name import needs no open file and asks no save question; the merge and the TP import
    // need both.
    if (usage != usage_import::noms) {
        if (nom_fichier_affiche.isEmpty()) {
            dialogues::information(TEXTE_SANS_FICHIER, parent);
            return QString();
        }
        demander_enregistrement();
    }
    // The TP warning comes after the save question and before the file dialog; Annuler ends the
    // command.
    if (usage == usage_import::import_TP && !dialogues::ok_annuler(TEXTE_AVERTISSEMENT_TP, parent))
        return QString();

    const QString chemin = dialogues::ouvrir_fichier(QStringLiteral("Ouvrir un fichier de suivi"),
                                                     dossier_fichiers_utilisateur(), FILTRE_EVA, parent);
    if (chemin.isEmpty())
        return QString();
    const QString nom = QFileInfo(chemin).fileName();
    // Only file names are compared, not folders, so two files with the same name in different
    // folders are also refused.
    if (!chemin_fichier.isEmpty() && nom == QFileInfo(chemin_fichier).fileName()) {
        dialogues::information(TEXTE_DEJA_OUVERT, parent);
        return QString();
    }
    QString erreur;
    fenetre_attente().montrer(QStringLiteral("Chargement du fichier"),
                              QStringLiteral("Chargement du fichier en cours, merci de patienter ..."));
    const bool lu = lire_fichier_suivi(chemin, suivi_import, &erreur);
    // The waiting window is hidden whatever the read's outcome, before any error is shown.
    fenetre_attente().hide();
    if (!lu) {
        dialogues::erreur(erreur, parent);
        return QString();
    }
    // The path is recorded only after a successful read.
    noter_fichier_suivi_utilise(chemin);
    return nom;
}

void commande_importer_competences()
{
    const QString nom = lire_autre_fichier_suivi(usage_import::fusion);
    if (nom.isEmpty())
        return;
    // The marker, the import flag and the modified state are all set before the merge runs.
    nom_fichier_affiche = QStringLiteral(" - Fichier importation - ") + nom;
    suivi.donnees_importees = 1;
    suivi_modifie = true;
    const rapport_importation r = importer_competences(suivi, suivi_import);

    // The local window is always built. When Form41 is null, its constructor makes it Form41, so
    // fenetre is that local, and its destructor clears Form41 again on return.
    TForm41 local;
    TForm41* fenetre = Form41 ? Form41 : &local;
    fenetre->remplir(r);
    dialogues::executer(fenetre);
    if (Form1) {
        afficher_seul(Form1);
        Form1->desactiver_menus_TP();
    }
}

bool preparer_import_TP()
{
    if (lire_autre_fichier_suivi(usage_import::import_TP).isEmpty())
        return false;
    // donnees_importees goes back to 0, and the record is marked modified only when the value
    // actually changed.
    if (suivi.donnees_importees != 0) {
        suivi.donnees_importees = 0;
        suivi_modifie = true;
    }
    return true;
}

bool lire_fichier_import(int c, QStringList& noms, QWidget* parent)
{
    // A class year outside 1..NB_CLASSES is refused before any dialog.
    if (c < 1 || c > NB_CLASSES)
        return false;
    if (lire_autre_fichier_suivi(usage_import::noms, parent).isEmpty())
        return false;
    // The list is cleared only after a successful read, which is why a failure leaves it as it
    // was.
    noms.clear();
    // Empty names are skipped: names at places 1 and 3 give two entries, in that order.
    for (int i = 1; i <= NB_ELEVES; ++i)
        if (!suivi_import.eleves[c][i].nom.vide())
            noms << suivi_import.eleves[c][i].nom.texte();
    return true;
}

// ---------------------------------------------------------------------------

TForm41::TForm41(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm41);
    // Only the first TForm41 built becomes Form41; later ones leave it alone.
    if (!Form41)
        Form41 = this;
    setWindowTitle(QStringLiteral("Importation de données"));
    setFixedSize(711, 240);

    auto* l1 = new QLabel(QStringLiteral("Fichiers importés  :"), this);
    l1->setObjectName(QStringLiteral("Label1"));
    l1->move(16, 12);
    auto* l2 = new QLabel(QStringLiteral("Elèves trouvés  :"), this);
    l2->setObjectName(QStringLiteral("Label2"));
    l2->move(440, 12);

    memo_fichiers = new QPlainTextEdit(this);
    memo_fichiers->setObjectName(QStringLiteral("Memo1"));
    memo_fichiers->setGeometry(16, 32, 401, 193);
    memo_eleves = new QPlainTextEdit(this);
    memo_eleves->setObjectName(QStringLiteral("Memo2"));
    memo_eleves->setGeometry(440, 32, 249, 193);
    for (QPlainTextEdit* m : {memo_fichiers, memo_eleves}) {
        m->setReadOnly(true);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
}

TForm41::~TForm41()
{
    if (Form41 == this)
        Form41 = nullptr;
}

void brancher_importer_competences()
{
    if (!Form1)
        return;
    QObject::connect(Form1->commandes().importer_competences,
                     &QAction::triggered, [] { commande_importer_competences(); });
}

void TForm41::remplir(const rapport_importation& r)
{
    memo_fichiers->setPlainText(texte_des_lignes(r.fichiers));
    memo_eleves->setPlainText(texte_des_lignes(r.eleves));
}

void TForm41::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
    QDialog::paintEvent(e);
}
