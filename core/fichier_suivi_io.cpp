/*
 * Carries out the File menu commands on the global tracking record: open, save, save as and close
 * all, which brancher_commandes_fichier connects to Form1's actions. Both saves go through
 * ecrire_avec_attente, which notifies, fills the thresholds, shows the wait window, writes and
 * clears the modified flag only on success. Opening first offers to save pending changes, then
 * reads into `suivi` and updates the file-name globals, the TP menus and the listeners. The file's
 * state is held in globals such as `suivi`, `suivi_modifie`, `chemin_fichier` and the display
 * names. TForm74 is the single wait window that fenetre_attente returns; it is drawn at once
 * because the work that follows blocks the event loop.
 */
#include "core/fichier_suivi_io.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScreen>
#include <cstring>
#include <memory>

#include "core/Ecran_principal.h"
#include "core/cp1252.h"
#include "core/parametres.h"
#include "core/ui/dialogues.h"
#include "core/ui/pages.h"

// After a save-as it is 0 on success and 1 on failure; it stays as it was when the dialog is
// cancelled or the overwrite is declined.
int resultat_es = 0;
const QString FILTRE_EVA = QStringLiteral("Fichiers de suivi (*.EVA *.eva)");

namespace {

const QString MESSAGE_SUCCES = QStringLiteral("Le fichier a bien été enregistré");
const QString MESSAGE_ECHEC = QStringLiteral("Une erreur s'est produite au moment de l'enregistrement du fichier");

qint64 ecrire_octets(QIODevice& sortie, const char* octets, qint64 taille)
{
    return sortie.write(octets, taille);
}

EcritureOctets ecriture_octets = &ecrire_octets;

QAction* action_enregistrer()
{
    // Null until the main window exists; the action is found by its object name.
    return Form1 ? Form1->action(QStringLiteral("Enregistrerlefichierdesuivi1")) : nullptr;
}

void activer_enregistrer(bool actif)
{
    if (QAction* a = action_enregistrer())
        a->setEnabled(actif);
}

void montrer_principale()
{
    if (Form1)
        afficher_seul(Form1);
}

// Prepares then writes the record, with the please-wait window. The modified
// flag is cleared only when the write succeeded.
bool ecrire_avec_attente(const QString& chemin)
{
    // Emitted before the thresholds are filled and the record written, so whatever it triggers
    // acts on `suivi` before the write.
    emit notifications_suivi().avant_enregistrement();
    QString message;
    // When the competence list cannot be read, the user is only warned and the record is still
    // written with its thresholds as they are.
    if (!preparer_enregistrement(&message))
        dialogues::avertissement(message);
    fenetre_attente().montrer(QStringLiteral("Enregistrement du fichier"),
                              QStringLiteral("Enregistrement du fichier en cours, merci de patienter ..."));
    QString erreur;
    const bool ok = ecrire_fichier_suivi(chemin, suivi, &erreur);
    fenetre_attente().hide();
    // A failed write leaves the flag as it was, and preparer_enregistrement may just have set it
    // to true.
    if (ok)
        suivi_modifie = false;
    return ok;
}

}  // namespace

NotificationsSuivi& notifications_suivi()
{
    // Function-local static, created on the first call and shared by every emitter and listener.
    static NotificationsSuivi n;
    return n;
}

bool lire_fichier_suivi(const QString& chemin, fichier_suivi& cible, QString* erreur)
{
    const QString nom = QFileInfo(chemin).fileName();
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 ne peut pas être ouvert.").arg(nom);
        return false;
    }
    if (f.size() != TAILLE_FICHIER_SUIVI) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'est pas un fichier de suivi valide (taille incorrecte).").arg(nom);
        return false;
    }
    // Read into a scratch buffer first: a short read must leave the target untouched.
    static const std::unique_ptr<char[]> tampon(new char[sizeof(fichier_suivi)]);
    qint64 lu = 0;
    while (lu < TAILLE_FICHIER_SUIVI) {
        const qint64 n = f.read(tampon.get() + lu, TAILLE_FICHIER_SUIVI - lu);
        if (n <= 0)
            break;
        lu += n;
    }
    char supplement = 0;
    // A further byte that can still be read means the file grew after the size check.
    if (lu != TAILLE_FICHIER_SUIVI || f.read(&supplement, 1) != 0) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'a pas pu être lu en entier.").arg(nom);
        return false;
    }
    // The target is overwritten only here, after a complete read of exactly the expected size.
    std::memcpy(static_cast<void*>(&cible), tampon.get(), sizeof(fichier_suivi));
    return true;
}

void definir_ecriture_octets(EcritureOctets e)
{
    ecriture_octets = e ? e : &ecrire_octets;
}

bool ecrire_fichier_suivi(const QString& chemin, const fichier_suivi& f, QString* erreur)
{
    QSaveFile sortie(chemin);
    if (!sortie.open(QIODevice::WriteOnly)
        || ecriture_octets(sortie, reinterpret_cast<const char*>(&f), TAILLE_FICHIER_SUIVI) != TAILLE_FICHIER_SUIVI
        || !sortie.commit()) {
        if (erreur)
            *erreur = sortie.errorString();
        sortie.cancelWriting();
        return false;
    }
    return true;
}

QString nom_sans_extension_suivi(const QString& chemin)
{
    QString nom = QFileInfo(chemin).fileName();
    if (nom.endsWith(QStringLiteral(".EVA"), Qt::CaseInsensitive))
        nom.chop(4);
    return nom;
}

