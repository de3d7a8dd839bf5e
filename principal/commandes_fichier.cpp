/*
 * Opens, saves and closes the tracking file held in suivi. It keeps chemin_fichier, nom_fichier,
 * nom_fichier_affiche, suivi_modifie, the Enregistrer item and the main window's TP menus in step
 * with that file. Commands that could lose changes first call demander_enregistrement, whose
 * avant_enregistrement signal lets pages commit what is being typed. Reads and writes run inside
 * the please-wait window, and pages learn of an open or a close through notifications_suivi.
 * brancher_commandes_fichier must run once the main window exists, to connect the menu items and
 * set the shell's save hooks.
 */
#include "principal/commandes_fichier.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScreen>
#include <cstring>
#include <memory>

#include "principal/Ecran_principal.h"
#include "core/cp1252.h"
#include "core/parametres.h"
#include "ui/dialogues.h"
#include "ui/pages.h"

int resultat_es = 0;
const QString FILTRE_EVA = QStringLiteral("Fichiers de suivi (*.EVA *.eva)");

namespace {

// The absolute path of the last tracking file used during this run. It is the second choice for
// the folder, after the open file.
QString dernier_fichier_suivi;

// Gives empty when the path is empty or its folder no longer exists, so a removed folder falls
// through to the next choice.
QString dossier_d_un_fichier(const QString& chemin)
{
    if (chemin.isEmpty())
        return QString();
    const QFileInfo info(chemin);
    return info.absoluteDir().exists() ? info.absolutePath() : QString();
}

// File dialogs without a folder of their own start in the user's folder.
const bool source_installee = [] {
    dialogues::definir_dossier_par_defaut(&dossier_fichiers_utilisateur);
    return true;
}();

const QString MESSAGE_SUCCES = QStringLiteral("Le fichier a bien été enregistré");
const QString MESSAGE_ECHEC = QStringLiteral("Une erreur s'est produite au moment de l'enregistrement du fichier");

QAction* action_enregistrer()
{
    return Form1 ? Form1->commandes().enregistrer : nullptr;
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
    // Pages commit what is being typed first, so it is part of what gets written. A failed
    // preparation only warns, and the write still goes ahead.
    emit notifications_suivi().avant_enregistrement();
    QString message;
    if (!preparer_enregistrement(&message))
        dialogues::avertissement(message);
    fenetre_attente().montrer(QStringLiteral("Enregistrement du fichier"),
                              QStringLiteral("Enregistrement du fichier en cours, merci de patienter ..."));
    QString erreur;
    const bool ok = ecrire_fichier_suivi(chemin, suivi, &erreur);
    // The window is hidden before the result is checked, so it also goes away after a failed
    // write.
    fenetre_attente().hide();
    if (ok) {
        suivi_modifie = false;
        noter_fichier_suivi_utilise(chemin);
    }
    return ok;
}

}  // namespace

