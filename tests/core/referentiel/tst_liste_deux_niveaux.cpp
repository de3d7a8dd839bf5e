// The list engine of the referential editors: generated codes (never a repeat),
// refusals, enabled commands, colour groups, loading and the files written.
#include <QDir>
#include <QtTest>

#include "core/referentiel/liste_deux_niveaux.h"
#include "core/codes_competences.h"
#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "support/dossier_test.h"

using sorte = liste_deux_niveaux::sorte;

namespace {

// Drives liste_deux_niveaux through short command scripts and checks what it does. The checks
// cover the codes it makes, the messages it refuses with, the commands it enables and its colour
// groups. They also cover the Template files that enregistrer_liste writes and charger_liste reads
// back. regler applies the settings, definir gives each new row a definition, and jouer plays a
// script in which R saves the list and reloads it into a fresh editor, so numbering after a reopen
// is tested too. Tests that save create a DossierTest first, and the _o literal builds expected
// file bytes with their exact length.
QByteArray operator""_o(const char* s, std::size_t n) { return QByteArray(s, qsizetype(n)); }

// Editor settings in the order regler applies them; codes_generes fills liste_simple and
// incrementer from the same coche column.
struct reglages {
    QString lettre;
    bool liste_simple = false;             // competences
    QString depart = QStringLiteral("1");  // activities
    QString suffixe = QStringLiteral("A");
    bool incrementer = false;
};

void regler(liste_deux_niveaux& l, const reglages& r)
{
    // depart is set through definir_depart, while the other settings are assigned directly.
    l.lettre = r.lettre;
    l.liste_simple = r.liste_simple;
    l.definir_depart(r.depart);
    l.suffixe = r.suffixe;
    l.incrementer = r.incrementer;
}

// Gives the last row a definition when it has none (the page's typing).
void definir(liste_deux_niveaux& l)
{
    // Activities keep their definition in column 1 and the other kinds in column 2, as the touches
    // rows also show.
    const int colonne = l.genre() == sorte::activites ? 1 : 2;
    // A definition that was already typed is kept.
    if (!l.cellule(colonne, l.nombre_lignes()).isEmpty())
        return;
    // The text is d followed by the row number, so row 2 gets d2, which valider_activites expects
    // to find in the file.
    l.definir_cellule(colonne, l.nombre_lignes(), QStringLiteral("d%1").arg(l.nombre_lignes()));
}

// Plays commands: G heading, F leaf (each then gets a definition; g and f leave
// it empty), U "Défaire", S<n> "Supprimer ligne" of row n, T "Tout supprimer",
// R "Valider" then a fresh editor loaded from the files. Returns the messages.
QStringList jouer(liste_deux_niveaux& l, const QString& script)
{
    QStringList messages;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        QString m;
        if (c == u'G' || c == u'g')
            m = l.ajouter_groupe();
        else if (c == u'F' || c == u'f')
            m = l.ajouter_feuille();
        else if (c == u'U')
            l.defaire();
        else if (c == u'T')
            l.tout_supprimer();
        else if (c == u'S') {
            // The digits after S form the row number, so S12 deletes row 12; an S with no digits
            // asks for row 0, which the editor refuses.
            int n = 0;
            while (i + 1 < script.size() && script.at(i + 1).isDigit())
                n = n * 10 + script.at(++i).digitValue();
            l.supprimer_ligne(n);
        } else if (c == u'R') {
            QString e;
            // A failed save stops the whole run, because every later check would read files that
            // were never written.
            if (!enregistrer_liste(l, &e))
                qFatal("%s", qPrintable(e));
            // Loading into a new editor of the same kind and then assigning it keeps only what the
            // files hold.
            liste_deux_niveaux nouvelle(l.genre());
            charger_liste(nouvelle);
            l = nouvelle;
        }
        // Only a G or F that returned no message gets a definition, so a refusal leaves the list
        // exactly as refus expects to find it.
        if (!m.isEmpty())
            messages << m;
        else if (c == u'G' || c == u'F')
            definir(l);
    }
    return messages;
}

// Codes of all rows in order, the empty row included: a new list gives {""}.
QStringList codes(const liste_deux_niveaux& l)
{
    QStringList c;
    for (const ligne_editee& e : l.lignes())
        c << e.code;
    return c;
}

}  // namespace

// Lets sorte be the type of a data-table column.
Q_DECLARE_METATYPE(sorte)

