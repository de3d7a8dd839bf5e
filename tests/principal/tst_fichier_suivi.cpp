// The tracking file: save, save as, open, close all, failures.
#include <QtTest>

#include <QAction>
#include <cstring>
#include <memory>

#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "principal/importer_competences.h"
#include "core/parametres.h"
#include "support/dossier_test.h"
#include "support/repondeur_scripte.h"
#include "support/pages_test.h"

namespace {

const QByteArray TROIS_COMPETENCES = "C1-1 Analyser\r\nC1-2 Mesurer\r\nC2-1 C\xE2" "bler\r\n";

// Reads the whole file, or returns an empty array when it can't be opened. A missing file
// therefore compares as empty in the QCOMPARE calls instead of failing here.
QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const fichier_suivi* image(const QByteArray& octets)
{
    return reinterpret_cast<const fichier_suivi*>(octets.constData());
}

// Write hook installed with definir_ecriture_octets. It writes the first half of the bytes (50 of
// 100, for example) and then reports -1. The save therefore sees a failure after the target has
// been partly written.
qint64 ecriture_interrompue(QIODevice& sortie, const char* octets, qint64 taille)
{
    sortie.write(octets, taille / 2);
    return -1;
}

}  // namespace

// Each slot starts from reset globals, a new test folder holding a three-line competence list, and
// a new main window.
class TestFichierSuivi : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> fenetre;