QString dossier_fichiers_utilisateur()
{
    // Example: with no file open and none used this run, both paths are empty. The documents
    // folder is then used, or the home folder when that location is not a directory.
    for (const QString& chemin : {chemin_fichier, dernier_fichier_suivi}) {
        const QString dossier = dossier_d_un_fichier(chemin);
        if (!dossier.isEmpty())
            return dossier;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void noter_fichier_suivi_utilise(const QString& chemin)
{
    dernier_fichier_suivi = chemin.isEmpty() ? QString() : QFileInfo(chemin).absoluteFilePath();
}

NotificationsSuivi& notifications_suivi()
{
    static NotificationsSuivi n;
    return n;
}

void enregistrer_fichier_suivi()
{
    // Writes to the current path without a dialog. This file enables the Enregistrer item only
    // after an open or a completed save under a name, and tout_fermer disables it.
    const bool ok = ecrire_avec_attente(chemin_fichier);
    dialogues::information(ok ? MESSAGE_SUCCES : MESSAGE_ECHEC);
}

void enregistrer_fichier_sous()
{
    // Proposed beside the open file (or in the user's folder), whatever folder
    // another dialog visited last.
    const QString propose = QDir(dossier_fichiers_utilisateur()).filePath(nom_fichier);
    QString chemin = dialogues::enregistrer_fichier(QStringLiteral("Enregistrer le fichier de suivi sous"),
                                                    propose, FILTRE_EVA, QStringLiteral("EVA"), Form1);
    if (chemin.isEmpty())
        return;
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".EVA");
    const QString nom = QFileInfo(chemin).fileName();
    if (QFileInfo::exists(chemin) && !dialogues::question(QStringLiteral("Ecraser ") + nom + QStringLiteral(" ?"), Form1))
        return;
    const bool ok = ecrire_avec_attente(chemin);
    // 0 on success, 1 on failure.
    resultat_es = ok ? 0 : 1;
    if (ok) {
        // Only a completed write adopts the new path, so a failed save leaves the current file as
        // it was.
        chemin_fichier = chemin;
        nom_fichier_affiche = QStringLiteral(" - ") + nom;
        activer_enregistrer(true);
    }
    dialogues::information(ok ? MESSAGE_SUCCES : MESSAGE_ECHEC);
    montrer_principale();
}

bool modifications_a_enregistrer()
{
    emit notifications_suivi().avant_enregistrement();
    return suivi_modifie;
}

void demander_enregistrement()
{
    if (modifications_a_enregistrer()
        && dialogues::question(QStringLiteral("Voulez vous enregistrer les modifications apportées au fichier ?")))
        enregistrer_fichier_sous();
}

void ouvrir_fichier_suivi()
{
    // The save question comes before the dialog, so changes can still be saved when the open is
    // then cancelled.
    demander_enregistrement();
    const QString chemin = dialogues::ouvrir_fichier(QStringLiteral("Ouvrir un fichier de suivi"),
                                                     dossier_fichiers_utilisateur(), FILTRE_EVA, Form1);
    if (chemin.isEmpty())
        return;
    fenetre_attente().montrer(QStringLiteral("Chargement du fichier"),
                              QStringLiteral("Chargement du fichier en cours, merci de patienter ..."));
    QString erreur;
    const bool ok = lire_fichier_suivi(chemin, suivi, &erreur);
    fenetre_attente().hide();
    if (!ok) {
        dialogues::erreur(erreur);
        return;
    }
    // The current file's names and paths change only after a successful read; after an error they
    // stay as they were.
    suivi_modifie = false;
    noter_fichier_suivi_utilise(chemin);
    const QString nom = QFileInfo(chemin).fileName();
    nom_fichier_affiche = QStringLiteral(" - ") + nom;
    nom_fichier = nom_sans_extension_suivi(chemin);
    chemin_fichier = chemin;
    activer_enregistrer(true);
    if (Form1) {
        // The TP menus are enabled first, then disabled again when the file's donnees_importees is
        // 1.
        Form1->activer_menus_TP();
        if (suivi.donnees_importees == 1)
            Form1->desactiver_menus_TP();
    }
    // Emitted after the globals are updated, so pages see the new file's names and paths.
    emit notifications_suivi().fichier_ouvert();
    montrer_principale();
}

void tout_fermer()
{
    demander_enregistrement();
    // The record is reset after the save question, whatever the answer was.
    initialiser_suivi();
    suivi_modifie = false;
    if (Form1)
        Form1->activer_menus_TP();
    emit notifications_suivi().tout_ferme();
    activer_enregistrer(false);
    nom_fichier_affiche.clear();
    chemin_fichier.clear();
    montrer_principale();
    // The caption is rebuilt last, after nom_fichier_affiche is emptied, so it no longer names the
    // closed file.
    if (Form1)
        Form1->setWindowTitle(titre_fenetre_principale());
}

void brancher_commandes_fichier()
{
    // Without a main window, neither the menu items nor the hooks are set.
    if (!Form1)
        return;
    commande_enregistrer_sous = [] { enregistrer_fichier_sous(); };
    valider_saisie_en_cours = [] { emit notifications_suivi().avant_enregistrement(); };
    QObject::connect(Form1->commandes().ouvrir, &QAction::triggered,
                     [] { ouvrir_fichier_suivi(); });
    QObject::connect(action_enregistrer(), &QAction::triggered, [] { enregistrer_fichier_suivi(); });
    QObject::connect(Form1->commandes().enregistrer_sous,
                     &QAction::triggered, [] { enregistrer_fichier_sous(); });
    QObject::connect(Form1->commandes().tout_fermer, &QAction::triggered, [] { tout_fermer(); });
}

TForm74::TForm74() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
{
    setObjectName(noms_pages::TForm74);
    setFixedSize(362, 49);
    libelle = new QLabel(this);
    libelle->setObjectName(QStringLiteral("Label1"));
    // Wider fonts than the one the window was drawn for wrap onto a second line
    // instead of cutting the text.
    libelle->setGeometry(16, 16, 325, 33);
    libelle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    libelle->setWordWrap(true);
    QFont f = libelle->font();
    f.setPixelSize(13);
    libelle->setFont(f);
}

void TForm74::montrer(const QString& titre, const QString& texte)
{
    setWindowTitle(titre);
    libelle->setText(texte);
    // Centred on the primary screen each time it is shown, when there is one.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->geometry().center() - rect().center());
    show();
    repaint();
    // The window is drawn now, before the read or write blocks the event loop. User input stays
    // queued, so no command can start in the meantime.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TForm74& fenetre_attente()
{
    // Created on the first call and kept for the rest of the run; having no parent, it is a window
    // of its own.
    static TForm74* f = new TForm74();
    return *f;
}