class TestListeDeuxNiveaux : public QObject {
    Q_OBJECT

private slots:
    void codes_generes_data()
    {
        QTest::addColumn<sorte>("genre");
        QTest::addColumn<QString>("lettre");
        QTest::addColumn<bool>("coche");  // "Liste simple" or "Incrémenter enfant"
        QTest::addColumn<QString>("depart");
        QTest::addColumn<QString>("suffixe");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("attendus");
        const sorte C = sorte::competences;
        const sorte A = sorte::activites;
        // A code is C, the letter, the parent number, then -n for an intermediate: B with GFFGF
        // gives CB1, CB1-1, CB1-2, CB2, CB2-1.
        QTest::newRow("lettre B") << C << "B" << false << "1"
                                  << "A"
                                  << "GFFGF" << QStringList{"CB1", "CB1-1", "CB1-2", "CB2", "CB2-1"};
        // Liste simple numbers its single parent 0.
        QTest::newRow("liste simple") << C << "" << true << "1"
                                      << "A"
                                      << "GFF" << QStringList{"C0", "C0-1", "C0-2"};
        // U removes C0-2 and the next F makes C0-2 again; after R the numbering goes on from the
        // file, giving C0-3.
        QTest::newRow("liste simple, défaire, rouvrir") << C << "" << true << "1"
                                                        << "A"
                                                        << "GFFUFRF" << QStringList{"C0", "C0-1", "C0-2", "C0-3"};
        QTest::newRow("liste simple lettre B") << C << "B" << true << "1"
                                               << "A"
                                               << "GF" << QStringList{"CB0", "CB0-1"};
        // Deleting C1-1 (row 2) does not free its number: the next intermediate is C1-4, and after
        // a reopen it is still C1-4.
        QTest::newRow("intermédiaire supprimé") << C << "" << false << "1"
                                                << "A"
                                                << "GFFFS2F" << QStringList{"C1", "C1-2", "C1-3", "C1-4"};
        QTest::newRow("intermédiaire supprimé, rouvert") << C << "" << false << "1"
                                                         << "A"
                                                         << "GFFFS2RF" << QStringList{"C1", "C1-2", "C1-3", "C1-4"};
        // Deleting parent row 3 (C2) keeps its intermediate C2-1, and the next parent is C4, not
        // C2.
        QTest::newRow("parent supprimé") << C << "" << false << "1"
                                         << "A"
                                         << "GFGFGFS3G" << QStringList{"C1", "C1-1", "C2-1", "C3", "C3-1", "C4"};
        // Unlike a deletion, an undo gives the number back: C1-2 is made again.
        QTest::newRow("défaire puis ajouter") << C << "" << false << "1"
                                              << "A"
                                              << "GFFUF" << QStringList{"C1", "C1-1", "C1-2"};
        // Tout supprimer starts the numbering again at C1.
        QTest::newRow("tout supprimer") << C << "" << false << "1"
                                        << "A"
                                        << "GFGFTG" << QStringList{"C1"};
        // An activity's code is the letter plus a number counted from depart; a task's code is
        // suffixe, the activity number, then -n.
        QTest::newRow("activités depuis 0") << A << "B" << false << "0"
                                            << "T"
                                            << "GFFGF" << QStringList{"B0", "T0-1", "T0-2", "B1", "T1-1"};
        // With incrementer, task numbers run on across activities and leave out the activity
        // number: T-3 sits under B1.
        QTest::newRow("tâches incrémentées") << A << "B" << true << "0"
                                             << "T"
                                             << "GFFGF" << QStringList{"B0", "T-1", "T-2", "B1", "T-3"};
        QTest::newRow("tâches incrémentées, rouvert")
            << A << "B" << true << "0"
            << "T"
            << "GFFGFRF" << QStringList{"B0", "T-1", "T-2", "B1", "T-3", "T-4"};
        // Reopened after GFF, the next activity is B1, following the file's B0.
        QTest::newRow("activités, rouvert") << A << "B" << false << "0"
                                            << "T"
                                            << "GFFRGF" << QStringList{"B0", "T0-1", "T0-2", "B1", "T1-1"};
        const sorte P = sorte::plate;
        QStringList douze;
        for (int n = 1; n <= 12; ++n)
            douze << QStringLiteral("CB%1").arg(n, 2, 10, QLatin1Char('0'));
        // Plate codes use two digits, CB01 to CB12; the next row shows that an undo followed by G
        // makes CB12 again.
        QTest::newRow("plate, douze") << P << "B" << false << "1"
                                      << "A" << QString(12, u'G') << douze;
        QTest::newRow("plate, défaire") << P << "B" << false << "1"
                                        << "A" << QString(12, u'G') + "UG" << douze;
        QTest::newRow("plate, rouverte") << P << "" << false << "1"
                                         << "A"
                                         << "GGGGGRG" << QStringList{"C01", "C02", "C03", "C04", "C05", "C06"};
        // The number of a deleted middle entry (C02) is not reused: the next is C04.
        QTest::newRow("plate, supprimée au milieu") << P << "" << false << "1"
                                                    << "A"
                                                    << "GGGS2G" << QStringList{"C01", "C03", "C04"};
        QTest::newRow("plate, tout supprimer") << P << "" << false << "1"
                                               << "A"
                                               << "GGTG" << QStringList{"C01"};
        // Deleting T1-1 keeps T1-2 onward, and the next task is T1-4.
        QTest::newRow("tâche supprimée") << A << "A" << false << "1"
                                         << "T"
                                         << "GFFFS2F" << QStringList{"A1", "T1-2", "T1-3", "T1-4"};
        // Incremented tasks with suffix A: after the last one, A-3 in row 4, is deleted, the next
        // F makes A-3 again.
        QTest::newRow("tâche incrémentée supprimée") << A << "A" << true << "1"
                                                     << "A"
                                                     << "GFFFS4F" << QStringList{"A1", "A-1", "A-2", "A-3"};
    }
    void codes_generes()
    {
        QFETCH(sorte, genre);
        QFETCH(QString, lettre);
        QFETCH(bool, coche);
        QFETCH(QString, depart);
        QFETCH(QString, suffixe);
        QFETCH(QString, script);
        QFETCH(QStringList, attendus);
        // The folder must exist before any R in the script saves and reloads.
        DossierTest dossier;
        liste_deux_niveaux l(genre);
        // coche sets both liste_simple and incrementer, so one column serves both kinds of list.
        regler(l, {lettre, coche, depart, suffixe, coche});
        // No command in these scripts may be refused.
        QCOMPARE(jouer(l, script), QStringList());
        QCOMPARE(codes(l), attendus);
        // No code twice.
        QCOMPARE(QSet<QString>(attendus.begin(), attendus.end()).size(), attendus.size());
    }