private slots:
    // The globals are reset before anything is built, so the previous slot's tracking state can't
    // leak in. The competence list is written before the window exists, and the file commands are
    // connected once the window does.
    void init()
    {
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        dossier->ecrire("Template/liste_competences.txt", TROIS_COMPETENCES);
        fenetre = std::make_unique<TForm1>();
        brancher_commandes_fichier();
    }
    // The window goes before the folder. The write hook is set back to nullptr so that
    // ecriture_interrompue, installed in ecriture_en_echec, doesn't reach later slots.
    void cleanup()
    {
        fenetre.reset();
        dossier.reset();
        definir_ecriture_octets(nullptr);
    }

    void enregistrement_d_un_suivi_vide()
    {
        initialiser_suivi();
        // What the file must hold: the reset record with the three listed competences at 8, 2, 12.
        auto attendu = std::make_unique<fichier_suivi>();
        std::memcpy(static_cast<void*>(attendu.get()), &suivi, sizeof(fichier_suivi));
        for (int i = 1; i <= 3; ++i) {
            attendu->parametres.seuils.moyenne_mini[i] = 8;
            attendu->parametres.seuils.nb_validations[i] = 2;
            attendu->parametres.seuils.note_validation[i] = 12;
        }
        suivi_modifie = true;
        RepondeurScripte r;
        const QString chemin = dossier->chemin("Classe");
        // Scripted answers: the save dialog returns `chemin` (no suffix), then OK dismisses the
        // confirmation message.
        r.chemin(chemin).ok();
        enregistrer_fichier_sous();
        // With no file open yet, the dialog proposes the name "sans nom".
        QCOMPARE(QFileInfo(r.demandes().first().dossier).fileName(), QStringLiteral("sans nom"));
        QCOMPARE(r.dernier_texte(), QStringLiteral("Le fichier a bien été enregistré"));
        const QByteArray octets = lire(chemin + ".EVA");  // the default suffix
        // The saved file has exactly 41283696 bytes; ouverture_refusee refuses one byte more or
        // one byte less.
        QCOMPARE(octets.size(), qsizetype(41283696));
        const seuils_competences& s = image(octets)->parametres.seuils;
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(s.moyenne_mini[i], 8);
            QCOMPARE(s.nb_validations[i], 2);
            QCOMPARE(s.note_validation[i], 12);
        }
        // Entries past the three listed lines stay at -1.
        for (int i = 4; i <= 80; ++i) {
            QCOMPARE(s.moyenne_mini[i], -1);
            QCOMPARE(s.nb_validations[i], -1);
            QCOMPARE(s.note_validation[i], -1);
        }
        QVERIFY(std::memcmp(octets.constData(), attendu.get(), sizeof(fichier_suivi)) == 0);
        QVERIFY(!suivi_modifie);
        QCOMPARE(chemin_fichier, chemin + ".EVA");
        // The displayed name keeps the suffix and the leading " - " used in the window title.
        QCOMPARE(nom_fichier_affiche, QStringLiteral(" - Classe.EVA"));
        QVERIFY(fenetre->action("Enregistrerlefichierdesuivi1")->isEnabled());
    }

    // First a No to the overwrite question, then a Yes. The No must leave the old bytes, no
    // current path and Save disabled.
    void ecraser_un_fichier()
    {
        const QString chemin = dossier->chemin("Classe.EVA");
        dossier->ecrire("Classe.EVA", "ancien");
        {
            RepondeurScripte r;
            r.chemin(chemin).non();
            enregistrer_fichier_sous();
            // After a No, only the question is shown; no success or error message follows.
            QCOMPARE(r.textes(), QStringList{"Ecraser Classe.EVA ?"});
        }
        QCOMPARE(lire(chemin), QByteArray("ancien"));
        QVERIFY(chemin_fichier.isEmpty());
        QVERIFY(!fenetre->action("Enregistrerlefichierdesuivi1")->isEnabled());

        fenetre->hide();
        RepondeurScripte r;
        r.chemin(chemin).oui().ok();
        enregistrer_fichier_sous();
        QCOMPARE(lire(chemin).size(), qsizetype(41283696));
        QVERIFY(fenetre->isVisible());
        QVERIFY(fenetre->windowTitle().endsWith(" - Classe.EVA"));
        // The displayed title changes, but nom_fichier is still expected to hold "sans nom" after
        // this save as.
        QCOMPARE(nom_fichier, QStringLiteral("sans nom"));
    }

    void ecriture_en_echec()
    {
        // First a good file, then a write that breaks half-way.
        const QString chemin = dossier->chemin("Classe.EVA");
        {
            RepondeurScripte r;
            r.chemin(chemin).ok();
            enregistrer_fichier_sous();
        }
        const QByteArray avant = lire(chemin);
        // A change in the record, so that a complete write would differ from `avant`.
        suivi.annee_scolaire = QStringLiteral("2026-2027");
        suivi_modifie = true;
        // From here every write goes through ecriture_interrompue until cleanup.
        definir_ecriture_octets(&ecriture_interrompue);
        {
            RepondeurScripte r;
            r.ok();
            // A plain save uses chemin_fichier with no dialog; the only scripted answer is the OK
            // of the error message.
            enregistrer_fichier_suivi();
            QCOMPARE(r.textes(), QStringList{"Une erreur s'est produite au moment de l'enregistrement du fichier"});
        }
        QVERIFY(suivi_modifie);
        // Even though half of the bytes were handed to the device, the file on disk must still
        // equal its earlier contents.
        QCOMPARE(lire(chemin), avant);

        // A failed save as keeps the previous file state.
        RepondeurScripte r;
        r.chemin(dossier->chemin("Autre.EVA")).ok();
        // The save as also fails. Path, displayed name, Save state and modified mark must all stay
        // as they were before, and no Autre.EVA may remain.
        enregistrer_fichier_sous();
        QCOMPARE(r.dernier_texte(), QStringLiteral("Une erreur s'est produite au moment de l'enregistrement du fichier"));
        QCOMPARE(chemin_fichier, chemin);
        QCOMPARE(nom_fichier_affiche, QStringLiteral(" - Classe.EVA"));
        QVERIFY(fenetre->action("Enregistrerlefichierdesuivi1")->isEnabled());
        QVERIFY(!dossier->existe("Autre.EVA"));
        QVERIFY(suivi_modifie);
    }

    void dossier_disparu()
    {
        // The folder "absent" doesn't exist, so the plain save fails with the same error and the
        // modified mark stays set.
        chemin_fichier = dossier->chemin("absent/Classe.EVA");
        suivi_modifie = true;
        RepondeurScripte r;
        r.ok();
        enregistrer_fichier_suivi();
        QCOMPARE(r.dernier_texte(), QStringLiteral("Une erreur s'est produite au moment de l'enregistrement du fichier"));
        QVERIFY(suivi_modifie);
    }

    void liste_de_competences_absente()
    {
        // Without the list file, the save as first shows a message naming liste_competences.txt
        // and then saves anyway. That is why the script holds two OKs, and why entry 1 keeps -1.
        QFile::remove(dossier->chemin("Template/liste_competences.txt"));
        RepondeurScripte r;
        r.chemin(dossier->chemin("Classe.EVA")).ok().ok();
        enregistrer_fichier_sous();
        QCOMPARE(r.textes().size(), 2);
        QVERIFY(r.textes().at(0).contains("liste_competences.txt"));
        QCOMPARE(r.textes().at(1), QStringLiteral("Le fichier a bien été enregistré"));
        QCOMPARE(image(lire(dossier->chemin("Classe.EVA")))->parametres.seuils.moyenne_mini[1], -1);
    }

    void ouverture_refusee_data()
    {
        // Sizes around the expected 41283696 bytes: one far below, one a single byte above, one a
        // single byte below.
        QTest::addColumn<qsizetype>("taille");
        QTest::newRow("1 Ko") << qsizetype(1024);
        QTest::newRow("un octet de trop") << qsizetype(41283697);
        QTest::newRow("un octet de moins") << qsizetype(41283695);
    }
    void ouverture_refusee()
    {
        QFETCH(qsizetype, taille);
        // Every byte is 0x01. Year, displayed name, path and title set before the open must all
        // survive the refusal.
        dossier->ecrire("Petit.EVA", QByteArray(taille, '\x01'));
        suivi.annee_scolaire = QStringLiteral("2025-2026");
        nom_fichier_affiche = QStringLiteral(" - Classe.EVA");
        fenetre->show();
        const QString titre = fenetre->windowTitle();
        RepondeurScripte r;
        r.chemin(dossier->chemin("Petit.EVA")).ok();
        ouvrir_fichier_suivi();
        QCOMPARE(r.demandes().last().genre, dialogues::Genre::Erreur);
        QVERIFY(r.dernier_texte().contains("Petit.EVA"));
        QCOMPARE(suivi.annee_scolaire.texte(), QStringLiteral("2025-2026"));
        QCOMPARE(nom_fichier_affiche, QStringLiteral(" - Classe.EVA"));
        QCOMPARE(nom_fichier, QStringLiteral("sans nom"));
        QVERIFY(chemin_fichier.isEmpty());
        QCOMPARE(fenetre->windowTitle(), titre);
        // After a refused open, the TP menu action is still enabled.
        QVERIFY(fenetre->action("AjoutermodifierdesTPparsemestre1")->isEnabled());
    }

    void fichier_fusionne_puis_tout_fermer()
    {
        initialiser_suivi();
        // A file with donnees_importees set. While it is open, the four TP actions are disabled;
        // tout_fermer enables them again.
        suivi.donnees_importees = 1;
        suivi.annee_scolaire = QStringLiteral("2026-2027");
        QVERIFY(ecrire_fichier_suivi(dossier->chemin("Fusion.eva"), suivi));
        initialiser_suivi();
        {
            RepondeurScripte r;
            r.chemin(dossier->chemin("Fusion.eva"));
            // The open dialog's answer is enough, since this file passes the checks.
            ouvrir_fichier_suivi();
        }
        QCOMPARE(suivi.annee_scolaire.texte(), QStringLiteral("2026-2027"));
        // The lowercase ".eva" suffix is stripped from nom_fichier but kept in the displayed name.
        QCOMPARE(nom_fichier, QStringLiteral("Fusion"));
        QCOMPARE(nom_fichier_affiche, QStringLiteral(" - Fusion.eva"));
        for (const char* nom : {"AjoutermodifierdesTPparsemestre1", "Rotationajoutermodifier1",
                                "NoterlesTPdunerotation1", "MoyennesdesTPparsemestre1"})
            QVERIFY2(!fenetre->action(nom)->isEnabled(), nom);
        QVERIFY(fenetre->isVisible());

        tout_fermer();
        for (const char* nom : {"AjoutermodifierdesTPparsemestre1", "Rotationajoutermodifier1",
                                "NoterlesTPdunerotation1", "MoyennesdesTPparsemestre1"})
            QVERIFY2(fenetre->action(nom)->isEnabled(), nom);
        QVERIFY(!fenetre->action("Enregistrerlefichierdesuivi1")->isEnabled());
        QVERIFY(suivi.annee_scolaire.vide());
        QVERIFY(chemin_fichier.isEmpty());
        QCOMPARE(fenetre->windowTitle(), titre_fenetre_principale());
        QVERIFY(!fenetre->windowTitle().contains("Fusion"));

        RepondeurScripte r;
        // Even after Tout fermer, the save-as dialog proposes "Fusion", the name of the last file
        // used.
        r.chemin(QString());
        enregistrer_fichier_sous();
        QCOMPARE(QFileInfo(r.demandes().first().dossier).fileName(), QStringLiteral("Fusion"));
    }

    void dossiers_des_dialogues()
    {
        // Every file dialog starts in the folder of the teacher's files, never in
        // the program's folder nor in the last folder another dialog visited.
        const QString programme = QDir(dossier_programme).absolutePath();
        {
            RepondeurScripte r;  // no tracking file used yet: the documents folder
            r.chemin(QString());
            ouvrir_fichier_suivi();
            // r.dossiers() lists the starting folder of each dialog in the order they were shown.
            QCOMPARE(r.dossiers(), QStringList{dialogues::dossier_par_defaut()});
            QVERIFY(r.dossiers().first() != programme);
        }
        // A nested folder, so that "beside the open file" can't be confused with the test folder's
        // root.
        QVERIFY(QDir().mkpath(dossier->chemin("cours/2026")));
        initialiser_suivi();
        const QString classe = dossier->chemin("cours/2026/Classe.EVA");
        QVERIFY(ecrire_fichier_suivi(classe, suivi));
        const QString dossier_classe = QFileInfo(classe).absolutePath();
        {
            RepondeurScripte r;
            r.chemin(classe);
            ouvrir_fichier_suivi();
        }
        QCOMPARE(chemin_fichier, classe);
        {
            // A cancelled import, then "Enregistrer sous": beside the open file.
            RepondeurScripte r;
            // Both dialogs are cancelled with an empty path. The save-as proposal is the folder
            // plus the file's name without its suffix.
            r.chemin(QString()).chemin(QString());
            commande_importer_competences();
            enregistrer_fichier_sous();
            QCOMPARE(r.dossiers(), (QStringList{dossier_classe, dossier_classe}));
            QCOMPARE(r.demandes().last().dossier, dossier_classe + QStringLiteral("/Classe"));
        }
        {
            // The Yes of Quitter.
            suivi_modifie = true;
            RepondeurScripte r;
            // Scripted answers: Yes to the save question, a cancelled file dialog that starts
            // beside the open file, then No. With these, protocole_fermeture returns false.
            r.oui().chemin(QString()).non();
            QVERIFY(!protocole_fermeture(fenetre.get(), false));
            QCOMPARE(r.dossiers(), QStringList{dossier_classe});
        }
        {
            // The Yes of Tout fermer; then the open dialog starts in the folder of
            // the last file used.
            RepondeurScripte r;
            // Yes, then two cancelled dialogs: one for saving during Tout fermer, one for the open
            // that follows.
            r.oui().chemin(QString()).chemin(QString());
            tout_fermer();
            QVERIFY(chemin_fichier.isEmpty());
            ouvrir_fichier_suivi();
            QCOMPARE(r.dossiers(), (QStringList{dossier_classe, dossier_classe}));
        }
    }

    void commandes_du_menu_et_du_titre()
    {
        // Each command reaches its dialog; every answer here cancels it.
        RepondeurScripte r;
        // Three cancelled dialogs: the save-as menu item, a click on the title label (also a save
        // dialog), then the open menu item.
        r.chemin(QString()).chemin(QString()).chemin(QString());
        fenetre->action("Enregistrerlefichierdesuivisous1")->trigger();
        fenetre->show();
        QTest::mouseClick(fenetre->findChild<QLabel*>("Label1"), Qt::LeftButton);
        fenetre->action("Ouvrirunfichierdesuivi1")->trigger();
        QCOMPARE(r.demandes().size(), 3);
        QCOMPARE(r.demandes().at(0).genre, dialogues::Genre::EnregistrerFichier);
        QCOMPARE(r.demandes().at(1).genre, dialogues::Genre::EnregistrerFichier);
        QCOMPARE(r.demandes().at(2).genre, dialogues::Genre::OuvrirFichier);
        // Each filter accepts both the uppercase and the lowercase suffix.
        for (const dialogues::Demande& d : r.demandes())
            QVERIFY(d.filtre.contains("*.EVA") && d.filtre.contains("*.eva"));
        QVERIFY(chemin_fichier.isEmpty());

        QAction* enregistrer = fenetre->action("Enregistrerlefichierdesuivi1");
        QVERIFY(!enregistrer->isEnabled());  // no file open yet
        chemin_fichier = dossier->chemin("Classe.EVA");
        // Enabled by hand after setting a path, so that triggering Save is shown to write directly
        // without any dialog.
        enregistrer->setEnabled(true);
        r.ok();
        enregistrer->trigger();
        QCOMPARE(r.dernier_texte(), QStringLiteral("Le fichier a bien été enregistré"));
        QVERIFY(dossier->existe("Classe.EVA"));
        nom_fichier_affiche = QStringLiteral(" - Classe.EVA");
        // The record isn't marked modified, so Tout fermer asks nothing and clears the path and
        // the displayed name.
        fenetre->action("Toutfermer1")->trigger();
        QVERIFY(chemin_fichier.isEmpty() && nom_fichier_affiche.isEmpty());
    }

    void question_avant_ouverture()
    {
        suivi_modifie = true;
        RepondeurScripte r;
        // No to the save question, then a cancelled open dialog. The record must still be marked
        // modified.
        r.non().chemin(QString());
        ouvrir_fichier_suivi();
        QCOMPARE(r.textes(), QStringList{"Voulez vous enregistrer les modifications apportées au fichier ?"});
        QVERIFY(suivi_modifie);
    }

    void fenetre_d_attente_lisible()
    {
        TForm74& f = fenetre_attente();
        for (const char* texte : {"Enregistrement du fichier en cours, merci de patienter ...",
                                  "Chargement du fichier en cours, merci de patienter ..."}) {
            f.montrer(QStringLiteral("Attente"), QString::fromUtf8(texte));
            const QFontMetrics m(f.libelle->font());
            const int largeur = f.libelle->width();
            // The 1000-pixel height bound leaves room for the wrapped text, so `place` gives its
            // full height.
            const QRect place = m.boundingRect(QRect(0, 0, largeur, 1000), Qt::TextWordWrap, f.libelle->text());
            // The text fits either because the label wraps or because its single-line width fits
            // within the label.
            QVERIFY2(f.libelle->wordWrap() || m.horizontalAdvance(f.libelle->text()) <= largeur, texte);
            QVERIFY2(place.height() <= f.libelle->height(), texte);
            QVERIFY(f.libelle->geometry().bottom() < f.height());
        }
        f.hide();
    }

    void noms_de_fichier_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("nom");
        // Both suffix cases are stripped and any other suffix is kept. With several dots, only the
        // final ".EVA" goes.
        QTest::newRow("EVA") << "/a/Classe.EVA" << "Classe";
        QTest::newRow("eva") << "/a/Classe.eva" << "Classe";
        QTest::newRow("autre extension") << "/a/Classe.sav" << "Classe.sav";
        QTest::newRow("sans extension") << "/a/Classe" << "Classe";
        QTest::newRow("points") << "/a/2026.2027.EVA" << "2026.2027";
    }
    void noms_de_fichier()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, nom);
        QCOMPARE(nom_sans_extension_suivi(chemin), nom);
    }
};

QTEST_MAIN(TestFichierSuivi)
#include "tst_fichier_suivi.moc"