bool preparer_enregistrement(QString* erreur)
{
    QStringList competences;
    if (!lire_competences_seuils(&competences)) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier Template/liste_competences.txt est introuvable : les seuils des "
                                     "compétences ne sont pas complétés, le fichier de suivi est enregistré tel quel.");
        return false;
    }
    const QList<ligne_seuils> lignes = remplir_seuils(suivi, competences, {});
    if (enregistrer_seuils(suivi, lignes, nullptr) && !lignes.isEmpty())
        suivi_modifie = true;
    return true;
}

void enregistrer_fichier_suivi()
{
    // Saves to chemin_fichier without asking. The action is enabled only after an open or a
    // successful save-as gave a path, and tout_fermer disables it again.
    const bool ok = ecrire_avec_attente(chemin_fichier);
    dialogues::information(ok ? MESSAGE_SUCCES : MESSAGE_ECHEC);
}

void enregistrer_fichier_sous()
{
    QString chemin = dialogues::enregistrer_fichier(QStringLiteral("Enregistrer le fichier de suivi sous"),
                                                    nom_fichier, FILTRE_EVA, QStringLiteral("EVA"), Form1);
    if (chemin.isEmpty())
        return;
    // "eleves" becomes "eleves.EVA", while "eleves.bak" keeps its own suffix.
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".EVA");
    const QString nom = QFileInfo(chemin).fileName();
    // The overwrite question checks the final path, after any suffix was added.
    if (QFileInfo::exists(chemin) && !dialogues::question(QStringLiteral("Ecraser ") + nom + QStringLiteral(" ?"), Form1))
        return;
    const bool ok = ecrire_avec_attente(chemin);
    resultat_es = ok ? 0 : 1;
    if (ok) {
        // The path and display name change only on success; nom_fichier keeps its earlier value.
        chemin_fichier = chemin;
        nom_fichier_affiche = QStringLiteral(" - ") + nom;
        activer_enregistrer(true);
    }
    dialogues::information(ok ? MESSAGE_SUCCES : MESSAGE_ECHEC);
    montrer_principale();
}

void demander_enregistrement()
{
    // Goes through save-as, so the user chooses a path even when the file already has one;
    // cancelling saves nothing and the caller carries on.
    if (suivi_modifie
        && dialogues::question(QStringLiteral("Voulez vous enregistrer les modifications apportées au fichier ?")))
        enregistrer_fichier_sous();
}

void ouvrir_fichier_suivi()
{
    demander_enregistrement();
    const QString chemin = dialogues::ouvrir_fichier(QStringLiteral("Ouvrir un fichier de suivi"), QString(),
                                                     FILTRE_EVA, Form1);
    if (chemin.isEmpty())
        return;
    fenetre_attente().montrer(QStringLiteral("Chargement du fichier"),
                              QStringLiteral("Chargement du fichier en cours, merci de patienter ..."));
    QString erreur;
    // On failure `suivi` is untouched and the file globals still describe the previous file.
    const bool ok = lire_fichier_suivi(chemin, suivi, &erreur);
    fenetre_attente().hide();
    if (!ok) {
        dialogues::erreur(erreur);
        return;
    }
    suivi_modifie = false;
    const QString nom = QFileInfo(chemin).fileName();
    nom_fichier_affiche = QStringLiteral(" - ") + nom;
    nom_fichier = nom_sans_extension_suivi(chemin);
    chemin_fichier = chemin;
    activer_enregistrer(true);
    if (Form1) {
        Form1->activer_menus_TP();
        // The TP menus are enabled first and disabled again only for imported data, so any other
        // file ends with them enabled.
        if (suivi.donnees_importees == 1)
            Form1->desactiver_menus_TP();
    }
    emit notifications_suivi().fichier_ouvert();
    montrer_principale();
    // Leaving a visible thresholds page stores the defaults it shows for unset
    // thresholds: the same values, not a change of the teacher's.
    suivi_modifie = false;
}

void tout_fermer()
{
    demander_enregistrement();
    // The flag is cleared both before and after the notifications, as in ouvrir_fichier_suivi.
    initialiser_suivi();
    suivi_modifie = false;
    if (Form1)
        Form1->activer_menus_TP();
    emit notifications_suivi().tout_ferme();
    activer_enregistrer(false);
    nom_fichier_affiche.clear();
    chemin_fichier.clear();
    montrer_principale();
    suivi_modifie = false;  // see ouvrir_fichier_suivi
    if (Form1)
        Form1->setWindowTitle(titre_fenetre_principale());
}

void brancher_commandes_fichier()
{
    if (!Form1)
        return;
    QObject::connect(Form1->action(QStringLiteral("Ouvrirunfichierdesuivi1")), &QAction::triggered,
                     [] { ouvrir_fichier_suivi(); });
    QObject::connect(action_enregistrer(), &QAction::triggered, [] { enregistrer_fichier_suivi(); });
    QObject::connect(Form1->action(nom_element_menu(QStringLiteral("Enregistrer le fichier de suivi sous ..."))),
                     &QAction::triggered, [] { enregistrer_fichier_sous(); });
    QObject::connect(Form1->action(QStringLiteral("Toutfermer1")), &QAction::triggered, [] { tout_fermer(); });
}

TForm74::TForm74() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TForm74"));
    setFixedSize(362, 49);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Wider fonts than the one the window was drawn for wrap onto a second line
    // instead of cutting the text.
    Label1->setGeometry(16, 16, 325, 33);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    QFont f = Label1->font();
    f.setPixelSize(13);
    Label1->setFont(f);
}

void TForm74::montrer(const QString& titre, const QString& texte)
{
    setWindowTitle(titre);
    Label1->setText(texte);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->geometry().center() - rect().center());
    show();
    // repaint and processEvents without user input draw the window before the blocking read or
    // write starts, while clicks in the meantime are not handled.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TForm74& fenetre_attente()
{
    // Created once, without a parent, and never deleted; every caller shares this one window.
    static TForm74* f = new TForm74();
    return *f;
}