    void liste_simple_sans_second_parent()
    {
        DossierTest dossier;
        liste_deux_niveaux l(sorte::competences);
        l.liste_simple = true;
        // Before the first parent, adding a parent is enabled even with liste simple.
        QVERIFY(l.ajouter_groupe_actif);
        jouer(l, "G");
        // With liste simple, the first parent's definition is filled with Compétences, and from
        // then on a second parent and the settings stay disabled through F, U and a save and
        // reload.
        QCOMPARE(l.ligne(1).definition, QStringLiteral("Compétences"));
        QVERIFY(!l.ajouter_groupe_actif);
        QVERIFY(!l.reglages_actifs);
        jouer(l, "F");
        QVERIFY(!l.ajouter_groupe_actif);
        jouer(l, "U");
        QVERIFY(!l.ajouter_groupe_actif);
        jouer(l, "FR");
        // The reload restores liste_simple from the files, since the editor in l was replaced by a
        // fresh one.
        QVERIFY(l.liste_simple);
        QVERIFY(!l.ajouter_groupe_actif);
        QVERIFY(!l.reglages_actifs);
        // Unticked, the first intermediate turns "Ajouter compétence" on again.
        liste_deux_niveaux m(sorte::competences);
        jouer(m, "G");
        // A parent alone does not enable another parent.
        QVERIFY(!m.ajouter_groupe_actif);
        jouer(m, "F");
        QVERIFY(m.ajouter_groupe_actif);
    }

    void refus_data()
    {
        QTest::addColumn<sorte>("genre");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("message");
        const sorte C = sorte::competences;
        const sorte A = sorte::activites;
        // An empty definition is reported before the missing intermediate is.
        QTest::newRow("définition avant intermédiaire") << C << "g"
                                                        << "G"
                                                        << "La compétence n'a pas de définition";
        QTest::newRow("sans intermédiaire") << C << "G"
                                            << "G"
                                            << "La compétence doit avoir au moins une compétence intermédiaire";
        QTest::newRow("intermédiaire sans définition") << C << "Gf"
                                                       << "F"
                                                       << "La compétence n'a pas de définition";
        QTest::newRow("activité sans tâche") << A << "G"
                                             << "G"
                                             << "L'activité doit avoir au moins une tâche";
        QTest::newRow("activité sans définition") << A << "g"
                                                  << "F"
                                                  << "L'activité n'a pas de définition";
        QTest::newRow("activité puis activité sans définition") << A << "g"
                                                                << "G"
                                                                << "L'activité n'a pas de définition";
        QTest::newRow("plate sans définition") << sorte::plate << "g"
                                               << "G"
                                               << "La compétence n'a pas de définition";
        // An 81st entry is refused with a message; longue_liste_gardee shows that a longer list
        // read from a file is still kept.
        QTest::newRow("81e compétence plate")
            << sorte::plate << QString(80, u'G') << "G"
            << "La liste ne peut pas contenir plus de 80 compétences : le fichier de suivi n'en garde que 80.";
        QTest::newRow("81e intermédiaire") << C << "G" + QString(80, u'F') << "F"
                                           << "La liste ne peut pas contenir plus de 80 compétences intermédiaires : "
                                              "le fichier de suivi n'en garde que 80.";
    }
    void refus()
    {
        QFETCH(sorte, genre);
        QFETCH(QString, avant);
        QFETCH(QString, commande);
        QFETCH(QString, message);
        liste_deux_niveaux l(genre);
        // The setup commands must all succeed, so the refusal is the only message.
        QCOMPARE(jouer(l, avant), QStringList());
        // Rows and groups are copied before the refused command, to prove that it changes neither.
        const QList<ligne_editee> lignes = l.lignes();
        const auto groupes = l.groupes();
        QCOMPARE(jouer(l, commande), QStringList{message});
        QCOMPARE(l.lignes().size(), lignes.size());
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            QCOMPARE(l.lignes().at(i).code, lignes.at(i).code);
            QCOMPARE(l.lignes().at(i).definition, lignes.at(i).definition);
        }
        // groupes() is read at entries 1 to 10, the entries groupes_de_couleur fills.
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(l.groupes()[k].premier, groupes[k].premier);
    }

    void sans_effet()
    {
        liste_deux_niveaux l(sorte::competences);
        // An intermediate needs a parent; one row cannot be undone or deleted.
        QCOMPARE(l.ajouter_feuille(), QString());
        QCOMPARE(codes(l), QStringList{""});
        jouer(l, "G");
        // defaire and supprimer_ligne return false when they change nothing: the only row cannot
        // go, and neither can rows 0 or 3 of a two-row list.
        QVERIFY(!l.defaire());
        QVERIFY(!l.supprimer_ligne(1));
        QCOMPARE(codes(l), QStringList{"C1"});
        jouer(l, "F");
        QVERIFY(!l.supprimer_ligne(3));
        QVERIFY(!l.supprimer_ligne(0));
        QCOMPARE(codes(l), (QStringList{"C1", "C1-1"}));

        // An activity typed before its code keeps its definition.
        liste_deux_niveaux a(sorte::activites);
        // Column 1 of an activity is its definition, typed before any code; ajouter_groupe then
        // puts A1 on that same row instead of adding one.
        a.definir_cellule(1, 1, QStringLiteral("Installer"));
        QCOMPARE(a.ajouter_groupe(), QString());
        QCOMPARE(a.ligne(1).code, QStringLiteral("A1"));
        QCOMPARE(a.ligne(1).definition, QStringLiteral("Installer"));
    }

    void touches_data()
    {
        QTest::addColumn<sorte>("genre");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("attendu");  // empty: refused
        const sorte C = sorte::competences;
        const sorte A = sorte::activites;
        // For competences and plate lists, column 0 is the exam, 1 the code and 2 the definition;
        // for activities, 0 is the code and 1 the definition.
        QTest::newRow("compétence : code") << C << 1 << 2 << "";
        // An exam goes only on an intermediate or a plate entry, and a typed e is turned into E
        // there.
        QTest::newRow("compétence : épreuve d'un parent") << C << 0 << 1 << "";
        QTest::newRow("compétence : épreuve d'une intermédiaire") << C << 0 << 2 << "E";
        QTest::newRow("compétence : définition") << C << 2 << 2 << "e";
        // Row 3 here, like row 2 of the plate list, lies past the rows that GF gave a code.
        QTest::newRow("compétence : ligne sans code") << C << 2 << 3 << "";
        QTest::newRow("activité : code") << A << 0 << 2 << "";
        QTest::newRow("activité : définition") << A << 1 << 2 << "e";
        const sorte P = sorte::plate;
        QTest::newRow("plate : code") << P << 1 << 1 << "";
        QTest::newRow("plate : épreuve") << P << 0 << 1 << "E";
        QTest::newRow("plate : définition") << P << 2 << 1 << "e";
        QTest::newRow("plate : hors liste") << P << 2 << 2 << "";
    }
    void touches()
    {
        QFETCH(sorte, genre);
        QFETCH(int, colonne);
        QFETCH(int, ligne);
        QFETCH(QString, attendu);
        liste_deux_niveaux l(genre);
        l.lettre = genre == sorte::activites ? QStringLiteral("A") : QString();
        jouer(l, "GF");
        const QChar t = l.touche_admise(colonne, ligne, u'e');
        QCOMPARE(t.isNull() ? QString() : QString(t), attendu);
        // cellule_modifiable must agree with touche_admise: a cell is editable exactly when a key
        // is admitted.
        QCOMPARE(l.cellule_modifiable(colonne, ligne), !attendu.isEmpty());
    }

    void nettoyage_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("propre");
        // Tab, CR and LF each become a space and the ends are trimmed, so a\r\nb gives a, two
        // spaces, b; other control characters such as 14 stay.
        QTest::newRow("tabulation et fin de ligne") << "a\tb\r\n"
                                                    << "a b";
        QTest::newRow("blancs autour") << "  Câbler  "
                                       << "Câbler";
        QTest::newRow("saut de ligne au milieu") << "a\r\nb"
                                                 << "a  b";
        QTest::newRow("caractère 14 gardé") << QString("a") + QChar(14) + "b" << QString("a") + QChar(14) + "b";
        QTest::newRow("vide") << "\r\n"
                              << "";
    }
    void nettoyage()
    {
        QFETCH(QString, texte);
        QFETCH(QString, propre);
        QCOMPARE(nettoyer_texte_cellule(texte), propre);
    }

    void groupes_de_couleur()
    {
        // Eleven parents of one intermediate each: entry 10 restarts at parent 11
        // and parent 10's rows belong to no entry.
        liste_deux_niveaux l(sorte::competences);
        jouer(l, "GFGFGFGFGFGFGFGFGFGFGF");
        QCOMPARE(l.nombre_lignes(), 22);
        for (int k = 1; k <= 9; ++k) {
            // Entry k covers parent k and its intermediate, rows 2k-1 to 2k; for example, k = 9
            // covers rows 17 and 18.
            QCOMPARE(l.groupes()[k].premier, 2 * k - 1);
            QCOMPARE(l.groupes()[k].dernier, 2 * k);
        }
        QCOMPARE(l.groupes()[10].premier, 21);
        QCOMPARE(l.groupes()[10].dernier, 22);
        // The empty list has no group; a first parent opens entry 1.
        l.tout_supprimer();
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(l.groupes()[k].premier, -10);
        jouer(l, "G");
        QCOMPARE(l.groupes()[1].premier, 1);
        QCOMPARE(l.groupes()[1].dernier, 1);
    }

    void valider_competences()
    {
        DossierTest dossier;
        // The liste simple marker is present before the save; saving this two-level list deletes
        // it.
        dossier.ecrire("Template/liste_competences_simple.txt", "liste simple\r\n");
        liste_deux_niveaux l(sorte::competences);
        l.ajouter_groupe();
        l.definir_cellule(2, 1, QStringLiteral("Déf"));
        l.ajouter_feuille();
        l.definir_cellule(0, 2, QStringLiteral("EP1"));
        // A second intermediate is refused while row 2 has no definition.
        QCOMPARE(l.ajouter_feuille(), QStringLiteral("La compétence n'a pas de définition"));
        l.definir_cellule(2, 2, QStringLiteral(" "));  // not empty: accepted, written as typed
        l.ajouter_feuille();
        // Clearing row 2 after the add is not checked again on save, so C1-1 is written with an
        // empty text.
        l.definir_cellule(2, 2, QString());
        l.definir_cellule(2, 3, QStringLiteral("x"));
        QString erreur;
        QVERIFY(enregistrer_liste(l, &erreur));
        // The complete file holds the parent line, liste_competences only the intermediates, and
        // the exam file one line per intermediate, empty for row 3. Each é is written as a single
        // byte, and every line ends in CRLF.
        QCOMPARE(dossier.lire("Template/liste_complete_competences.txt"),
                 "C1 D\xE9"
                 "f\r\nC1-1 \r\nC1-2 x\r\n"_o);
        QCOMPARE(dossier.lire("Template/liste_competences.txt"), "C1-1 \r\nC1-2 x\r\n"_o);
        QCOMPARE(dossier.lire("Template/liste_epreuves_paramatres.txt"), "EP1\r\n\r\n"_o);
        QVERIFY(!dossier.existe("Template/liste_competences_simple.txt"));
    }

    void reouverture_competences()
    {
        DossierTest dossier;
        // A first code ending in 0 (CB0) makes the list load as liste simple, and its letter B is
        // read back.
        dossier.ecrire("Template/liste_complete_competences.txt",
                       "CB0 Comp\xE9tences\r\nCB0-1 a\r\nCB0-2 b\r\nCB0-3 c\r\n");
        // Exams are read one per intermediate: E1 goes to row 2, row 3 gets none, and the parent
        // row never holds one.
        dossier.ecrire("Template/liste_epreuves_paramatres.txt", "E1\r\n");
        liste_deux_niveaux l(sorte::competences);
        charger_liste(l);
        QCOMPARE(codes(l), (QStringList{"CB0", "CB0-1", "CB0-2", "CB0-3"}));
        QCOMPARE(l.ligne(2).epreuve, QStringLiteral("E1"));
        QCOMPARE(l.ligne(3).epreuve, QString());
        QCOMPARE(l.ligne(1).epreuve, QString());
        QCOMPARE(l.lettre, QStringLiteral("B"));
        QVERIFY(l.liste_simple);
        QVERIFY(!l.reglages_actifs);
        // A loaded list enables the commands that need rows and locks the settings.
        QVERIFY(l.ajouter_feuille_actif && l.defaire_actif && l.tout_supprimer_actif && l.valider_actif);

        // Row 1 without '0' or '1' (its first parent deleted): unticked, no error.
        dossier.ecrire("Template/liste_complete_competences.txt", "C2 b\r\nC2-1 x\r\n");
        // Loading into the same editor replaces its rows and sets liste_simple and lettre again
        // from the file.
        charger_liste(l);
        QVERIFY(!l.liste_simple);
        QCOMPARE(l.lettre, QString());
        QVERIFY(l.ajouter_groupe_actif);
        jouer(l, "G");
        // The next parent follows the highest one read, C2, so it is C3.
        QCOMPARE(codes(l), (QStringList{"C2", "C2-1", "C3"}));

        // No file: one empty row, the settings as they were, the commands of a new list.
        QFile::remove(dossier.chemin("Template/liste_complete_competences.txt"));
        l.lettre = QStringLiteral("D");
        // With no file, lettre stays as it was set (D) and the rows go back to one empty row.
        charger_liste(l);
        QCOMPARE(codes(l), QStringList{""});
        QCOMPARE(l.lettre, QStringLiteral("D"));
        QVERIFY(l.reglages_actifs && l.ajouter_groupe_actif);
        QVERIFY(!l.ajouter_feuille_actif && !l.defaire_actif && !l.tout_supprimer_actif);
    }

    void longue_liste_gardee()
    {
        // A list longer than 80 read from a file is shown and written back whole.
        DossierTest dossier;
        // 86 lines, one parent and 85 intermediates, more than editing alone can reach.
        QByteArray complete = "C1 a\r\n";
        for (int i = 1; i <= 85; ++i)
            complete += "C1-" + QByteArray::number(i) + " x\r\n";
        dossier.ecrire("Template/liste_complete_competences.txt", complete);
        liste_deux_niveaux l(sorte::competences);
        charger_liste(l);
        QCOMPARE(l.nombre_lignes(), 86);
        // Adding to this list is refused with a message, yet saving writes every line back
        // unchanged.
        QVERIFY(!l.ajouter_feuille().isEmpty());
        QVERIFY(enregistrer_liste(l));
        QCOMPARE(dossier.lire("Template/liste_complete_competences.txt"), complete);
    }

    void valider_activites_data()
    {
        QTest::addColumn<bool>("incrementer");
        QTest::addColumn<QByteArray>("octets");
        // The incrementer setting is saved as the word true or false followed by CRLF.
        QTest::newRow("coché") << true << "true\r\n"_o;
        QTest::newRow("décoché") << false << "false\r\n"_o;
    }
    void valider_activites()
    {
        QFETCH(bool, incrementer);
        QFETCH(QByteArray, octets);
        DossierTest dossier;
        liste_deux_niveaux l(sorte::activites);
        l.incrementer = incrementer;
        jouer(l, "GF");
        QVERIFY(enregistrer_liste(l));
        QCOMPARE(dossier.lire("Template/incrementer.txt"), octets);
        const QByteArray tache = incrementer ? "A-1 d2\r\n"_o : "A1-1 d2\r\n"_o;
        // The complete file holds the activity and its task, and liste_activites holds the task
        // only; d1 and d2 come from definir.
        QCOMPARE(dossier.lire("Template/liste_complete_activites.txt"), "A1 d1\r\n"_o + tache);
        QCOMPARE(dossier.lire("Template/liste_activites.txt"), tache);

        // Anything but "true" or "false" leaves the box as it was.
        dossier.ecrire("Template/incrementer.txt", "TRUE\r\n");
        liste_deux_niveaux m(sorte::activites);
        m.incrementer = !incrementer;
        charger_liste(m);
        QCOMPARE(m.incrementer, !incrementer);
        // The codes come back as they were written, even though m's box differs from l's.
        QCOMPARE(codes(m), codes(l));
    }

    void reouverture_activites()
    {
        DossierTest dossier;
        // From B0 and T0-1 the load recovers letter B, start 0 and suffix T, while incrementer is
        // read from its own file and overrides the true set before.
        dossier.ecrire("Template/liste_complete_activites.txt", "B0 a\r\nT0-1 b\r\n");
        dossier.ecrire("Template/incrementer.txt", "false\r\n");
        liste_deux_niveaux l(sorte::activites);
        l.incrementer = true;
        charger_liste(l);
        QCOMPARE(l.lettre, QStringLiteral("B"));
        QCOMPARE(l.depart(), QStringLiteral("0"));
        QCOMPARE(l.decalage(), 1);
        QCOMPARE(l.suffixe, QStringLiteral("T"));
        QVERIFY(!l.incrementer);
        QVERIFY(!l.reglages_actifs);
        QVERIFY(l.ajouter_feuille_actif && l.defaire_actif && l.tout_supprimer_actif && l.valider_actif);
        // After "Tout supprimer" the first activity follows the settings again.
        l.tout_supprimer();
        // Tout supprimer disables saving and adding a task and unlocks the settings; the settings
        // read from the file stay, so the first activity is B0 again.
        QVERIFY(!l.valider_actif && !l.ajouter_feuille_actif && l.reglages_actifs);
        jouer(l, "G");
        QCOMPARE(codes(l), QStringList{"B0"});
    }

    void echec_d_ecriture()
    {
        // The second file cannot be written: named, and nothing after it is written.
        DossierTest dossier;
        dossier.ecrire("Template/liste_competences_simple.txt", "liste simple\r\n");
        // A folder in place of liste_competences.txt makes that write fail.
        QVERIFY(QDir().mkpath(dossier.chemin("Template/liste_competences.txt")));
        liste_deux_niveaux l(sorte::competences);
        jouer(l, "GF");
        QString erreur;
        QVERIFY(!enregistrer_liste(l, &erreur));
        QVERIFY2(erreur.contains(QStringLiteral("liste_competences.txt")), qPrintable(erreur));
        // The first file is already on disk when the second fails, and the marker that a full save
        // would delete is still there.
        QVERIFY(dossier.existe("Template/liste_complete_competences.txt"));
        QVERIFY(!dossier.existe("Template/liste_epreuves_paramatres.txt"));
        QVERIFY(dossier.existe("Template/liste_competences_simple.txt"));

        // A text the code page cannot hold: nothing at all is written.
        DossierTest autre;
        // Ł cannot be held by the code page, so the error names the exam file, and even the
        // complete list, written first in the case above, is absent.
        l.definir_cellule(0, 2, QStringLiteral("Ł"));
        QVERIFY(!enregistrer_liste(l, &erreur));
        QVERIFY2(erreur.contains(QStringLiteral("liste_epreuves_paramatres.txt")), qPrintable(erreur));
        QVERIFY(!autre.existe("Template/liste_complete_competences.txt"));
    }

    void liste_plate_validee()
    {
        DossierTest dossier;
        liste_deux_niveaux l(sorte::plate);
        // An empty list writes its heading line, two empty files and the marker.
        QVERIFY(enregistrer_liste(l));
        // The plate list's first line is the Compétences heading with no code.
        QCOMPARE(dossier.lire("Template/liste_complete_competences.txt"), "Comp\xE9tences\r\n"_o);
        QCOMPARE(dossier.lire("Template/liste_competences.txt"), QByteArray());
        QCOMPARE(dossier.lire("Template/liste_epreuves_paramatres.txt"), QByteArray());
        QCOMPARE(dossier.lire("Template/liste_competences_simple.txt"), "liste simple\r\n"_o);

        l.ajouter_groupe();
        l.definir_cellule(2, 1, QStringLiteral("Lire un plan"));
        // On a plate list, each row holds its own exam in column 0.
        l.definir_cellule(0, 1, QStringLiteral("E1"));
        l.ajouter_groupe();
        l.definir_cellule(2, 2, QStringLiteral("Câbler"));
        QVERIFY(enregistrer_liste(l));
        QCOMPARE(dossier.lire("Template/liste_complete_competences.txt"),
                 "Comp\xE9tences\r\nC01 Lire un plan\r\nC02 C\xE2"
                 "bler\r\n"_o);
        QCOMPARE(dossier.lire("Template/liste_competences.txt"),
                 "C01 Lire un plan\r\nC02 C\xE2"
                 "bler\r\n"_o);
        // One exam line per row, so row 2 gives an empty line after E1.
        QCOMPARE(dossier.lire("Template/liste_epreuves_paramatres.txt"), "E1\r\n\r\n"_o);

        // Reopened: every row takes its line of exams, and the next code follows.
        liste_deux_niveaux m(sorte::plate);
        // The letter set before loading gives way to the one in the codes, and C01 has none.
        m.lettre = QStringLiteral("B");
        charger_liste(m);
        QCOMPARE(codes(m), (QStringList{"C01", "C02"}));
        QCOMPARE(m.lettre, QString());
        QCOMPARE(m.ligne(1).epreuve, QStringLiteral("E1"));
        QCOMPARE(m.ligne(2).epreuve, QString());
        m.ajouter_groupe();
        QCOMPARE(m.ligne(3).code, QStringLiteral("C03"));

        // What start-up makes of it: one group over lines 1..100, codes shown as written.
        memo_competences = *lire_liste_competences();
        affichage_code_court = reglages_ligne_1(memo_competences.first()).code_court;
        QVERIFY(calculer_groupes_competences());
        QCOMPARE(groupes_competences[1].premier, 1);
        QCOMPARE(groupes_competences[1].dernier, 100);
        QCOMPARE(code_competence_affiche(memo_competences.first()), QStringLiteral("C01"));
        // The globals are cleared so later tests start without this list.
        memo_competences.clear();
        affichage_code_court = false;

        // A letter comes back from the first code; a shorter exam file leaves the rest empty.
        dossier.ecrire("Template/liste_competences.txt", "CB01 a\r\nCB02 b\r\nCB03 c\r\n");
        dossier.ecrire("Template/liste_epreuves_paramatres.txt", "E1\r\nE2\r\n");
        charger_liste(m);
        QCOMPARE(m.lettre, QStringLiteral("B"));
        QCOMPARE(m.ligne(2).epreuve, QStringLiteral("E2"));
        QCOMPARE(m.ligne(3).epreuve, QString());
        // Row 3 has no exam, but its exam cell stays editable.
        QVERIFY(m.cellule_modifiable(0, 3));

        // An empty line between two competences stays in its place.
        dossier.ecrire("Template/liste_competences.txt", "C01 a\r\n\r\nC03 c\r\n");
        dossier.ecrire("Template/liste_epreuves_paramatres.txt", "E1\r\n\r\nE3\r\n");
        charger_liste(m);
        // The empty middle line gives a row with no code whose definition cannot be edited; it is
        // saved back as a single space in its place, and the next code is C04.
        QVERIFY(!m.cellule_modifiable(2, 2));
        QVERIFY(enregistrer_liste(m));
        QCOMPARE(dossier.lire("Template/liste_competences.txt"), "C01 a\r\n \r\nC03 c\r\n"_o);
        QCOMPARE(dossier.lire("Template/liste_epreuves_paramatres.txt"), "E1\r\n\r\nE3\r\n"_o);
        m.ajouter_groupe();
        QCOMPARE(m.ligne(4).code, QStringLiteral("C04"));
    }

    void numeros_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("groupe");
        QTest::addColumn<qint64>("feuille");
        // numero_groupe_code reads the number before the dash and numero_feuille_code the number
        // after it; each gives -1 when its part is missing or unreadable.
        QTest::newRow("C12-3") << "C12-3" << qint64(12) << qint64(3);
        QTest::newRow("CB0") << "CB0" << qint64(0) << qint64(-1);
        QTest::newRow("T-4") << "T-4" << qint64(-1) << qint64(4);
        QTest::newRow("T1-") << "T1-" << qint64(1) << qint64(-1);
        QTest::newRow("Compétences") << "Compétences" << qint64(-1) << qint64(-1);
        // Up to eighteen digits are read; nineteen digits give -1.
        QTest::newRow("dix chiffres") << "C1234567890-1000000000" << qint64(1234567890) << qint64(1000000000);
        QTest::newRow("dix-huit chiffres") << "C999999999999999999" << qint64(999999999999999999) << qint64(-1);
        QTest::newRow("dix-neuf chiffres") << "C1-1000000000000000000" << qint64(1) << qint64(-1);
    }
    void numeros()
    {
        QFETCH(QString, code);
        QFETCH(qint64, groupe);
        QFETCH(qint64, feuille);
        QCOMPARE(numero_groupe_code(code), groupe);
        QCOMPARE(numero_feuille_code(code), feuille);
    }

    // A list edited by hand: whatever numbers it holds, a new code is one no
    // row holds (case ignored), next to the highest number it can read.
    void codes_apres_liste_a_la_main_data()
    {
        QTest::addColumn<sorte>("genre");
        QTest::addColumn<bool>("incrementer");
        QTest::addColumn<QStringList>("fichier");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("nouveaux");
        const sorte C = sorte::competences;
        const sorte A = sorte::activites;
        // A nine-digit number is read and stepped past: C999999999 is followed by C1000000000.
        QTest::newRow("parent à neuf chiffres")
            << C << false << QStringList{"C999999999 a", "C999999999-1 b"} << "GFG"
            << QStringList{"C1000000000", "C1000000000-1", "C1000000001"};
        QTest::newRow("intermédiaire à neuf chiffres")
            << C << false << QStringList{"CB1 a", "CB1-999999999 b"} << "FF"
            << QStringList{"CB1-1000000000", "CB1-1000000001"};
        // The next intermediate has nineteen digits, a number numero_feuille_code reports as -1,
        // yet the code after it still steps to ...001.
        QTest::newRow("au-delà de dix-huit chiffres")
            << C << false << QStringList{"C1 a", "C1-999999999999999999 b"} << "FF"
            << QStringList{"C1-1000000000000000000", "C1-1000000000000000001"};
        // A lowercase c1000000000000000000 already in the list matches without regard to case, so
        // G skips to ...001.
        QTest::newRow("code suivant illisible, en minuscules")
            << sorte::plate << false << QStringList{"C999999999999999999 a", "c1000000000000000000 b"} << "G"
            << QStringList{"C1000000000000000001"};
        QTest::newRow("activités à neuf chiffres")
            << A << false << QStringList{"A999999999 a", "T999999999-1 b"} << "GFG"
            << QStringList{"A1000000000", "T1000000000-1", "A1000000001"};
        QTest::newRow("tâches incrémentées à neuf chiffres")
            << A << true << QStringList{"A1 a", "T-999999999 b"} << "FF"
            << QStringList{"T-1000000000", "T-1000000001"};
        QTest::newRow("liste plate à neuf chiffres")
            << sorte::plate << false << QStringList{"C999999999 a"} << "GG"
            << QStringList{"C1000000000", "C1000000001"};
    }
    void codes_apres_liste_a_la_main()
    {
        QFETCH(sorte, genre);
        QFETCH(bool, incrementer);
        QFETCH(QStringList, fichier);
        QFETCH(QString, script);
        QFETCH(QStringList, nouveaux);
        DossierTest dossier;
        liste_deux_niveaux l(genre);
        // The rows are loaded from a string list instead of from files; plate lists go through
        // charger_competences too, with {} as the second argument.
        if (genre == sorte::activites)
            l.charger_activites(fichier, incrementer);
        else
            l.charger_competences(fichier, {});
        QCOMPARE(jouer(l, script), QStringList());
        const QStringList tous = codes(l);
        // The new codes are those after the loaded rows.
        QCOMPARE(tous.mid(fichier.size()), nouveaux);
        // The codes are upper-cased before counting, so C1 and c1 would count as one.
        QSet<QString> vus;
        for (const QString& c : tous)
            vus.insert(c.toUpper());
        QCOMPARE(vus.size(), tous.size());
    }
};

QTEST_GUILESS_MAIN(TestListeDeuxNiveaux)
#include "tst_liste_deux_niveaux.moc"
